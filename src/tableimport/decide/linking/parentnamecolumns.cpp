#include "tableimport/decide/linking/parentnamecolumns.h"

#include "tableimport/words/headerwords.h"
#include "tableimport/words/vocabulary.h"

namespace {

using enum EBioImportColKind;
using CElt = CBioImportCols::CElt;

struct SParentWords
{
    EBioImportColKind namesKind;
    bool (*isName)(const QString&);
    bool (*isId)(const QString&);
};

SParentWords WordsOf(EBioImportColKind idKind)
{
    return idKind == SireId ? SParentWords{SireName, BioImportHeaderIsSireName, BioImportHeaderIsSireId}
                            : SParentWords{DamName, BioImportHeaderIsDamName, BioImportHeaderIsDamId};
}

bool HeadedAsNames(const SParentWords& words, const QString& upper)
{
    return words.isName(upper) && !words.isId(upper) && !BioImportHeadingNamesAGrandparent(upper);
}

qsizetype PositionOf(const QList<CElt>& columns, EBioImportColKind kind)
{
    const auto found = std::ranges::find(columns, kind, &CElt::kind);
    return found != columns.cend() ? found - columns.cbegin() : -1;
}

} // namespace

qsizetype BioImportParentNamesByHeading(const QList<CElt>& columns, const BioImportHeadingAt& heading,
                                        EBioImportColKind idKind, EBioImportNamesHeading userField)
{
    const SParentWords words = WordsOf(idKind);
    if (const qsizetype names = PositionOf(columns, words.namesKind); names >= 0)
        return names;
    if (const qsizetype ids = PositionOf(columns, idKind); ids >= 0 && HeadedAsNames(words, heading(ids).toUpper()))
        return ids;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].kind != UserField)
            continue;
        const QString written = heading(i);
        if (HeadedAsNames(words, written.toUpper()) &&
            (userField == EBioImportNamesHeading::HoldsTheName || BioImportHeadingOf(written)->NamesOnlyAParentsName()))
            return i;
    }
    return -1;
}

void BioImportMarkParentNames(CBioImportCols& cols)
{
    const auto label = [&cols](qsizetype i) { return cols.columns[i].label.trimmed(); };
    for (CElt& column : cols.columns)
        column.parentsName = Ignore;
    for (const EBioImportColKind idKind : {SireId, DamId}) {
        // "Sire Owner Name" names somebody else.
        const qsizetype names =
            BioImportParentNamesByHeading(cols.columns, label, idKind, EBioImportNamesHeading::IsTheNameAlone);
        if (names >= 0 && cols.columns[names].kind == UserField && cols.Position(idKind) >= 0)
            cols.columns[names].parentsName = WordsOf(idKind).namesKind;
    }
}

qsizetype BioImportParentNamesBesideIds(const CBioImportCols& cols, EBioImportColKind idKind)
{
    const EBioImportColKind namesKind = WordsOf(idKind).namesKind;
    if (const qsizetype names = cols.Position(namesKind); names >= 0)
        return names;
    const auto marked = std::ranges::find(cols.columns, namesKind, &CElt::parentsName);
    return marked != cols.columns.cend() ? marked - cols.columns.cbegin() : -1;
}
