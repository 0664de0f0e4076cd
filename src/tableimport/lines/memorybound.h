#pragma once
// The size of a table, and whether the free memory can import it.

#include "foundation/application/environment.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

/// How much a table holds, as a pass over its rows counts it.
struct SBioImportTableSize
{
    void Add(const QStringList& row);
    /// The memory that the import of those rows and the register that keeps them need at the import's peak.
    qint64 ImportBytes() const;

    qint64 rows = 0;
    qint64 cells = 0;
    qint64 characters = 0;
};

/// Why a table of that size cannot be imported into the memory that is free, naming its rows and the memory; empty
/// where it can, or where the system does not say what is free. A national register's export, or a wrong file chosen,
/// would otherwise fill the memory until the system ends the program.
QString BioImportMemoryRefusal(const SBioImportTableSize& size, std::optional<qint64> freeBytes);

/// That the memory ran out while the file was read, after so many of its rows, with what follows from it, such as
/// "so nothing was imported", and what the user can do.
QString BioImportMemoryRanOutMessage(qint64 rowsRead, const QString& consequence);

/// That the memory ran out while the wizard read or deduced from the sample, the first rows or bytes of the file that
/// `sample` counts, so that the file cannot be imported, and what the user can do.
QString BioImportSampleRanOutMessage(const QString& sample);

/// Runs a step of a page of the import wizard on the sample that `sample` counts, such as a deduction from it. Where
/// the memory runs out in it, the step ends, what it holds is freed as it unwinds, and the page gets the message that
/// it shows and refuses to go on with; empty where the step ran to its end.
template<class Step>
[[nodiscard]] QString BioImportSampleStepWithinMemory(const QString& sample, Step&& step)
{
    return CmnRanOutOfMemory(std::forward<Step>(step)) ? BioImportSampleRanOutMessage(sample) : QString();
}
