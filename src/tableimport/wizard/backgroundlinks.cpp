#include "tableimport/wizard/backgroundlinks.h"

#include "foundation/application/environment.h"

#include <new>
#include <system_error>
#include <utility>

void CBioImportBackgroundLinks::Start(FReading reading)
{
    Stop();
    m_ended = false;
    const auto read = [this, reading = std::move(reading)](const std::stop_token& stop) {
        const auto goOn = [&stop] { return !stop.stop_requested(); };
        std::optional<SBioImportRowsLinked> linked;
        // Where the memory runs out, nothing is said of the rows, as where the reading is stopped.
        if (!CmnRanOutOfMemory([&] { linked = reading(goOn); }))
            m_linked = std::move(linked);
        m_ended = true;
    };
    // Where the system gives no thread, the rows are not read, and nothing is said of them either.
    try {
        m_thread = std::jthread(read);
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
}

std::optional<SBioImportRowsLinked> CBioImportBackgroundLinks::Stop()
{
    if (!m_thread.joinable())
        return std::nullopt;
    m_thread.request_stop();
    m_thread.join();
    return std::exchange(m_linked, std::nullopt);
}
