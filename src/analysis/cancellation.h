#pragma once

#include <atomic>

/// A byte that asks a long computation to stop once it is not zero. Null stands for a flag that is never set.
using CBioCancelFlag = const volatile signed char*;

/// The two flags that the computations of this layer poll.
struct SBioCancelFlags
{
    CBioCancelFlag first = nullptr;
    CBioCancelFlag second = nullptr;
    /// Set by another thread; may be null.
    const std::atomic<bool>* stop = nullptr;

    bool IsSet() const { return (first && *first) || (second && *second) || (stop && *stop); }
    /// Looks at the flags only at every `interval`th step.
    bool Poll(long long step, int interval) const { return step % interval == 0 && IsSet(); }
};
