#include "tableimport/columns/headerwords.h"
#include "foundation/textfiles/csvcell.h"

#include "breeding/terminology.h"
#include "tableimport/columns/importcols.h"
#include "tableimport/columns/vocabulary.h"

#include <QStringList>

namespace {

using enum EBioImportConcept;

CBioImportHeading Of(const QString& header)
{
    return *BioImportHeadingOf(header);
}

} // namespace

bool BioImportIsParentWord(QStringView word)
{
    return BioImportIsWordOf(word, Sire) || BioImportIsWordOf(word, Dam);
}

bool BioImportHeaderIsAnimalId(const QString& header)
{
    return Of(header).IsAnimalId();
}

bool BioImportHeaderIsAnimalName(const QString& header)
{
    return Of(header).IsAnimalName();
}

bool BioImportHeaderHoldsSireWord(const QString& header)
{
    return Of(header).HoldsParentWord(Sire);
}

bool BioImportHeaderHoldsDamWord(const QString& header)
{
    return Of(header).HoldsParentWord(Dam);
}

bool BioImportHeadingNamesAGrandparent(const QString& header)
{
    return Of(header).NamesAGrandparent();
}

bool BioImportHeaderHoldsName(const QString& header)
{
    return Of(header).HoldsName();
}

bool BioImportHeaderIsSireId(const QString& header)
{
    return Of(header).IsParent(Sire, Id);
}

bool BioImportHeaderIsSireName(const QString& header)
{
    return Of(header).IsParent(Sire, Name);
}

bool BioImportHeaderIsDamId(const QString& header)
{
    return Of(header).IsParent(Dam, Id);
}

bool BioImportHeaderIsDamName(const QString& header)
{
    return Of(header).IsParent(Dam, Name);
}

bool BioImportHeaderIsSireByRegistryWords(const QString& header)
{
    const CBioImportHeading heading = Of(header);
    return heading.IsParent(Sire, Id) || heading.IsParentByRegistryWords(Sire);
}

bool BioImportHeaderIsDamByRegistryWords(const QString& header)
{
    const CBioImportHeading heading = Of(header);
    return heading.IsParent(Dam, Id) || heading.IsParentByRegistryWords(Dam);
}

bool BioImportHeaderNamesTheSire(const QString& header)
{
    return BioImportHeaderIsSireByRegistryWords(header) || BioImportHeaderIsSireName(header);
}

bool BioImportHeaderNamesTheDam(const QString& header)
{
    return BioImportHeaderIsDamByRegistryWords(header) || BioImportHeaderIsDamName(header);
}

namespace {

/// Some heading passes the parent's own tests, as the deduction takes them: no grandparent's.
bool AnyHeadingPasses(const QStringList& headers, bool (*idTest)(const QString&), bool (*nameTest)(const QString&))
{
    return std::ranges::any_of(headers, [&](const QString& header) {
        const QString upper = CmnCSVCellText(header).toUpper();
        return (idTest(upper) || nameTest(upper)) && !BioImportHeadingNamesAGrandparent(upper);
    });
}

/// A heading such as "Sire Name", beside which the parents' IDs are found by the cells ("Sire Reg", "Dam Reg").
bool AnyHeadingHoldsAParentsName(const QStringList& headers)
{
    return std::ranges::any_of(headers, [](const QString& header) {
        const QString upper = CmnCSVCellText(header).toUpper();
        return BioImportHeadingOf(upper)->Holds(Name) &&
               (BioImportHeaderIsSireName(upper) || BioImportHeaderIsDamName(upper));
    });
}

} // namespace

std::pair<bool, bool> BioImportParentsByRegistryWords(const QStringList& headers)
{
    if (AnyHeadingHoldsAParentsName(headers))
        return {false, false};
    return {!AnyHeadingPasses(headers, BioImportHeaderIsSireId, BioImportHeaderIsSireName),
            !AnyHeadingPasses(headers, BioImportHeaderIsDamId, BioImportHeaderIsDamName)};
}

namespace {

/// Of a heading trimmed and in upper case, where the registries' words head the sires' and the dams' IDs as given:
/// whether it heads the sires' column and whether the dams'.
std::pair<bool, bool> NamesSireOrDam(const QString& upper, std::pair<bool, bool> byRegistryWords)
{
    if (BioImportHeadingNamesAGrandparent(upper))
        return {false, false};
    const auto [sires, dams] = byRegistryWords;
    return {BioImportHeaderIsSireId(upper) || BioImportHeaderIsSireName(upper) ||
                (sires && BioImportHeaderIsSireByRegistryWords(upper)),
            BioImportHeaderIsDamId(upper) || BioImportHeaderIsDamName(upper) ||
                (dams && BioImportHeaderIsDamByRegistryWords(upper))};
}

bool NamesAParent(const QString& upper, std::pair<bool, bool> byRegistryWords)
{
    const auto [sire, dam] = NamesSireOrDam(upper, byRegistryWords);
    return sire || dam;
}

} // namespace

bool BioImportHeadingNamesAParent(const QStringList& headers, qsizetype position)
{
    return NamesAParent(CmnCSVCellText(headers.value(position)).toUpper(), BioImportParentsByRegistryWords(headers));
}

QList<qsizetype> BioImportHeadingsThatNameAParent(const QStringList& headers)
{
    const std::pair<bool, bool> byRegistryWords = BioImportParentsByRegistryWords(headers);
    QList<qsizetype> positions;
    for (qsizetype i = 0; i < headers.size(); ++i) {
        if (NamesAParent(CmnCSVCellText(headers[i]).toUpper(), byRegistryWords))
            positions << i;
    }
    return positions;
}

