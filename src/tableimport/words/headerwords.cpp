#include "tableimport/words/headerwords.h"
#include "foundation/textfiles/csvcell.h"

#include "breeding/terminology.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/words/vocabulary.h"

#include <QStringList>

#include <array>

namespace {

using enum EBioImportConcept;

std::shared_ptr<const CBioImportHeading> Of(const QString& header)
{
    return BioImportHeadingOf(header);
}

} // namespace

bool BioImportIsParentWord(QStringView word)
{
    return BioImportIsWordOf(word, Sire) || BioImportIsWordOf(word, Dam);
}

bool BioImportHeaderIsAnimalId(const QString& header)
{
    return Of(header)->IsAnimalId();
}

bool BioImportHeaderIsAnimalName(const QString& header)
{
    return Of(header)->IsAnimalName();
}

bool BioImportHeaderHoldsSireWord(const QString& header)
{
    return Of(header)->HoldsParentWord(Sire);
}

bool BioImportHeaderHoldsDamWord(const QString& header)
{
    return Of(header)->HoldsParentWord(Dam);
}

bool BioImportHeadingNamesAGrandparent(const QString& header)
{
    return Of(header)->NamesAGrandparent();
}

bool BioImportHeaderHoldsName(const QString& header)
{
    return Of(header)->HoldsName();
}

bool BioImportHeaderIsSireId(const QString& header)
{
    return Of(header)->IsParent(Sire, Id);
}

bool BioImportHeaderIsSireName(const QString& header)
{
    return Of(header)->IsParent(Sire, Name);
}

bool BioImportHeaderIsDamId(const QString& header)
{
    return Of(header)->IsParent(Dam, Id);
}

bool BioImportHeaderIsDamName(const QString& header)
{
    return Of(header)->IsParent(Dam, Name);
}

bool BioImportHeaderIsSireByRegistryWords(const QString& header)
{
    const std::shared_ptr<const CBioImportHeading> heading = Of(header);
    return heading->IsParent(Sire, Id) || heading->IsParentByRegistryWords(Sire);
}

bool BioImportHeaderIsDamByRegistryWords(const QString& header)
{
    const std::shared_ptr<const CBioImportHeading> heading = Of(header);
    return heading->IsParent(Dam, Id) || heading->IsParentByRegistryWords(Dam);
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

constexpr EBioImportConcept kParents[] = {Sire, Dam};

/// What a heading says of the sire and of the dam by the deduction's tests, asked of its classification once.
struct SParentWords
{
    bool grandparent = false;
    bool parentsName = false;       ///< A parent's name such as "Sire Name", beside which the cells find the IDs.
    std::array<bool, 2> own{};      ///< It passes the parent's own ID or name test.
    std::array<bool, 2> registry{}; ///< It passes the parent's ID test, or holds its word beside a registry's ID word.
};

SParentWords ParentWordsOf(const QString& header)
{
    const std::shared_ptr<const CBioImportHeading> heading = BioImportHeadingOf(CmnCSVCellText(header).toUpper());
    SParentWords words{.grandparent = heading->NamesAGrandparent(),
                       .parentsName =
                           heading->Holds(Name) && (heading->IsParent(Sire, Name) || heading->IsParent(Dam, Name))};
    for (std::size_t i = 0; i < std::size(kParents); ++i) {
        const EBioImportConcept parent = kParents[i];
        words.own[i] = heading->IsParent(parent, Id) || heading->IsParent(parent, Name);
        words.registry[i] = heading->IsParent(parent, Id) || heading->IsParentByRegistryWords(parent);
    }
    return words;
}

QList<SParentWords> ParentWordsOf(const QStringList& headers)
{
    QList<SParentWords> words;
    words.reserve(headers.size());
    for (const QString& header : headers)
        words << ParentWordsOf(header);
    return words;
}

std::pair<bool, bool> ByRegistryWords(const QList<SParentWords>& headings)
{
    if (std::ranges::any_of(headings, &SParentWords::parentsName))
        return {false, false};
    // Some heading passes the parent's own tests, as the deduction takes them: no grandparent's.
    const auto passes = [&headings](std::size_t parent) {
        return std::ranges::any_of(
            headings, [parent](const SParentWords& words) { return words.own[parent] && !words.grandparent; });
    };
    return {!passes(0), !passes(1)};
}

/// Where the registries' words head the sires' and the dams' IDs as given: whether the heading heads the sires'
/// column and whether the dams'.
std::pair<bool, bool> NamesSireOrDam(const SParentWords& words, std::pair<bool, bool> byRegistryWords)
{
    if (words.grandparent)
        return {false, false};
    const auto [sires, dams] = byRegistryWords;
    return {words.own[0] || (sires && words.registry[0]), words.own[1] || (dams && words.registry[1])};
}

bool NamesAParent(const SParentWords& words, std::pair<bool, bool> byRegistryWords)
{
    const auto [sire, dam] = NamesSireOrDam(words, byRegistryWords);
    return sire || dam;
}

} // namespace

std::pair<bool, bool> BioImportParentsByRegistryWords(const QStringList& headers)
{
    return ByRegistryWords(ParentWordsOf(headers));
}

bool BioImportHeadingNamesAParent(const QStringList& headers, qsizetype position)
{
    return NamesAParent(ParentWordsOf(headers.value(position)), BioImportParentsByRegistryWords(headers));
}

QList<qsizetype> BioImportHeadingsThatNameAParent(const QStringList& headers)
{
    const QList<SParentWords> words = ParentWordsOf(headers);
    const std::pair<bool, bool> byRegistryWords = ByRegistryWords(words);
    QList<qsizetype> positions;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (NamesAParent(words[i], byRegistryWords))
            positions << i;
    }
    return positions;
}

bool BioImportHeaderHoldsAnIdWord(const QString& header)
{
    return Of(header)->HoldsAnIdWord();
}

bool BioImportHeaderIsRegisteredName(const QString& header)
{
    return Of(header)->IsRegisteredName();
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
    return Of(header)->IsSex();
}

bool BioImportHeaderIsBirthDate(const QString& header)
{
    return Of(header)->IsBirthDate();
}

bool BioImportHeaderIsDeathDate(const QString& header)
{
    return Of(header)->IsDeathDate();
}

bool BioImportHeaderIsIgnore(const QString& header)
{
    return Of(header)->IsIgnore();
}

bool BioImportHeaderIsTitle(const QString& header)
{
    return Of(header)->IsTitle();
}

bool BioImportHeaderIsNameSuffix(const QString& header)
{
    return Of(header)->IsNameSuffix();
}

bool BioImportHeaderIsInbreeding(const QString& header)
{
    return Of(header)->IsInbreeding();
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
    const QList<SParentWords> words = ParentWordsOf(headings);
    const std::pair<bool, bool> byRegistryWords = ByRegistryWords(words);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const auto [sire, dam] = NamesSireOrDam(words[i], byRegistryWords);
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
    const std::shared_ptr<const CBioImportHeading> heading = Of(upper);
    return !heading->NamesAGrandparent() && (heading->IsParentsOwnLetter() || heading->HoldsParentAsWord());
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
