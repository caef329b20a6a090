#pragma once
// The eight entries of the links document, in its order.
#include <array>

namespace facets::service {

inline constexpr std::array kLinkKeys = {
    "facets1-link1-matricula", "facets1-link2-matricula", "facets1-link3-matricula",
    "facets1-link4-matricula", "facets1-link1-email",     "facets1-link2-email",
    "facets1-link3-email",     "facets1-link4-email",
};

}  // namespace facets::service