bool BioImportHeaderHoldsAnIdWord(const QString& header)
{
    return Of(header).HoldsAnIdWord();
}

bool BioImportHeaderIsRegisteredName(const QString& header)
{
    return Of(header).IsRegisteredName();
}

bool BioImportHeadingIsPartOfAPedigree(const QString& header)
{
    const QString upper = CmnCSVCellText(header).toUpper();
    if (BioImportHeadingNamesAGrandparent(upper))
        return false;
    return BioImportHeaderIsAnimalId(upper) || BioImportHeaderHoldsAnIdWord(upper) ||
           BioImportHeaderIsAnimalName(upper) || BioImportHeaderNamesTheSire(upper) ||
           BioImportHeaderNamesTheDam(upper);
}

bool BioImportHeaderIsSex(const QString& header)
{
    return Of(header).IsSex();
}

bool BioImportHeaderIsBirthDate(const QString& header)
{
    return Of(header).IsBirthDate();
}

bool BioImportHeaderIsDeathDate(const QString& header)
{
    return Of(header).IsDeathDate();
}

bool BioImportHeaderIsIgnore(const QString& header)
{
    return Of(header).IsIgnore();
}

bool BioImportHeaderIsTitle(const QString& header)
{
    return Of(header).IsTitle();
}

bool BioImportHeaderIsNameSuffix(const QString& header)
{
    return Of(header).IsNameSuffix();
}

bool BioImportHeaderIsInbreeding(const QString& header)
{
    return Of(header).IsInbreeding();
}

bool BioImportAnyHeaderIs(const QStringList& headers, bool (*test)(const QString&))
{
    return std::ranges::any_of(headers, [&](const QString& header) { return test(CmnCSVCellText(header).toUpper()); });
}

qsizetype BioImportNameHeading(const QStringList& headers, const CBioImportHoldsNames& holdsNames)
{
    const auto first = [&headers](const std::function<bool(const QString&, qsizetype)>& test) {
        for (qsizetype i = 0; i < headers.size(); ++i) {
            if (test(CmnCSVCellText(headers[i]).toUpper(), i))
                return i;
        }
        return qsizetype(-1);
    };
    if (const qsizetype nameWord = first([](const QString& h, qsizetype) { return BioImportHeaderIsAnimalName(h); });
        nameWord >= 0)
        return nameWord;
    if (const qsizetype registered =
            first([](const QString& h, qsizetype) { return BioImportHeaderIsRegisteredName(h); });
        registered >= 0)
        return registered;
    return first([&holdsNames](const QString& h, qsizetype i) { return BioImportHeaderHoldsName(h) && holdsNames(i); });
}

CBioImportHoldsNames BioImportNamesColumnOf(const CBioImportCols& deduced)
{
    return [&deduced](qsizetype position) {
        const EBioImportColKind kind = deduced.columns.value(position).kind;
        return position < deduced.columns.size() &&
               (kind == EBioImportColKind::AnimalId || kind == EBioImportColKind::Name);
    };
}

bool BioImportHeadersNameTheAnimals(const QStringList& headers, const CBioImportHoldsNames& holdsNames)
{
    return BioImportAnyHeaderIs(headers, BioImportHeaderIsAnimalId) || BioImportNameHeading(headers, holdsNames) >= 0;
}

SBioImportParentHeadings BioImportParentHeadings(const QStringList& headings)
{
    SBioImportParentHeadings parents;
    const std::pair<bool, bool> byRegistryWords = BioImportParentsByRegistryWords(headings);
    for (qsizetype i = 0; i < headings.size(); ++i) {
        const auto [sire, dam] = NamesSireOrDam(CmnCSVCellText(headings[i]).toUpper(), byRegistryWords);
        if (sire)
            parents.sires << i;
        if (dam)
            parents.dams << i;
    }
    return parents;
}

bool SBioImportParentHeadings::FindTheParents() const
{
    // Two columns, as the deduction gives each heading one kind: a cell such as "Desiree Noble of Amsterdam" alone
    // finds neither.
    return !sires.isEmpty() && !dams.isEmpty() && !(sires.size() == 1 && sires == dams);
}

bool BioImportHeadingsFindTheParents(const QStringList& headings)
{
    return BioImportParentHeadings(headings).FindTheParents();
}

namespace {

/// A cell as a heading is written: some letters, and no digit, unlike IDs, dates and numbers.
bool IsShapedAsHeading(const QString& upper)
{
    return std::ranges::any_of(upper, [](QChar c) { return c.isLetter(); }) &&
           std::ranges::none_of(upper, [](QChar c) { return c.isDigit(); });
}

bool HeadsTheIdsOrNames(const QString& upper)
{
    return BioImportHeaderIsAnimalId(upper) || BioImportHeaderHoldsAnIdWord(upper) ||
           BioImportHeaderIsAnimalName(upper) || BioImportHeaderIsRegisteredName(upper);
}

/// By its whole words, or as a parent's single letter that is no sex's, as S and D are; a heading of a grandparent is
/// none.
bool HeadsAParent(const QString& upper)
{
    const CBioImportHeading heading = Of(upper);
    return !heading.NamesAGrandparent() && (heading.IsParentsOwnLetter() || heading.HoldsParentAsWord());
}

} // namespace

bool BioImportLineHoldsHeadings(const QStringList& record)
{
    bool idsOrNames = false;
    bool parent = false;
    for (const QString& cell : record) {
        const QString upper = CmnCSVCellText(cell).toUpper();
        if (!IsShapedAsHeading(upper))
            continue;
        if (HeadsTheIdsOrNames(upper))
            idsOrNames = true;
        else if (HeadsAParent(upper))
            parent = true;
    }
    return idsOrNames && parent;
}
