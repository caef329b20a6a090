#pragma once
// Reads HTTP/1.1 requests out of the bytes a connection has received, with
// the limits enforced as the bytes arrive: the request line and headers, a
// Content-Length over the body cap (refused before any of the body is read)
// and chunked bodies (cut as soon as the chunks pass the cap). No I/O: the
// connection reads into the buffer and feeds it.
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "http/limits.h"

namespace facets::http {

using Message = boost::beast::http::request<boost::beast::http::string_body>;

// An answer the reader gives instead of a request; the connection closes after it.
struct Refusal {
  int status = 400;
  std::string reason;  // for the log: which limit or what was malformed
};

class RequestReader {
 public:
  enum class Step {
    NeedMore,       // read more bytes into the buffer
    WantsContinue,  // the header is in and its client waits for "100 Continue"
    Complete,       // message() is the whole request
    Refused,        // refusal() says why
  };

  explicit RequestReader(const Limits& limits);

  // Parses what `buffer` holds, taking the bytes it uses out of it. Bytes of
  // a following (pipelined) request stay in the buffer.
  [[nodiscard]] Step feed(boost::beast::flat_buffer& buffer);
  // Ready for the connection's next request.
  void reset();

  // Whether any byte of the current request has been taken.
  bool started() const { return parser_->got_some(); }
  Message& message() { return parser_->get(); }
  const Message& message() const { return parser_->get(); }
  const Refusal& refusal() const { return refusal_; }

  // A buffer large enough for the longest header the limits allow.
  static std::size_t bufferSize(const Limits& limits);

 private:
  Step refuse(int status, std::string reason);

  Limits limits_;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
  std::uint64_t headerTaken_ = 0;
  std::uint64_t bodyTaken_ = 0;
  Refusal refusal_;
};

// The path and the query (without its '?') of a request target.
struct Target {
  std::string_view path;
  std::string_view query;
};
[[nodiscard]] Target splitTarget(std::string_view target);

}  // namespace facets::http
