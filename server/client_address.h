#pragma once
// The address a request comes from: the connection's peer, or, when that
// peer is a trusted proxy (server/trusted_proxies), the client the proxy
// names in X-Forwarded-For.
#include <string>
#include <vector>

#include "http/server.h"

namespace facets::service {

std::string clientAddress(const http::Request& request, const std::vector<std::string>& trustedProxies);

}  // namespace facets::service
