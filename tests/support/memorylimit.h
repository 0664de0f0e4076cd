#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

#if defined(__SANITIZE_ADDRESS__)
#define TARVIX_TESTS_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVIX_TESTS_UNDER_ADDRESS_SANITIZER 1
#endif
#endif

/// Whether the tests run under AddressSanitizer, whose realloc copies a block that grows where the system's moves its
/// pages, so that an array read in steps holds about twice its bytes for a moment.
#ifdef TARVIX_TESTS_UNDER_ADDRESS_SANITIZER
constexpr bool kTestsUnderAddressSanitizer = true;
#else
constexpr bool kTestsUnderAddressSanitizer = false;
#endif

/// What a piece of work gave in a child process whose address space could grow only so far.
struct SLimitedRun
{
    bool ranOutOfMemory = false;
    /// The child ended otherwise than by returning from the work, as by a signal; the exit status or signal is in
    /// `failure`.
    bool failed = false;
    QString failure;
    QByteArray output;              ///< what the work returned
    qint64 peakGrowthKilobytes = 0; ///< how far the child's resident memory rose above what it held at the start
};

/// Runs the work in a child process whose address space may grow by `bytes` from what it holds when it starts the work,
/// so that a reading that holds more than it should fails there, not in the test's own process. The child is this test
/// program running the current test alone, which does there what it does here up to this call and then the work: a
/// test calls this once, after steps that do the same each time.
SLimitedRun RunWithinAddressSpace(qint64 bytes, const std::function<QByteArray()>& work);

/// The texts that the work gave in such a child. Where the child ran out of memory or ended otherwise, the test fails,
/// with `ranOut` or what ended the child, and the texts are empty.
QStringList TextsWithinAddressSpace(qint64 bytes, const char* ranOut, const std::function<QStringList()>& work);
