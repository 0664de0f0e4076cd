#include "tableimport/words/birthparts.h"
#include "foundation/textfiles/csvcell.h"

#include "foundation/dates/datetext.h"
#include "foundation/dates/monthnames.h"
#include "foundation/text/fill.h"
#include "tableimport/words/dateformat.h"
#include "tableimport/words/vocabulary.h"

namespace {

using enum EBioImportConcept;

/// The heading names the part, with nothing besides but a word of birth or a small word: "Day", "Birth Month",
/// "Jour de naissance", never "Day Old Weight".
bool NamesThePart(const QString& heading, EBioImportConcept part)
{
    const auto classified = BioImportHeadingOf(heading);
    const auto isPartOrBirth = [part](const QString& word) {
        const auto classified = BioImportHeadingOf(word);
        return classified->Is(part) || classified->Is(Birth) || classified->Is(BirthDate) || classified->Is(SmallWord);
    };
    return classified->Holds(part) && std::ranges::all_of(classified->Words(), isPartOrBirth);
}

/// The first heading that names the part, or that names it where the cells show it and they do; with whether that
/// heading is of the latter.
std::pair<qsizetype, bool> FirstNaming(const QStringList& headings, EBioImportConcept part,
                                       const FBioImportCellsOfPart& cellsShow)
{
    for (qsizetype i = 0; i < headings.size(); ++i) {
        const QString heading = CmnCSVCellText(headings[i]);
        if (NamesThePart(heading, part))
            return {i, false};
        if (BioImportHeadingOf(heading)->NamesWhereCellsShow(part) && (!cellsShow || cellsShow(i, part)))
            return {i, true};
    }
    return {-1, false};
}

/// The positions of the years, the months and maybe the days make a run of neighbouring columns.
bool SideBySide(qsizetype years, const SBioImportBirthParts& parts)
{
    QList<qsizetype> positions{years, parts.month};
    if (parts.day >= 0)
        positions << parts.day;
    const auto [first, last] = std::ranges::minmax(positions);
    return last - first + 1 == positions.size();
}

} // namespace

std::optional<SBioImportBirthParts> BioImportBirthPartHeadings(const QStringList& headings, qsizetype years,
                                                               const FBioImportCellsOfPart& cellsShow)
{
    if (years < 0 || years >= headings.size())
        return std::nullopt;
    const auto yearsHeading = BioImportHeadingOf(CmnCSVCellText(headings[years]));
    const bool yearsShown = !yearsHeading->Holds(Year);
    if (yearsShown && !(yearsHeading->NamesWhereCellsShow(Year) && (!cellsShow || cellsShow(years, Year))))
        return std::nullopt;
    const auto [day, dayShown] = FirstNaming(headings, Day, cellsShow);
    const auto [month, monthShown] = FirstNaming(headings, Month, cellsShow);
    const SBioImportBirthParts parts{day, month};
    if (parts.month < 0 || ((yearsShown || dayShown || monthShown) && !SideBySide(years, parts)))
        return std::nullopt;
    return parts;
}

int BioImportBirthPartNumber(const QString& text, EBioImportConcept part)
{
    constexpr qsizetype kYearDigits = 4;
    constexpr int kMonths = 12;
    constexpr int kDays = 31;
    if (text.isEmpty())
        return 0;
    bool converts = false;
    const int number = text.toInt(&converts);
    if (part == Year)
        return converts && text.size() == kYearDigits && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); })
                   ? number
                   : -1;
    if (converts)
        return number >= 1 && number <= (part == Month ? kMonths : kDays) ? number : -1;
    const int named = part == Month ? CmnGregorianMonthFromName(text.toUpper(), false, false) : 0;
    return named > 0 ? named : -1;
}

bool BioImportHeadingsNameAMonth(const QStringList& headings)
{
    return FirstNaming(headings, Month, nullptr).first >= 0;
}

