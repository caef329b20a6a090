#include "client_address.h"

#include <algorithm>
#include <boost/asio/ip/address.hpp>

namespace facets::service {
namespace {

bool trusted(const std::vector<std::string>& proxies, std::string_view address) {
  return std::find(proxies.begin(), proxies.end(), address) != proxies.end();
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string clientAddress(const http::Request& request, const std::vector<std::string>& trustedProxies) {
  std::string address(request.peer);
  if (!trusted(trustedProxies, address)) return address;
  // Each proxy appends the address it got the request from: the client is the
  // last entry that is not a trusted proxy. Entries a client wrote itself come
  // before it and are not read.
  std::string forwarded;
  const auto [from, to] = request.message.equal_range("X-Forwarded-For");
  for (auto field = from; field != to; ++field) {
    if (!forwarded.empty()) forwarded += ',';
    forwarded.append(field->value().data(), field->value().size());
  }
  std::string_view rest(forwarded);
  while (!rest.empty()) {
    const auto comma = rest.rfind(',');
    const std::string_view entry = trim(comma == std::string_view::npos ? rest : rest.substr(comma + 1));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(0, comma);
    boost::system::error_code ec;
    const auto parsed = boost::asio::ip::make_address(entry, ec);
    if (ec) return address;  // unreadable: the proxy's own address stands
    address = parsed.to_string();
    if (!trusted(trustedProxies, address)) return address;
  }
  return address;
}

}  // namespace facets::service
