#pragma once
// Fills the empty tables of a new database from the seed files named in the
// settings. Throws std::runtime_error on a file that cannot be read or does
// not have the expected shape.
#include "service_config.h"
#include "store.h"

namespace facets::service {

void loadSeeds(const ServiceConfig& config, Store& store);

}  // namespace facets::service
