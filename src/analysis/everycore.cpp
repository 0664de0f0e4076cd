#include "analysis/everycore.h"

#include "widgets/messages/progressdialog.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

/// Short enough that Cancel is seen at once, with time to spare for the item that each thread is on.
constexpr std::chrono::milliseconds kPollInterval{50};

/// What the threads share with the one that waits for them.
struct SItems
{
    explicit SItems(int count) : count(count) {}

    /// On a worker thread: one item after another until none is left or the waiting thread says stop.
    void Work(const std::function<CBioItemWork()>& makeWork)
    {
        const CBioItemWork work = makeWork();
        for (int item = next++; item < count && !stop; item = next++) {
            work(item, stop);
            ++done;
        }
        const std::lock_guard lock(mutex);
        ++finishedThreads;
        finished.notify_one();
    }

    const int count;
    std::atomic<int> next = 0;
    std::atomic<int> done = 0;
    std::atomic<bool> stop = false;
    std::mutex mutex;
    std::condition_variable finished;
    int finishedThreads = 0; ///< Guarded by `mutex`.
};

} // namespace

bool BioRunOnEveryCore(int count, const std::function<CBioItemWork()>& makeWork, CCmnProgressDialog* progress,
                       int progressBase)
{
    if (count <= 0)
        return true;
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = std::clamp(pool.maxThreadCount(), 1, count);
    const auto items = std::make_shared<SItems>(count);
    for (int thread = 0; thread < threads; ++thread)
        pool.start([items, makeWork] { items->Work(makeWork); });

    std::unique_lock lock(items->mutex);
    while (!items->finished.wait_for(lock, kPollInterval, [&] { return items->finishedThreads == threads; })) {
        if (!progress || items->stop)
            continue;
        lock.unlock();
        progress->SetProgress(progressBase + items->done);
        progress->ProcessEvents();
        items->stop = progress->WasCancelled();
        lock.lock();
    }
    return !items->stop;
}
