#pragma once
// Which route a request's method and path name. A pattern is a path in
// which "{}" stands for one path segment (anything but '/'), given to the
// handler as the route's argument.
#include <boost/beast/http/verb.hpp>
#include <span>
#include <string>
#include <string_view>

namespace facets::http {

struct RouteSpec {
  int id;
  boost::beast::http::verb method;
  std::string_view pattern;
};

struct RouteMatch {
  int status = 404;       // 200: `route` matched; 404: no such path; 405: not with this method
  int route = -1;         // the id of the matched route
  std::string_view arg;   // the "{}" segment of the path, when the pattern has one
  std::string allow;      // for 405: the path's methods, e.g. "GET, POST"
};

[[nodiscard]] RouteMatch matchRoute(std::span<const RouteSpec> routes, boost::beast::http::verb method,
                      std::string_view path);

}  // namespace facets::http
