#pragma once
// The columns of the days and the months beside the years of birth, where a table writes its births in three.

#include "tableimport/decide/record/columns.h"
#include "tableimport/words/vocabulary.h"

#include <functional>
#include <optional>

/// Where a table writes its dates of birth in three columns, Day, Month and Year, or in two, Month and Year: the
/// positions of the columns of the days and of the months beside that of the years of birth.
struct SBioImportBirthParts
{
    qsizetype day = -1; ///< -1 where the table writes no days.
    qsizetype month = -1;
};

/// Whether the cells of the column at a position are of the part, a Day, a Month or a Year.
using FBioImportCellsOfPart = std::function<bool(qsizetype position, EBioImportConcept part)>;

/// Of the headings, with `years` the position of the births' column: found where that heading names a year, and
/// others name a month and maybe a day, each alone or beside a word of birth or a small word. A heading that names its
/// part only where the cells show it, as "DD", "MM" and "YYYY" do, names it where `cellsShow` finds its cells of the
/// part and the columns stand side by side; without `cellsShow`, the columns are known to be those parts already.
std::optional<SBioImportBirthParts> BioImportBirthPartHeadings(const QStringList& headings, qsizetype years,
                                                               const FBioImportCellsOfPart& cellsShow = nullptr);
/// A cell of a part: the day (1 to 31), the month (1 to 12, or by its name) or the year (four digits); 0 for an empty
/// cell and -1 for one that is none of them.
int BioImportBirthPartNumber(const QString& text, EBioImportConcept part);
/// Some heading names a month, alone or beside a word of birth ("Month", "Birth Month"), or by a date format's letters
/// ("MM"), whatever its cells.
bool BioImportHeadingsNameAMonth(const QStringList& headings);
/// The heading is a year's word or a date format's letters for the year, and nothing else: "Year", "Jahr", "YYYY".
bool BioImportHeadingNamesAYearAlone(const QString& heading);
/// Nearly every row, nine in ten, holds at the position a year of four digits, as BioImportAnimalDate takes a year.
bool BioImportYearsInNearlyEveryRow(const QList<QStringList>& rows, qsizetype position);
/// Nearly every filled cell of the rows at the position, and at least one, is of the part.
bool BioImportCellsAreOfPart(const QList<QStringList>& rows, qsizetype position, EBioImportConcept part);
/// The same of a column set by its labels, where those columns are left out beside its Date of Birth column: the
/// import reads them into the dates of birth.
std::optional<SBioImportBirthParts> BioImportBirthParts(const CBioImportCols& cols);
/// The Columns page's note on those columns; empty where there are none.
QString BioImportBirthPartsNote(const CBioImportCols& cols, const QStringList& headers);
/// Where no column gives the births, and columns kept as fields are headed as the parts of dates in three columns by
/// the letters of a date format or the like, why they give none; empty otherwise.
QString BioImportBirthPartsNotTakenNote(const CBioImportCols& cols, const QStringList& headers);
