#include "tableimport/words/birthparts.h"
#include "foundation/textfiles/csvcell.h"

#include "foundation/text/fill.h"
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

qsizetype FirstNaming(const QStringList& headings, EBioImportConcept part)
{
    for (qsizetype i = 0; i < headings.size(); ++i) {
        if (NamesThePart(CmnCSVCellText(headings[i]), part))
            return i;
    }
    return -1;
}

} // namespace

std::optional<SBioImportBirthParts> BioImportBirthPartHeadings(const QStringList& headings, qsizetype years)
{
    if (years < 0 || years >= headings.size() || !BioImportHeadingOf(CmnCSVCellText(headings[years]))->Holds(Year))
        return std::nullopt;
    const SBioImportBirthParts parts{FirstNaming(headings, Day), FirstNaming(headings, Month)};
    return parts.month >= 0 ? std::optional(parts) : std::nullopt;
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
