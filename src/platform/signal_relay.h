#pragma once
// Inside the platform: runs C++ functions when a QML object's signal fires,
// for as long as an owner lives; the signal is named by its signature, so
// its class need not be known here.
#include <QObject>
#include <functional>

namespace facets::detail {

// `fn` runs on each `signature` (e.g. "clicked()") of `sender` while `owner`
// lives; false, with a log line, when `sender` has no such signal.
bool connectSignal(QObject* sender, const char* signature, QObject* owner, std::function<void()> fn);

// The same for a signal whose arguments `fn` reads: `args[i]` points at
// argument i (as Qt passes them to a slot).
bool connectSignalArgs(QObject* sender, const char* signature, QObject* owner, std::function<void(void** args)> fn);

}  // namespace facets::detail
