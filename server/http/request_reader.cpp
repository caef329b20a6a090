#include "http/request_reader.h"

#include <boost/beast/http/error.hpp>
#include <boost/beast/http/field.hpp>

namespace facets::http {
namespace {

namespace bhttp = boost::beast::http;

bool expectsContinue(const Message& m) {
  const auto it = m.find(bhttp::field::expect);
  if (it == m.end() || m.version() < 11) return false;
  const std::string_view value(it->value().data(), it->value().size());
  constexpr std::string_view kContinue = "100-continue";
  if (value.size() != kContinue.size()) return false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i] >= 'A' && value[i] <= 'Z' ? static_cast<char>(value[i] - 'A' + 'a') : value[i];
    if (c != kContinue[i]) return false;
  }
  return true;
}

// What makes a complete header unreadable as a request: a body whose end
// cannot be found (a transfer coding that does not end in "chunked"), or an
// HTTP/1.1 request without exactly one Host.
const char* headerFault(const Message& m, bool chunked) {
  if (m.find(bhttp::field::transfer_encoding) != m.end() && !chunked)
    return "malformed request: transfer coding not ending in chunked";
  if (m.version() >= 11 && m.count(bhttp::field::host) != 1) return "malformed request: no single Host";
  return nullptr;
}

}  // namespace

RequestReader::RequestReader(const Limits& limits) : limits_(limits) { reset(); }

std::size_t RequestReader::bufferSize(const Limits& limits) { return limits.headerBytes + 16 * 1024; }

void RequestReader::reset() {
  parser_.emplace();
  parser_->header_limit(static_cast<std::uint32_t>(limits_.headerBytes));
  parser_->body_limit(limits_.bodyBytes);
  // Stops after the header, so the bytes taken up to then are the header's.
  parser_->eager(false);
  headerTaken_ = 0;
  bodyTaken_ = 0;
  refusal_ = {};
}

RequestReader::Step RequestReader::refuse(int status, std::string reason) {
  refusal_ = {status, std::move(reason)};
  return Step::Refused;
}

RequestReader::Step RequestReader::feed(boost::beast::flat_buffer& buffer) {
  for (;;) {
    if (parser_->is_done()) return Step::Complete;
    if (buffer.size() == 0) return Step::NeedMore;
    const bool inHeader = !parser_->is_header_done();
    boost::beast::error_code ec;
    const std::size_t used = parser_->put(buffer.data(), ec);
    buffer.consume(used);
    // The parser takes the header field by field, checking each piece only:
    // the whole header and the whole request are counted here.
    (inHeader ? headerTaken_ : bodyTaken_) += used;
    const bool needMore = ec == bhttp::error::need_more;
    if (ec == bhttp::error::header_limit || headerTaken_ > limits_.headerBytes)
      return refuse(431, "header over the limit");
    // Chunk sizes, extensions and trailers count with the body, up to as much again.
    if (ec == bhttp::error::body_limit || bodyTaken_ > 2 * limits_.bodyBytes + limits_.headerBytes)
      return refuse(413, "body over the cap");
    if (ec && !needMore) return refuse(400, "malformed request: " + ec.message());
    if (inHeader && parser_->is_header_done()) {
      if (const char* why = headerFault(parser_->get(), parser_->chunked())) return refuse(400, why);
    }
    if (inHeader && parser_->is_header_done() && !parser_->is_done() &&
        expectsContinue(parser_->get()))
      return Step::WantsContinue;
    if (needMore || (used == 0 && !parser_->is_done())) return Step::NeedMore;
  }
}

Target splitTarget(std::string_view target) {
  // The absolute form ("http://host/path?query"), as a proxy may send it:
  // the path and query that follow the authority.
  const auto scheme = target.find("://");
  if (scheme != std::string_view::npos && !target.starts_with('/')) {
    const auto path = target.find_first_of("/?", scheme + 3);
    target = path == std::string_view::npos ? std::string_view("/") : target.substr(path);
    if (target.starts_with('?')) return {"/", target.substr(1)};
  }
  const auto mark = target.find('?');
  if (mark == std::string_view::npos) return {target, {}};
  return {target.substr(0, mark), target.substr(mark + 1)};
}

}  // namespace facets::http
