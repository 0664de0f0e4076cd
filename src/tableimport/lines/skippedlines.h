#pragma once
// The lines that read as rows of a table but hold no animal, as the survey of the table decided them.

#include <QList>

/// The lines that read as rows of a table but hold no animal, decided once for the columns that the import reads; the
/// import skips them and tells them.
struct SBioImportSkippedLines
{
    bool operator==(const SBioImportSkippedLines&) const = default;

    QList<int> totals; ///< The lines of totals after the animals, in their order.
};
