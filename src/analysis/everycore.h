#pragma once

#include <atomic>
#include <functional>

class CCmnProgressDialog;

/// What one thread does with one item after another; each thread has one of its own. Once `stop` is set, what it
/// gives is not used, and it may end the item early.
using CBioItemWork = std::function<void(int item, const std::atomic<bool>& stop)>;

/// Hands the items 0..count - 1 out to as many threads as the global thread pool may run, each of which first makes its
/// own work with `makeWork` (called once on every thread, so it must only read what nobody changes meanwhile). The
/// calling thread waits, moving `progress` (may be null) on from `progressBase` and letting events through, and stops
/// handing out items once the user cancels; it returns false then. It returns once every thread has ended.
[[nodiscard]] bool BioRunOnEveryCore(int count, const std::function<CBioItemWork()>& makeWork,
                                     CCmnProgressDialog* progress = nullptr, int progressBase = 0);
