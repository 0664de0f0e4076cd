#pragma once

#include <QtGlobal>

#include <ctime>

/// Measures the processor time of the calling thread, which other work on a busy machine does not stretch as it does
/// the time on the clock.
class CProcessorTimer
{
public:
    CProcessorTimer() { restart(); }

    void restart() { m_start = Now(); }
    qint64 elapsed() const { return nsecsElapsed() / 1'000'000; }
    qint64 nsecsElapsed() const { return Now() - m_start; }

private:
    static qint64 Now()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }

    qint64 m_start = 0;
};
