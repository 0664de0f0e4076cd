#pragma once
// The columns of the days and the months beside the years of birth, where a table writes its births in three.

#include "tableimport/decide/record/columns.h"

#include <optional>

/// Where a table writes its dates of birth in three columns, Day, Month and Year, or in two, Month and Year: the
/// positions of the columns of the days and of the months beside that of the years of birth.
struct SBioImportBirthParts
{
    qsizetype day = -1; ///< -1 where the table writes no days.
    qsizetype month = -1;
};

/// Of the headings, with `years` the position of the births' column: found where that heading names a year, and
/// others name a month and maybe a day, each alone or beside a word of birth or a small word.
std::optional<SBioImportBirthParts> BioImportBirthPartHeadings(const QStringList& headings, qsizetype years);
/// The same of a column set by its labels, where those columns are left out beside its Date of Birth column: the
/// import reads them into the dates of birth.
std::optional<SBioImportBirthParts> BioImportBirthParts(const CBioImportCols& cols);
/// The Columns page's note on those columns; empty where there are none.
QString BioImportBirthPartsNote(const CBioImportCols& cols, const QStringList& headers);
