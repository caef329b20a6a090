#pragma once
// What the HTTP layer allows a client: sizes checked while a request is read,
// the time it may take, how many connections stay open.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace facets::http {

struct Limits {
  std::size_t headerBytes = 16 * 1024;  // request line and header fields
  std::uint64_t bodyBytes = 64 * 1024;  // checked against Content-Length, and while chunks arrive
  // From a request's first byte to its last.
  std::chrono::milliseconds readTimeout{10'000};
  // A keep-alive connection waiting for its next request.
  std::chrono::milliseconds idleTimeout{30'000};
  // Writing one response.
  std::chrono::milliseconds writeTimeout{10'000};
  // After a refusal, what the client still sends is read and dropped for at
  // most this long, so the refusal reaches it instead of a reset.
  std::chrono::milliseconds lingerTime{2'000};
  std::size_t maxConnections = 10'000;  // beyond it, new connections get 503
  // Open connections from one client address; beyond it, 503. The addresses
  // of trusted proxies, which carry many clients, are not limited.
  std::size_t connectionsPerAddress = 500;
  std::vector<std::string> unlimitedAddresses;
  int listenBacklog = 4096;             // the kernel may hold fewer (net.core.somaxconn)
};

}  // namespace facets::http
