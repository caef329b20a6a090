// The school service's request reading and routing on any bytes, delivered
// in pieces as a connection's reads would deliver them: it never crashes,
// never hands over a body over the cap, refuses only with the statuses of
// its limits, and routes every request it completes to a route, 404 or 405.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "http/request_reader.h"
#include "http/router.h"
#include "http/service_routes.h"

namespace {

using facets::http::RequestReader;

void check(bool ok) {
  if (!ok) std::abort();
}

void route(const facets::http::Message& m) {
  const auto target = facets::http::splitTarget(std::string_view(m.target().data(), m.target().size()));
  const auto match = facets::http::matchRoute(facets::http::serviceRoutes(), m.method(), target.path);
  check(match.status == 200 || match.status == 404 || match.status == 405);
  if (match.status == 200) {
    check(match.route >= 0 && match.arg.find('/') == std::string_view::npos);
  } else {
    check(match.arg.empty() && (match.status == 405) == !match.allow.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  facets::http::Limits limits;
  limits.headerBytes = 1024;
  limits.bodyBytes = 2048;
  // The first byte sets the size of the pieces.
  const std::size_t piece = 1 + data[0] % 97;
  const char* input = reinterpret_cast<const char*>(data + 1);
  std::size_t left = size - 1;

  RequestReader reader(limits);
  boost::beast::flat_buffer buffer(RequestReader::bufferSize(limits));
  for (;;) {
    const std::size_t n = std::min({piece, left, buffer.max_size() - buffer.size()});
    if (n == 0) return 0;  // all delivered, or a full buffer the connection refuses
    std::memcpy(buffer.prepare(n).data(), input, n);
    buffer.commit(n);
    input += n;
    left -= n;
    for (;;) {
      const RequestReader::Step step = reader.feed(buffer);
      if (step == RequestReader::Step::NeedMore) break;
      if (step == RequestReader::Step::WantsContinue) continue;
      if (step == RequestReader::Step::Refused) {
        const int status = reader.refusal().status;
        check(status == 400 || status == 413 || status == 431);
        return 0;
      }
      check(reader.message().body().size() <= limits.bodyBytes);
      route(reader.message());
      reader.reset();
    }
  }
}
