#pragma once
// How the rows of a table are taken and linked, read on a thread of its own while the wizard goes on.

#include "tableimport/decide/linking/parentlinks.h"

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

/// Runs one reading of the rows at a time on a thread of its own. The reading must touch nothing that another thread
/// changes, and ask `goOn` every few thousand rows, so that it stops within milliseconds once told to.
class CBioImportBackgroundLinks
{
public:
    /// Gives nothing where `goOn` said no or it could not read the rows.
    using FReading = std::function<std::optional<SBioImportRowsLinked>(const std::function<bool()>& goOn)>;

    /// Starts the reading, once one that runs is stopped.
    void Start(FReading reading);
    /// A reading was started and has been neither stopped nor taken.
    bool Running() const { return m_thread.joinable(); }
    /// That reading has come to its end.
    bool Ended() const { return m_ended; }
    /// Stops the reading where it runs and waits for its thread; what it found where it had come to its end first.
    /// Where the memory ran out in it, nothing.
    std::optional<SBioImportRowsLinked> Stop();

private:
    std::optional<SBioImportRowsLinked> m_linked; ///< Written by the thread before it says that it has ended.
    std::atomic<bool> m_ended = false;
    std::jthread m_thread; ///< Last, so that it ends before what it writes goes.
};
