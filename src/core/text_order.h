#pragma once
// Culture-aware ordering of texts for lists the student reads: Brazilian
// Portuguese collation ("Águas Claras" before "Belém", "São Paulo" before
// "Sapucaia").
#include <string>

namespace facets {

bool ptBrLess(const std::string& a, const std::string& b);

}  // namespace facets
