/*
 * Declares the QML type registration, needed before layouts using it load.
 */
#pragma once
namespace facets {
void registerCoreTypes();
}
