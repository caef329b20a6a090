#include "http/router.h"

#include <optional>

namespace facets::http {
namespace {

// The "{}" segment of `path` when it fits `pattern` (an empty view for a
// pattern without one), or nothing.
std::optional<std::string_view> fit(std::string_view pattern, std::string_view path) {
  const auto hole = pattern.find("{}");
  if (hole == std::string_view::npos)
    return pattern == path ? std::optional<std::string_view>(std::string_view()) : std::nullopt;
  const std::string_view before = pattern.substr(0, hole);
  const std::string_view after = pattern.substr(hole + 2);
  if (path.size() <= before.size() + after.size() || !path.starts_with(before) ||
      !path.ends_with(after))
    return std::nullopt;
  const std::string_view arg = path.substr(before.size(), path.size() - before.size() - after.size());
  if (arg.find('/') != std::string_view::npos) return std::nullopt;
  return arg;
}

}  // namespace

RouteMatch matchRoute(std::span<const RouteSpec> routes, boost::beast::http::verb method,
                      std::string_view path) {
  RouteMatch match;
  // HEAD is served wherever GET is, with the same header and no body.
  const auto wanted = method == boost::beast::http::verb::head ? boost::beast::http::verb::get : method;
  for (const RouteSpec& route : routes) {
    const auto arg = fit(route.pattern, path);
    if (!arg) continue;
    if (route.method == wanted) return {200, route.id, *arg, {}};
    match.status = 405;
    const std::string_view name = boost::beast::http::to_string(route.method);
    if (match.allow.find(name) == std::string::npos) {
      if (!match.allow.empty()) match.allow += ", ";
      match.allow.append(name.data(), name.size());
    }
  }
  return match;
}

}  // namespace facets::http
