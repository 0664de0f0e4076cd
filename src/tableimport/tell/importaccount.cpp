#include "tableimport/tell/importaccount.h"

#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "tableimport/words/headerwords.h"

#include <optional>
#include <ranges>

namespace {

/// What a look's cells are, and why a column of them was not taken. Where another column gives what the look would,
/// its kind `takenBy`, or where the column's heading says that its cells are rightly a field (`rightlyAField`),
/// nothing is lost, and nothing is told.
struct SLookText
{
    EBioImportFieldLook look;
    std::optional<EBioImportColKind> takenBy;
    bool (*rightlyAField)(const QString& heading);
    const char* cells;
    const char* notTaken;
    /// Where the heading names a parent, but not as the sire's or the dam's column, as "Dam's Dam" does.
    const char* notTakenBeside = nullptr;
};

bool NoHeading(const QString&)
{
    return false;
}

constexpr SLookText kLookTexts[] = {
    {EBioImportFieldLook::Dates, EBioImportColKind::DateOfBirth, NoHeading, "dates",
     "its heading names no birth, so it gives no births"},
    {EBioImportFieldLook::SexWords, EBioImportColKind::Sex, NoHeading, "sex words",
     "its heading names no sex, so it gives no sexes"},
    // A grandparent's column names rows that the pedigree reaches through the parents.
    {EBioImportFieldLook::RowIds, std::nullopt, BioImportFieldNamesAGrandparent, "IDs of rows",
     "its heading names no sire or dam, so the rows that it names are no parents",
     "its heading names another relative than the sire or the dam, so the rows that it names are no parents"},
    // These two tell some cells of a column, %1 of its %2 filled cells, the first being %3.
    {EBioImportFieldLook::MissingWords, std::nullopt, NoHeading, "",
     "'%3', which databases and statistics packages write for a missing value, stands in %1 of its %2 filled cells "
     "and stays that text"},
    {EBioImportFieldLook::GrandparentsWithoutRows, std::nullopt, NoHeading, "",
     "its heading names a grandparent, which gives no parent to the sires and dams without rows, and %1 of the "
     "animals that it names are in no row or parent's cell, such as '%3', so no animal was made for them"},
};

const SLookText& TextOf(EBioImportFieldLook look)
{
    return *std::ranges::find(kLookTexts, look, &SLookText::look);
}

/// The columns of a kind, by what they became.
struct SBecame
{
    QStringList columns;
    QString as;
};

QString Became(const SBecame& became)
{
    return BioImportListed(became.columns) + ' ' + became.as;
}

} // namespace

QString BioImportColumnsAccount(const CBioImportCols& cols, const QStringList& headers)
{
    QStringList pedigree;
    SBecame fields{{}, "kept as fields"};
    SBecame leftOut{{}, "left out"};
    const qsizetype columns = headers.isEmpty() ? cols.columns.size() : std::min(cols.columns.size(), headers.size());
    const auto ticks = cols.SexTicks();
    for (qsizetype position = 0; position < columns; ++position) {
        const QString name = BioImportQuotedColumnName(headers, position);
        if (ticks && position == ticks->first) {
            pedigree << CmnFill("%1 and %2 as the %3, by their ticks", name,
                                BioImportQuotedColumnName(headers, ticks->second),
                                BioImportColKindText(EBioImportColKind::Sex));
        }
        if (ticks && (position == ticks->first || position == ticks->second))
            continue;
        switch (const EBioImportColKind kind = cols.columns[position].kind) {
        case EBioImportColKind::UserField: fields.columns << name; break;
        case EBioImportColKind::Ignore: leftOut.columns << name; break;
        default: pedigree << CmnFill("%1 as the %2", name, BioImportColKindText(kind)); break;
        }
    }
    if (fields.columns.size() == 1)
        fields.as = "kept as a field";
    QStringList parts{BioImportListed(pedigree)};
    for (const SBecame& became : {fields, leftOut}) {
        if (!became.columns.isEmpty())
            parts << Became(became);
    }
    return "The columns were read as: " + parts.join("; ") + '.';
}

QStringList BioImportFieldLookTexts(const QList<SBioImportFieldLook>& looks, const CBioImportCols& cols,
                                    const QStringList& headers)
{
    QStringList texts;
    for (const SBioImportFieldLook& look : looks) {
        const SLookText& text = TextOf(look.look);
        if ((text.takenBy && cols.Find(*text.takenBy)) || text.rightlyAField(headers.value(look.position)))
            continue;
        const QString heading = headers.value(look.position);
        const bool namesAParent = BioImportHeaderHoldsSireWord(heading) || BioImportHeaderHoldsDamWord(heading);
        const char* why = text.notTakenBeside && namesAParent ? text.notTakenBeside : text.notTaken;
        const QString column = BioImportQuotedColumnName(headers, look.position);
        const QString cells = CmnThousandsText64(look.cells);
        const QString filled = CmnThousandsText64(look.filled);
        if (!*text.cells)
            texts << CmnFill("%1 stays a field: ", column) + CmnFill(why, cells, filled, look.example) + '.';
        else
            texts << CmnFill("%1 stays a field, though %2 of its %3 filled cells are %4: %5.", column, cells, filled,
                             text.cells, why);
    }
    return texts;
}
