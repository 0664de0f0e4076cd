#pragma once
// The lines that read as rows of a table but hold no animal, as the survey of the table decided them.

#include <QList>
#include <QString>

/// A line that fills one cell alone.
struct SBioImportLoneLine
{
    bool operator==(const SBioImportLoneLine&) const = default;

    int line = 0;
    qsizetype position = -1;
    QString text; ///< Of the cell, trimmed; of a section with its count, that of its words.
    /// It heads a section with its count, and holds no animal only where every row holds a sex or a birth.
    bool counted = false;
};

/// The lines that read as rows of a table but hold no animal, decided once for the columns that the import reads; the
/// import skips them and tells them.
struct SBioImportSkippedLines
{
    bool operator==(const SBioImportSkippedLines&) const = default;

    QList<int> totals; ///< The lines of totals after the animals, in their order.
    /// The lines of one cell, such as "Litter 2019:", that hold no animal, in their order.
    QList<SBioImportLoneLine> lone;
};
