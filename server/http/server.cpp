/*
 * Accepts TCP connections and serves each one as a Session on its own strand, with a pool of
 * threads running one io_context. A session loops through process(), handle(), send() and
 * onWritten(), and the handler pending at each step owns it, so a connection closes when no
 * handler refers to it. State holds what connections share: routes, options, the counts behind the
 * connection limits and the list drain() walks. The expected order of calls is listen(), start(),
 * optionally drain(), then stop().
 */
#include "http/server.h"

#include <sched.h>
#include <sys/resource.h>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/write.hpp>
#include <algorithm>
#include <chrono>
#include <future>
#include <latch>
#include <stdexcept>
#include <list>
#include <mutex>
#include <optional>
#include <system_error>
#include <unordered_map>

namespace facets::http {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr char kText[] = "text/plain; charset=utf-8";

// The client sees just the standard phrase, e.g. "Not Found" for 404; `reason` goes to the log and
// is not sent.
Response plain(int status, std::string reason = {}) {
  const auto text = bhttp::obsolete_reason(static_cast<bhttp::status>(status));
  return {status, kText, std::string(text.data(), text.size()), {}, std::move(reason)};
}

// While draining, how long a connection with no request under way may still
// bring one (a request already on its way when the drain began).
constexpr std::chrono::milliseconds kDrainIdle{200};

// Declared ahead because State lists sessions, while the body of Session needs State complete.
class Session;

// Why a new connection is not served.
enum class Admission { Served, Busy, AddressBusy };

}  // namespace

struct Server::State {
  State(std::vector<RouteSpec> r, Dispatch d, ServerOptions o, unsigned threads)
      : routes(std::move(r)),
        dispatch(std::move(d)),
        options(std::move(o)),
        ioc(static_cast<int>(threads)),
        work(asio::make_work_guard(ioc)),
        acceptor(asio::make_strand(ioc)),
        retry(acceptor.get_executor()) {}

  // An empty method or path becomes "-", as when a connection is refused before a request was
  // read. The query is left out of the line.
  void log(const Message& m, int status, std::string_view reason) const {
    if (!options.log) return;
    const auto method = m.method_string();
    const Target target = splitTarget(std::string_view(m.target().data(), m.target().size()));
    options.log({method.empty() ? "-" : std::string_view(method.data(), method.size()),
                 target.path.empty() ? "-" : target.path, status, reason});
  }
  const Limits& limits() const { return options.limits; }

  // Counts a new connection from `peer` unless a limit is reached.
  Admission admit(const std::string& peer) {
    // Read without the lock: admit() runs in one accept handler at a time, and a release()
    // meanwhile can lower the count but not raise it.
    if (open.load() >= limits().maxConnections) return Admission::Busy;
    const auto& unlimited = limits().unlimitedAddresses;
    const bool limited = std::find(unlimited.begin(), unlimited.end(), peer) == unlimited.end();
    std::lock_guard lock(mutex);
    // operator[] creates a zero entry for a new address. With a limit of 0 that entry would stay
    // behind after the refusal, so the next line removes it.
    if (limited && perAddress[peer] >= limits().connectionsPerAddress) {
      if (perAddress[peer] == 0) perAddress.erase(peer);
      return Admission::AddressBusy;
    }
    ++perAddress[peer];
    open.fetch_add(1);
    return Admission::Served;
  }
  // Undoes one admit() and one enlist(). An address whose count falls to 0 is erased, so the map
  // holds just the addresses with open connections.
  void release(const std::string& peer, std::list<std::weak_ptr<Session>>::iterator entry) {
    std::lock_guard lock(mutex);
    if (const auto it = perAddress.find(peer); it != perAddress.end() && --it->second == 0) perAddress.erase(it);
    sessions.erase(entry);
    open.fetch_sub(1);
  }

  const std::vector<RouteSpec> routes;
  const Dispatch dispatch;
  const ServerOptions options;
  std::atomic<std::size_t> open{0};
  std::atomic<bool> draining{false};
  // Counted connections by client address, and every counted session, for drain().
  std::mutex mutex;
  std::unordered_map<std::string, std::size_t> perAddress;
  // Weak, so that being listed does not keep a connection open.
  std::list<std::weak_ptr<Session>> sessions;
  // Must stay declared after the counters, the mutex and the session list. Members are destroyed
  // in reverse order, and destroying the io_context destroys its pending handlers; the sessions
  // these own then call release(), which still needs those fields.
  asio::io_context ioc;
  // Keeps run() from returning on the workers while there is nothing to do; stop() gives it up.
  asio::executor_work_guard<asio::io_context::executor_type> work;
  tcp::acceptor acceptor;
  // Shares the acceptor's strand, so accept() is not called from the timer while another accept
  // handler runs.
  asio::steady_timer retry;
};

