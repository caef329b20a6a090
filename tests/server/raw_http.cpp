/*
 * Gives tests HTTP clients over plain loopback sockets, where they control the exact bytes and see
 * how a connection ends. RawConnection drives one connection step by step: connecting and sending
 * block, while each timed read starts an asynchronous operation and lets runFor finish or cancel
 * it. Bytes read beyond one answer stay in buffer_, so repeated calls of answer() take pipelined
 * answers in turn. sendAtOnce instead runs many Client objects on one io_context in the calling
 * thread, each filling its own Outcome. rawRequest builds the request text for both.
 */
#include "raw_http.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>
#include <memory>

namespace facets::service::testing {
namespace {

namespace asio = boost::asio;
namespace bhttp = boost::beast::http;
using tcp = asio::ip::tcp;

tcp::endpoint loopback(std::uint16_t port) { return {asio::ip::address_v4::loopback(), port}; }

// Runs the operations started on `io` for at most `timeout`; what is still
// pending then is cancelled and completes with operation_aborted.
void runFor(asio::io_context& io, tcp::socket& socket, std::chrono::milliseconds timeout) {
  // An io_context that ran out of work stays stopped, and without a restart the next run would
  // return at once.
  io.restart();
  io.run_for(timeout);
  // Not stopped means the time ran out with the operation pending. Its handler refers to local
  // variables of the caller, so after the cancel it must run here, before the caller returns.
  if (!io.stopped()) {
    boost::system::error_code ignored;
    socket.cancel(ignored);
    io.restart();
    io.run();
  }
}

}  // namespace

RawConnection::RawConnection(std::uint16_t port) : socket_(io_) { socket_.connect(loopback(port)); }

RawConnection::RawConnection(std::uint16_t port, const std::string& from) : socket_(io_) {
  socket_.open(tcp::v4());
  // Port 0 lets the system choose the port, while the given address becomes the one the service
  // sees as the client's. A text that is no IP address throws.
  socket_.bind({asio::ip::make_address(from), 0});
  socket_.connect(loopback(port));
}

// Blocks until all bytes are handed to the system or an error occurs. True does not mean that the
// service has read them.
bool RawConnection::send(std::string_view bytes) {
  boost::system::error_code ec;
  asio::write(socket_, asio::buffer(bytes.data(), bytes.size()), ec);
  return !ec;
}

// Returns nothing on a timeout, a closed connection or a malformed answer alike; waitForEnd tells
// how a connection ended.
std::optional<Answer> RawConnection::answer(std::chrono::milliseconds timeout) {
  bhttp::response_parser<bhttp::string_body> parser;
  parser.body_limit(16 * 1024 * 1024);
  boost::system::error_code result = asio::error::operation_aborted;
  bhttp::async_read(socket_, buffer_, parser, [&](boost::system::error_code ec, std::size_t) { result = ec; });
  runFor(io_, socket_, timeout);
  if (result) return std::nullopt;
  return parser.release();
}

// Returns bytes left over from an earlier answer first and reads from the socket only if there are
// none. That is a single read of at most 4096 bytes, empty on a timeout or a close.
std::string RawConnection::receive(std::chrono::milliseconds timeout) {
  std::string out(static_cast<const char*>(buffer_.data().data()), buffer_.size());
  buffer_.consume(buffer_.size());
  std::array<char, 4096> chunk{};
  std::size_t got = 0;
  if (out.empty()) {
    socket_.async_read_some(asio::buffer(chunk), [&](boost::system::error_code ec, std::size_t n) {
      if (!ec) got = n;
    });
    runFor(io_, socket_, timeout);
    out.append(chunk.data(), got);
  }
  return out;
}

RawConnection::End RawConnection::waitForEnd(std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  std::array<char, 64 * 1024> sink{};
  for (;;) {
    // The remaining time is worked out anew for each read, so data that keeps arriving is
    // discarded without moving the deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left <= 0ms) return End::StillOpen;
    boost::system::error_code result = asio::error::operation_aborted;
    socket_.async_read_some(asio::buffer(sink), [&](boost::system::error_code ec, std::size_t) { result = ec; });
    runFor(io_, socket_, left);
    // Here an aborted read means that runFor cancelled it at the deadline. End of file is an
    // orderly close; any other error counts as a reset.
    if (result == asio::error::operation_aborted) return End::StillOpen;
    if (result == asio::error::eof) return End::Closed;
    if (result) return End::Reset;
  }
}

std::size_t RawConnection::pending() { return buffer_.size() + socket_.available(); }

namespace {

// Every handler holds a shared pointer to its Client, which lives until the last one is gone. The
// Outcome is only referred to and must outlive the run.
struct Client : std::enable_shared_from_this<Client> {
  Client(asio::io_context& io, std::string request, Outcome& outcome)
      : socket(io), request(std::move(request)), outcome(outcome) {}

  void start(std::uint16_t port) {
    socket.async_connect(loopback(port), [self = shared_from_this()](boost::system::error_code ec) {
      if (ec) return self->finish(ec);
      asio::async_write(self->socket, asio::buffer(self->request),
                        [self](boost::system::error_code ec, std::size_t) {
                          if (ec) return self->finish(ec);
                          bhttp::async_read(self->socket, self->buffer, self->answer,
                                            [self](boost::system::error_code ec, std::size_t) {
                                              self->finish(ec);
                                            });
                        });
    });
  }
  // Every path of the chain ends here, at the first error or after the answer. The status is set
  // only on success, and closing at once frees the descriptor.
  void finish(boost::system::error_code ec) {
    outcome.error = ec;
    if (!ec) {
      outcome.status = static_cast<int>(answer.result_int());
      outcome.body = answer.body();
    }
    boost::system::error_code ignored;
    socket.close(ignored);
  }

  tcp::socket socket;
  std::string request;
  Outcome& outcome;
  boost::beast::flat_buffer buffer;
  Answer answer;
};

}  // namespace

std::vector<Outcome> sendAtOnce(std::uint16_t port, const std::vector<std::string>& requests,
                                std::chrono::seconds timeout) {
  asio::io_context io;
  // Sized in full beforehand, because each Client keeps a reference to its element and a growing
  // vector would move them.
  std::vector<Outcome> outcomes(requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i)
    std::make_shared<Client>(io, requests[i], outcomes[i])->start(port);
  io.run_for(timeout);
  // Neither a status nor an error means that the client was still waiting when the time ran out.
  for (Outcome& o : outcomes)
    if (o.status == 0 && !o.error) o.error = asio::error::timed_out;
  return outcomes;
}

std::string rawRequest(std::string_view method, std::string_view target, std::string_view body,
                       std::string_view extraHeaders) {
  std::string r = std::string(method) + " " + std::string(target) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  // A POST states its length even for an empty body, as Content-Length: 0. Each extra header must
  // bring its own line end, since the one appended next is the blank line that closes the headers.
  if (!body.empty() || method == "POST")
    r += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n";
  r += std::string(extraHeaders) + "\r\n" + std::string(body);
  return r;
}

}  // namespace facets::service::testing
