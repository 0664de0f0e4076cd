#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class CCmnProgressDialog;

/// What one thread does with one item after another; each thread has one of its own. Once `stop` is set, what it
/// gives is not used, and it may end the item early.
using CBioItemWork = std::function<void(int item, const std::atomic<bool>& stop)>;

/// Hands items out to as many threads as the global thread pool may run, from construction on, while the thread that
/// made it goes on with other work and then waits for them, showing their progress. Each thread first makes its own
/// work with `makeWork`, which must therefore only read what nobody changes meanwhile.
class CBioEveryCore
{
public:
    /// The items are 0..count - 1.
    CBioEveryCore(int count, std::function<CBioItemWork()> makeWork);
    /// Stops the threads that have not ended, and waits for them.
    ~CBioEveryCore();
    CBioEveryCore(const CBioEveryCore&) = delete;
    CBioEveryCore& operator=(const CBioEveryCore&) = delete;

    /// Until every item is done, moving `progress` (may be null) on from `progressBase` and letting events through.
    /// False, with the threads stopped, when the user cancelled.
    [[nodiscard]] bool Wait(CCmnProgressDialog* progress, int progressBase);

private:
    class CItems;

    const std::function<CBioItemWork()> m_makeWork;
    const std::unique_ptr<CItems> m_items;
    std::vector<std::jthread> m_threads; ///< Last, so that they end before what they use goes.
};
