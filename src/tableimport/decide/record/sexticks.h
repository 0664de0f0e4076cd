#pragma once
// Sexes written as ticks under a column headed for the males and one headed for the females.

#include "tableimport/decide/record/columns.h"

#include <optional>

/// The columns whose ticks give the sexes, and the rows that they give none: ticked in both, or in neither.
struct SBioImportSexTicks
{
    bool operator==(const SBioImportSexTicks&) const = default;

    qsizetype males = -1;
    qsizetype females = -1;
    qint64 unsexed = 0;
    int firstUnsexedLine = 0;
};

/// Finds, over the rows of a table, whether the one column headed with a male word and the one headed with a female
/// word hold nothing but ticks and empty cells: a column headed Male alone gives no sexes, for a breeder cannot read
/// its empty cells as females.
class CBioImportSexTickColumns
{
public:
    CBioImportSexTickColumns(const CBioImportCols& cols, const QStringList& headers);

    void Add(const QStringList& row, int line);
    /// Where `cols` holds no sexes and leaves both columns to the fields, and each holds a tick.
    std::optional<SBioImportSexTicks> Ticks(const CBioImportCols& cols) const;
    /// The column of ticks headed for one sex where none is headed for the other, kept as a user field by `cols`,
    /// which holds no sexes.
    std::optional<qsizetype> LoneColumn(const CBioImportCols& cols) const;

private:
    /// The columns as their headings name them, -1 for a sex that none names; none where no heading names a sex, or
    /// more than one names the same.
    std::optional<SBioImportSexTicks> m_ticks;
    bool m_ticked[2] = {};
    bool m_other = false; ///< A cell of either is filled with another text than a tick.
};

/// Takes the columns of ticks into `cols`, out of the fields, where they give the sexes.
void BioImportTakeSexTicks(CBioImportCols& cols, const SBioImportSexTicks& ticks);