namespace {

// One connection: reads a request, answers it, then reads the next, so
// pipelined requests are answered in their order.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, std::string peer, Server::State& server)
      : server_(server),
        stream_(std::move(socket)),
        peer_(std::move(peer)),
        buffer_(RequestReader::bufferSize(server.limits())),
        reader_(server.limits()) {}
  // Gives back the counted place. A connection refused for a limit was neither counted nor
  // enlisted, so it has no entry and releases nothing.
  ~Session() {
    if (entry_) server_.release(peer_, *entry_);
  }

  // Takes the place admit() counted; drain() finds the session there.
  void enlist() {
    // Cannot be done in the constructor: weak_from_this() is empty until make_shared has returned.
    std::lock_guard lock(server_.mutex);
    entry_ = server_.sessions.insert(server_.sessions.end(), weak_from_this());
  }

  void serve() { process(); }

  // Over a connection limit: a 503 at once, without reading a request.
  void refuseBusy(std::string reason) {
    Response busy = plain(503, std::move(reason));
    busy.headers.emplace_back("Retry-After", "1");
    send(std::move(busy), Close::Linger);
  }

  // The server drains: a wait for a next request that has not begun ends soon.
  void onDrain() {
    // Runs on the session's strand, like the other uses of waitingIdle_. A request being read,
    // handled or answered is left alone; only the wait between requests is cut, and onRead() then
    // starts it again with the short timeout.
    if (waitingIdle_) stream_.cancel();
  }

  auto executor() { return stream_.get_executor(); }

 private:
  // Plain ends the sending side and lets the session go; Linger first drops what the client still
  // sends; No keeps the connection for a next request.
  enum class Close { No, Plain, Linger };

  void process() {
    // Set once per request, when its first bytes are in the buffer, and not moved by later ones.
    // With a 10 s limit, a client sending one byte each second is still cut off 10 s after its
    // first. Pipelined bytes left from the previous read start the clock as soon as that answer is
    // written.
    if (!deadline_ && buffer_.size() > 0) deadline_ = Clock::now() + server_.limits().readTimeout;
    switch (reader_.feed(buffer_)) {
      case RequestReader::Step::NeedMore: return readMore();
      case RequestReader::Step::WantsContinue: return writeContinue();
      case RequestReader::Step::Complete: return handle();
      case RequestReader::Step::Refused: {
        const Refusal& refusal = reader_.refusal();
        return send(plain(refusal.status, refusal.reason), Close::Linger);
      }
    }
  }

  void readMore() {
    // Waiting for a request: the idle timeout (short while draining); within
    // one: its read deadline.
    waitingIdle_ = !deadline_;
    if (deadline_) {
      stream_.expires_at(*deadline_);
    } else {
      stream_.expires_after(server_.draining ? std::min<std::chrono::milliseconds>(kDrainIdle, server_.limits().idleTimeout)
                                             : server_.limits().idleTimeout);
    }
    // The parser leaves an incomplete piece of the header in the buffer. If such a piece fills it,
    // no read could make progress, so the request is refused; otherwise at most 16 KiB is asked
    // for at a time.
    const std::size_t room = buffer_.max_size() - buffer_.size();
    if (room == 0) return send(plain(431, "header over the limit"), Close::Linger);
    stream_.async_read_some(buffer_.prepare(std::min<std::size_t>(room, 16 * 1024)),
                            [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                              self->onRead(ec, n);
                            });
  }

  void onRead(beast::error_code ec, std::size_t n) {
    waitingIdle_ = false;
    // onDrain() cancelled the wait. Reading again instead of closing gives a request already on
    // its way up to 200 ms to arrive.
    if (ec == asio::error::operation_aborted && server_.draining) return readMore();
    if (ec == beast::error::timeout) {
      // The stream has closed the socket. A request begun and not finished is logged.
      if (deadline_) server_.log(reader_.message(), 408, "read timeout, connection closed");
      return;
    }
    if (ec) return;  // the client closed
    buffer_.commit(n);
    process();
  }

  void writeContinue() {
    stream_.expires_after(server_.limits().writeTimeout);
    // kContinue points to static text, so it outlives the write. Afterwards process() goes on with
    // the body; the reader reports WantsContinue just once, on the call that completes the header.
    asio::async_write(stream_, asio::buffer(kContinue.data(), kContinue.size()),
                      [self = shared_from_this()](beast::error_code ec, std::size_t) {
                        if (!ec) self->process();
                      });
  }

