#include "analysis/everycore.h"

#include "widgets/messages/progressdialog.h"

#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

/// Short enough that Cancel is seen at once, with time to spare for the threads to leave their items.
constexpr std::chrono::milliseconds kPollInterval{50};

int ThreadsFor(int count)
{
    return count > 0 ? std::clamp(QThreadPool::globalInstance()->maxThreadCount(), 1, count) : 0;
}

} // namespace

/// What the threads share with the one that waits for them.
class CBioEveryCore::CItems
{
public:
    CItems(int count, int threads) : m_count(count), m_threads(threads) {}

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

    bool Wait(CCmnProgressDialog* progress, int progressBase)
    {
        std::unique_lock lock(m_mutex);
        while (!m_finished.wait_for(lock, kPollInterval, [&] { return m_finishedThreads == m_threads; })) {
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

    int Threads() const { return m_threads; }
    void Stop() { m_stop = true; }

private:
    const int m_count;
    const int m_threads;
    std::atomic<int> m_next = 0;
    std::atomic<int> m_done = 0;
    std::atomic<bool> m_stop = false;
    std::mutex m_mutex;
    std::condition_variable m_finished;
    int m_finishedThreads = 0; ///< Guarded by m_mutex.
};

CBioEveryCore::CBioEveryCore(int count, std::function<CBioItemWork()> makeWork)
    : m_makeWork(std::move(makeWork)), m_items(std::make_unique<CItems>(count, ThreadsFor(count)))
{
    for (int thread = 0; thread < m_items->Threads(); ++thread)
        m_threads.emplace_back([this] { m_items->Work(m_makeWork); });
}

CBioEveryCore::~CBioEveryCore()
{
    m_items->Stop();
}

bool CBioEveryCore::Wait(CCmnProgressDialog* progress, int progressBase)
{
    return m_threads.empty() || m_items->Wait(progress, progressBase);
}
