#pragma once
// An asynchronous HTTP/1.1 server on Boost.Beast and Boost.Asio: one
// io_context run by a pool of threads, keep-alive and pipelined requests
// answered in order on each connection, the limits enforced while reading.
// It routes each request to a dispatch function and writes the response
// that function gives, now or later, from any thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "http/limits.h"
#include "http/request_reader.h"
#include "http/router.h"

namespace facets::http {

struct Request {
  const Message& message;
  std::string_view path;
  std::string_view query;  // without the '?'
  std::string_view arg;    // the route's "{}" segment
  std::string_view peer;   // the connection's remote address, e.g. "127.0.0.1"
};

struct Response {
  int status = 200;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // besides the content type
  // Why a request was refused, for the log; never a token or a field value.
  std::string reason;
};

// Sends the response; call it once, from any thread.
using Respond = std::function<void(Response)>;
using Dispatch = std::function<void(int route, const Request&, Respond)>;

// One line per request: method and path as far as they were read ("-" when
// not), the status given, and the reason of a refusal.
struct LogLine {
  std::string_view method;
  std::string_view path;
  int status;
  std::string_view reason;
};

struct ServerOptions {
  Limits limits;
  unsigned threads = 0;  // 0: one per processor this process may run on
  std::function<void(const LogLine&)> log;
  // Runs on each worker thread before it serves (e.g. to open its database
  // connection); when it throws on any thread, start() fails.
  std::function<void()> threadStart;
  // Runs on each worker thread as it ends (e.g. to close its database connection).
  std::function<void()> threadExit;
};

// The processors this process may run on (its affinity mask), at least 1.
unsigned usableProcessors();
// Raises the soft limit on open files to the hard one; returns the soft limit.
std::size_t raiseOpenFileLimit();

class Server {
 public:
  Server(std::vector<RouteSpec> routes, Dispatch dispatch, ServerOptions options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds and listens; port 0 takes a free port. Returns the bound port.
  // Throws std::system_error when the address cannot be bound.
  [[nodiscard]] std::uint16_t listen(const std::string& address, std::uint16_t port);
  // Starts the worker threads once each has run its threadStart; when one
  // of those throws, stops them and throws std::runtime_error with its reason.
  void start();
  // Closes the listener and every connection and joins the workers.
  void stop();
  // Stops accepting, answers every request already read (and those that
  // arrive on open connections meanwhile, with "Connection: close"), closes
  // idle connections, and returns once none is open or `deadline` passes.
  // stop() remains to be called. Returns the connections still open.
  std::size_t drain(std::chrono::milliseconds deadline);

  unsigned threads() const { return threadCount_; }
  std::size_t openConnections() const;

  struct State;

 private:
  void accept();

  std::unique_ptr<State> state_;
  unsigned threadCount_;
  std::vector<std::thread> workers_;
};

}  // namespace facets::http
