#include "analysis/everycore.h"

#include "widgets/messages/progressdialog.h"

#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

/// Short enough that Cancel is seen at once, with time to spare for the threads to leave their items.
constexpr std::chrono::milliseconds kPollInterval{50};

/// What the threads share with the one that waits for them.
class CItems
{
public:
    explicit CItems(int count) : m_count(count) {}

    /// On a worker thread: one item after another until none is left or the waiting thread says stop.
    void Work(const std::function<CBioItemWork()>& makeWork)
    {
        const CBioItemWork work = makeWork();
        for (int item = m_next++; item < m_count && !m_stop; item = m_next++) {
            work(item, m_stop);
            ++m_done;
        }
        const std::lock_guard lock(m_mutex);
        ++m_finishedThreads;
        m_finished.notify_one();
    }

    /// On the waiting thread, until all `threads` have finished. False when the user cancelled.
    bool Wait(int threads, CCmnProgressDialog* progress, int progressBase)
    {
        std::unique_lock lock(m_mutex);
        while (!m_finished.wait_for(lock, kPollInterval, [&] { return m_finishedThreads == threads; })) {
            if (!progress || m_stop)
                continue;
            lock.unlock();
            progress->SetProgress(progressBase + m_done);
            progress->ProcessEvents();
            m_stop = progress->WasCancelled();
            lock.lock();
        }
        return !m_stop;
    }

private:
    const int m_count;
    std::atomic<int> m_next = 0;
    std::atomic<int> m_done = 0;
    std::atomic<bool> m_stop = false;
    std::mutex m_mutex;
    std::condition_variable m_finished;
    int m_finishedThreads = 0; ///< Guarded by m_mutex.
};

} // namespace

bool BioRunOnEveryCore(int count, const std::function<CBioItemWork()>& makeWork, CCmnProgressDialog* progress,
                       int progressBase)
{
    if (count <= 0)
        return true;
    const int threadCount = std::clamp(QThreadPool::globalInstance()->maxThreadCount(), 1, count);
    CItems items(count);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < threadCount; ++thread)
        threads.emplace_back([&] { items.Work(makeWork); });
    return items.Wait(threadCount, progress, progressBase);
}
