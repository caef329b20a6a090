#pragma once
// HTTP at the byte level, for the tests of what the service does with
// clients that misbehave: requests written as given, answers parsed as they
// come, and how a connection ended.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace facets::service::testing {

using Answer = boost::beast::http::response<boost::beast::http::string_body>;
using namespace std::chrono_literals;

// One connection to 127.0.0.1:port, used from one thread.
class RawConnection {
 public:
  explicit RawConnection(std::uint16_t port);
  // From a chosen local address, e.g. "127.0.0.2" (all of 127/8 is loopback).
  RawConnection(std::uint16_t port, const std::string& from);

  // False once the service has closed the connection (or reset it).
  [[nodiscard]] bool send(std::string_view bytes);
  // The next answer, or nothing when the connection ends or `timeout` passes first.
  [[nodiscard]] std::optional<Answer> answer(std::chrono::milliseconds timeout = 10s);
  // The raw bytes that arrive within `timeout` (without waiting for more).
  std::string receive(std::chrono::milliseconds timeout);

  enum class End { Closed, Reset, StillOpen };
  // Reads (and drops) until the service ends the connection or `timeout` passes.
  End waitForEnd(std::chrono::milliseconds timeout);
  // Bytes already received and not yet read as an answer.
  std::size_t pending();

 private:
  boost::asio::io_context io_;
  boost::asio::ip::tcp::socket socket_;
  boost::beast::flat_buffer buffer_;
};

// What one connection of a crowd got: the answer's status (0: none) and the
// error that ended it, if any.
struct Outcome {
  int status = 0;
  std::string body;
  boost::system::error_code error;
};

// Opens one connection per request, all at once, sends each request and
// reads its answer; returns when every connection is done or `timeout` passes.
std::vector<Outcome> sendAtOnce(std::uint16_t port, const std::vector<std::string>& requests,
                                std::chrono::seconds timeout = 60s);

// A request as bytes: method, target, extra header lines and a form body.
std::string rawRequest(std::string_view method, std::string_view target, std::string_view body = {},
                       std::string_view extraHeaders = {});

}  // namespace facets::service::testing