bool BioImportHeadingNamesAYearAlone(const QString& heading)
{
    const auto classified = BioImportHeadingOf(CmnCSVCellText(heading));
    return classified->Is(Year) || classified->NamesWhereCellsShow(Year);
}

bool BioImportYearsInNearlyEveryRow(const QList<QStringList>& rows, qsizetype position)
{
    constexpr qsizetype kYearsPerRow = 9; // in tenths
    static const CCmnDatePattern kYears("yyyy");
    const auto years = std::ranges::count_if(rows, [position](const QStringList& row) {
        const QString cell = CmnCSVCellText(row.value(position)).trimmed();
        return BioImportBirthPartNumber(cell, Year) > 0 && !BioImportAnimalDate(kYears, cell).IsEmpty();
    });
    return !rows.isEmpty() && kYearsPerRow * rows.size() <= 10 * years;
}

bool BioImportCellsAreOfPart(const QList<QStringList>& rows, qsizetype position, EBioImportConcept part)
{
    // One cell in twenty may be a slip, which the import then tells as not converted.
    constexpr qsizetype kCellsPerSlip = 20;
    qsizetype filled = 0;
    qsizetype others = 0;
    for (const QStringList& row : rows) {
        const int number = BioImportBirthPartNumber(CmnCSVCellText(row.value(position)).trimmed(), part);
        filled += number != 0 ? 1 : 0;
        others += number < 0 ? 1 : 0;
    }
    return filled > others && others * kCellsPerSlip <= filled;
}

std::optional<SBioImportBirthParts> BioImportBirthParts(const CBioImportCols& cols)
{
    QStringList labels;
    for (const CBioImportCols::CElt& column : cols.columns)
        labels << (column.kind == EBioImportColKind::Ignore || column.kind == EBioImportColKind::DateOfBirth
                       ? column.label
                       : QString());
    return BioImportBirthPartHeadings(labels, cols.Position(EBioImportColKind::DateOfBirth));
}

QString BioImportBirthPartsNote(const CBioImportCols& cols, const QStringList& headers)
{
    const std::optional<SBioImportBirthParts> parts = BioImportBirthParts(cols);
    if (!parts)
        return {};
    const QString years = BioImportQuotedColumnName(headers, cols.Position(EBioImportColKind::DateOfBirth));
    const QString month = BioImportQuotedColumnName(headers, parts->month);
    if (parts->day < 0)
        return CmnFill("The column %1 gives the months of the births whose years %2 gives, and is read with it.", month,
                       years);
    return CmnFill("The columns %1 and %2 give the days and the months of the births whose years %3 gives, and are "
                   "read with it.",
                   BioImportQuotedColumnName(headers, parts->day), month, years);
}

QString BioImportBirthPartsNotTakenNote(const CBioImportCols& cols, const QStringList& headers)
{
    if (cols.Find(EBioImportColKind::DateOfBirth))
        return {};
    QStringList labels;
    qsizetype years = -1;
    for (const CBioImportCols::CElt& column : cols.columns) {
        const bool field = column.kind == EBioImportColKind::UserField;
        if (field && years < 0 && BioImportHeadingOf(column.label)->NamesWhereCellsShow(Year))
            years = labels.size();
        labels << (field ? column.label : QString());
    }
    // Told also where they do not stand side by side.
    const qsizetype month = FirstNaming(labels, Month, nullptr).first;
    if (years < 0 || month < 0)
        return {};
    const qsizetype day = FirstNaming(labels, Day, nullptr).first;
    QStringList named;
    for (const qsizetype position : {day, month, years}) {
        if (position >= 0)
            named << BioImportQuotedColumnName(headers, position);
    }
    return CmnFill("%1 stay fields: their headings may name %2 of births, but their cells do not read as such side by "
                   "side, so they give no births.",
                   BioImportListed(named),
                   day >= 0 ? "the days, the months and the years" : "the months and the years");
}
