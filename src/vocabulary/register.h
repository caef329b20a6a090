#pragma once

namespace facets {
// Registers the vocabulary screens' controllers and components as QML types.
void registerVocabularyTypes();
}