  void handle() {
    const Message& m = reader_.message();
    const Target target = splitTarget(std::string_view(m.target().data(), m.target().size()));
    RouteMatch match = matchRoute(server_.routes, m.method(), target.path);
    // The whole request has been read here, so a 404 or 405 can leave the connection open: the
    // next byte begins a new request.
    if (match.status == 404) return send(plain(404), Close::No);
    if (match.status == 405) {
      Response refused = plain(405);
      refused.headers.emplace_back("Allow", std::move(match.allow));
      return send(std::move(refused), Close::No);
    }
    // Holds the session while the handler works, and moves the answer to the session's strand
    // whichever thread it comes from. If every copy is dropped without a call, the session ends
    // and the connection closes unanswered.
    Respond respond = [self = shared_from_this()](Response response) {
      asio::dispatch(self->executor(), [self, response = std::move(response)]() mutable {
        self->send(std::move(response), Close::No);
      });
    };
    // The Request object lasts only for this call. The message and the views into it stay valid
    // until the response is written, when onWritten() resets the reader.
    server_.dispatch(match.route, Request{m, target.path, target.query, match.arg, peer_},
                     std::move(respond));
  }

  void send(Response r, Close close) {
    const Message& m = reader_.message();
    server_.log(m, r.status, r.reason);
    // Kept in a member because async_write() refers to the response until onWritten() runs.
    auto& res = response_.emplace(static_cast<bhttp::status>(r.status), m.version());
    res.set(bhttp::field::content_type, r.contentType);
    // insert() and not set(), so that a name given twice is sent twice.
    for (const auto& [name, value] : r.headers) res.insert(name, value);
    res.set("X-Content-Type-Options", "nosniff");
    res.body() = std::move(r.body);
    const bool keep = close == Close::No && m.keep_alive() && !server_.draining;
    res.keep_alive(keep);
    // Must come before the body is cleared for HEAD, since Content-Length is computed from it: a
    // 120-byte answer still announces 120.
    res.prepare_payload();
    // A HEAD answer: the GET answer's header, its Content-Length included, without the body.
    if (m.method() == bhttp::verb::head) res.body().clear();
    // A plain answer that cannot keep the connection, because the client asked to close or the
    // server drains, turns No into Plain; a refusal keeps Linger.
    closing_ = keep ? Close::No : (close == Close::No ? Close::Plain : close);
    stream_.expires_after(server_.limits().writeTimeout);
    bhttp::async_write(stream_, res, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      self->onWritten(ec);
    });
  }

  void onWritten(beast::error_code ec) {
    if (ec) return;
    if (closing_ == Close::Linger) return linger();
    if (closing_ == Close::Plain) {
      stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
      return;
    }
    // The buffer is not cleared: it may already hold the next pipelined request, which process()
    // parses without another read.
    response_.reset();
    reader_.reset();
    deadline_.reset();
    process();
  }

  // After a refusal: no more answers; what the client still sends is read and
  // dropped until it closes or the linger time is over.
  void linger() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    // drain() prepares the buffer's full size, which throws unless the buffer is empty.
    buffer_.consume(buffer_.size());
    // Set once for the whole linger; the reads in drain() do not extend it, so a client that keeps
    // sending is cut off too.
    stream_.expires_after(server_.limits().lingerTime);
    drain();
  }

  void drain() {
    // The bytes are not committed, so each read overwrites the one before and the buffer does not
    // grow.
    stream_.async_read_some(buffer_.prepare(buffer_.max_size()),
                            [self = shared_from_this()](beast::error_code ec, std::size_t) {
                              if (!ec) self->drain();
                            });
  }

  Server::State& server_;
  beast::tcp_stream stream_;
  const std::string peer_;
  std::optional<std::list<std::weak_ptr<Session>>::iterator> entry_;  // when counted
  bool waitingIdle_ = false;  // a read is pending and no byte of a request has come
  beast::flat_buffer buffer_;
  RequestReader reader_;
  std::optional<bhttp::response<bhttp::string_body>> response_;
  std::optional<Clock::time_point> deadline_;  // of the request being read
  Close closing_ = Close::No;
};

}  // namespace

unsigned usableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // hardware_concurrency() may return 0 when it cannot tell, hence the floor of 1.
  if (sched_getaffinity(0, sizeof set, &set) != 0) return std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
}

std::size_t raiseOpenFileLimit() {
  rlimit limit{};
  // When the limit cannot be read, 1024 is returned as an assumed value. When raising it fails,
  // the unchanged soft limit is returned.
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  return static_cast<std::size_t>(limit.rlim_cur);
}

Server::Server(std::vector<RouteSpec> routes, Dispatch dispatch, ServerOptions options)
    : threadCount_(options.threads ? options.threads : usableProcessors()) {
  // Built here and not in the initializer list: state_ is declared before threadCount_, so it
  // would be initialized first, with the count not yet set.
  state_ = std::make_unique<State>(std::move(routes), std::move(dispatch), std::move(options),
                                   threadCount_);
}

Server::~Server() { stop(); }

std::uint16_t Server::listen(const std::string& address, std::uint16_t port) {
  tcp::acceptor& acceptor = state_->acceptor;
  try {
    const tcp::endpoint endpoint(asio::ip::make_address(address), port);
    acceptor.open(endpoint.protocol());
    acceptor.set_option(asio::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen(state_->limits().listenBacklog);
  } catch (const boost::system::system_error& e) {
    beast::error_code ignored;
    // Leaves the acceptor closed, so listen() can be tried again with another address.
    acceptor.close(ignored);
    throw std::system_error(e.code().value(), std::system_category(), e.what());
  }
  accept();
  return acceptor.local_endpoint().port();
}

void Server::accept() {
  // Each accepted socket gets a strand of its own: handlers of one connection do not overlap,
  // while different connections run in parallel.
  state_->acceptor.async_accept(asio::make_strand(state_->ioc), [this](beast::error_code ec,
                                                                        tcp::socket socket) {
    State& s = *state_;
    // Ends the accept loop once the listener is closed, also for a connection or a retry that was
    // already queued at that moment.
    if (ec == asio::error::operation_aborted || !s.acceptor.is_open()) return;
    if (ec) {
      // Out of descriptors or memory: try again shortly instead of spinning.
      s.retry.expires_after(std::chrono::milliseconds(50));
      s.retry.async_wait([this](beast::error_code e) {
        if (!e) accept();
      });
      return;
    }
    socket.set_option(tcp::no_delay(true), ec);
    const auto remote = socket.remote_endpoint(ec);
    // A client that has already gone has no remote address; it is counted under the empty one.
    std::string peer = ec ? std::string() : remote.address().to_string();
    const Admission admission = s.admit(peer);
    auto session = std::make_shared<Session>(std::move(socket), std::move(peer), s);
    if (admission == Admission::Served) session->enlist();
    asio::dispatch(session->executor(), [session, admission] {
      switch (admission) {
        case Admission::Served: return session->serve();
        case Admission::Busy: return session->refuseBusy("too many connections");
        case Admission::AddressBusy: return session->refuseBusy("too many connections from one address");
      }
    });
    accept();
  });
}

// A worker enters run() as soon as its own threadStart is done, without waiting for the others.
// One whose threadStart threw still counts down, or the wait would not end, and it also runs
// threadExit when it stops.
void Server::start() {
  std::latch ready(threadCount_);
  std::mutex failMutex;
  std::string failure;
  for (unsigned i = 0; i < threadCount_; ++i) {
    workers_.emplace_back([&, this] {
      try {
        if (state_->options.threadStart) state_->options.threadStart();
      } catch (const std::exception& e) {
        const std::lock_guard lock(failMutex);
        if (failure.empty()) failure = e.what();
      }
      ready.count_down();
      state_->ioc.run();
      if (state_->options.threadExit) state_->options.threadExit();
    });
  }
  ready.wait();
  // Read without the lock, as each write to it came before the count_down() that ready.wait() has
  // waited for.
  if (!failure.empty()) {
    stop();
    throw std::runtime_error(failure);
  }
}

// Does not wait for requests under way; call drain() first for that. It joins the workers, so it
// must not be called from one of them. A second call, as from the destructor, finds no workers and
// does nothing more.
void Server::stop() {
  state_->work.reset();
  state_->ioc.stop();
  for (std::thread& t : workers_) t.join();
  workers_.clear();
  beast::error_code ignored;
  state_->acceptor.close(ignored);
}

std::size_t Server::drain(std::chrono::milliseconds deadline) {
  State& s = *state_;
  const auto until = Clock::now() + deadline;
  // Set before the sessions are notified, so one that starts waiting in between already uses the
  // short timeout.
  s.draining = true;
  std::promise<void> closed;
  // Closing on the acceptor's strand waits for a running accept handler, so each admitted session
  // is enlisted before the list is read below. This needs a worker free to run it: call drain()
  // after start(), and not from a worker.
  asio::post(s.acceptor.get_executor(), [&] {
    beast::error_code ignored;
    s.acceptor.close(ignored);
    closed.set_value();
  });
  closed.get_future().wait();
  // Declared outside the lock's scope: dropping the last reference to a session calls release(),
  // which takes the same mutex.
  std::vector<std::shared_ptr<Session>> live;
  {
    std::lock_guard lock(s.mutex);
    for (const auto& weak : s.sessions)
      if (auto session = weak.lock()) live.push_back(std::move(session));
  }
  for (auto& session : live) asio::post(session->executor(), [session] { session->onDrain(); });
  // Without this, the references held here would keep finished sessions counted and the loop below
  // would run until the deadline.
  live.clear();
  while (s.open.load() > 0 && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return s.open.load();
}

std::size_t Server::openConnections() const { return state_->open.load(); }

}  // namespace facets::http
