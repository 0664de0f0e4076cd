#include "tableimport/columns/headerwords.h"
#include "foundation/textfiles/csvcell.h"

#include "breeding/terminology.h"
#include "tableimport/columns/importcols.h"

#include <QRegularExpression>
#include <QStringList>

#include <span>

namespace {

const QStringList kIdWords = {"ID", "NO", "NUM", "KEY"};

// The words that registries and herd programs write in their headings beside those of the header tests, each list
// matched as whole words of a heading. A phrase of two words stands for the two words one after the other.

/// Of the animals' own IDs, or beside a parent's word of the parents' IDs, as in "Tag No", "Visual ID" or "Dam Tag".
const QStringList kRegistryIdWords = {"ID",       "NO",       "NUM",       "KEY",       "TAG",          "EID",
                                      "VID",      "REG",      "REGN",      "REGNO",     "REGISTRATION", "NUMBER",
                                      "RING",     "CHIP",     "MICROCHIP", "EAR NOTCH", "NOTCH",        "HERD BOOK",
                                      "HERDBOOK", "STUDBOOK", "STUD BOOK", "ANIMAL",    "TATTOO"};
/// Of the date of birth.
const QStringList kBirthWords = {"BIRTH",  "BORN",   "BIRTHDATE", "BIRTHDAY", "FOALED",  "WHELPED",
                                 "LAMBED", "KIDDED", "CALVED",    "FARROWED", "HATCHED", "BIRTH DATE"};
/// Of the animals' names where another heading holds NAME too, as "Call Name" or "Kennel Name" do.
const QStringList kRegisteredNameWords = {"REGISTERED NAME", "REG NAME", "REGISTRATION NAME"};

QString Term(EBioTerm term)
{
    return BioTerm(term, EBioTermFlag::UpperCase);
}

bool IsOneOf(const QString& header, const QStringList& words)
{
    return words.contains(header);
}

bool ContainsOneOf(const QString& header, const QStringList& words)
{
    return std::ranges::any_of(words, [&](const QString& word) { return header.contains(word); });
}

/// The words of a heading, of letters and digits, as "SIRE_REG.NO" holds SIRE, REG and NO.
QStringList WordsOf(const QString& header)
{
    static const QRegularExpression kNotLettersOrDigits("[^\\p{L}\\p{N}]+");
    return header.split(kNotLettersOrDigits, Qt::SkipEmptyParts);
}

/// The words hold one of the phrases, each of one or two words, as whole words one after the other.
bool HoldsOneOf(const QStringList& words, const QStringList& phrases)
{
    return std::ranges::any_of(phrases, [&words](const QString& phrase) {
        const QStringList wanted = phrase.split(u' ');
        for (qsizetype i = 0; i + wanted.size() <= words.size(); ++i) {
            if (words.mid(i, wanted.size()) == wanted)
                return true;
        }
        return false;
    });
}

std::span<const QStringView> OwnWords(EBioTerm parent)
{
    return parent == EBioTerm::Sire ? std::span(kBioImportSireWords) : std::span(kBioImportDamWords);
}

QStringList Listed(std::span<const QStringView> words)
{
    QStringList list;
    for (const QStringView word : words)
        list << word.toString();
    return list;
}

/// The parent's words and the terminology's own, without a final S.
QStringList ParentsWords(EBioTerm parent)
{
    return Listed(OwnWords(parent)) << Term(parent);
}

/// The word is the parent's word, or the same with a final S.
bool IsFormOf(QStringView word, QStringView parentWord, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    return !parentWord.isEmpty() &&
           (word.compare(parentWord, cs) == 0 ||
            (word.size() == parentWord.size() + 1 && word.startsWith(parentWord, cs) && word.endsWith(u'S')));
}

/// Both parents' words, each also with a final S, as the whole words of a heading hold them.
QStringList BothParentsWords()
{
    return BioImportParentWords(EBioTerm::Sire) + BioImportParentWords(EBioTerm::Dam);
}

/// As the header test has it: one of the parent's words or letters alone, or one of the parent's own words (not the
/// terminology's) anywhere beside a qualifier; or a parent's word beside an ID word of registries as whole words
/// ("Sire Tag").
bool IsParent(const QString& header, EBioTerm parent, const QStringList& letters, const QStringList& qualifiers,
              bool registryIds)
{
    if (IsOneOf(header, letters) || IsOneOf(header, ParentsWords(parent)) ||
        (ContainsOneOf(header, qualifiers) && ContainsOneOf(header, Listed(OwnWords(parent)))))
        return true;
    if (!registryIds)
        return false;
    const QStringList words = WordsOf(header);
    return HoldsOneOf(words, BioImportParentWords(parent)) && HoldsOneOf(words, kRegistryIdWords);
}

bool IsSire(const QString& header, const QStringList& qualifiers, bool registryIds)
{
    return IsParent(header, EBioTerm::Sire, {"S", "F"}, qualifiers, registryIds);
}

bool IsDam(const QString& header, const QStringList& qualifiers, bool registryIds)
{
    return IsParent(header, EBioTerm::Dam, {"D", "M"}, qualifiers, registryIds);
}

} // namespace

QStringList BioImportParentWords(EBioTerm parent)
{
    QStringList words;
    for (const QString& word : ParentsWords(parent))
        words << word << word + u'S';
    return words;
}

bool BioImportIsParentWord(QStringView word)
{
    const auto isForm = [word](QStringView parentWord) { return IsFormOf(word, parentWord); };
    // The terminology's word as the user wrote it, in any case, since cells are read by the thousand.
    const auto isTerm = [word](EBioTerm parent) {
        return IsFormOf(word, CBioTerminologySettings::Instance().Word(parent), Qt::CaseInsensitive);
    };
    return std::ranges::any_of(kBioImportSireWords, isForm) || std::ranges::any_of(kBioImportDamWords, isForm) ||
           isTerm(EBioTerm::Sire) || isTerm(EBioTerm::Dam);
}

bool BioImportHeaderIsAnimalId(const QString& header)
{
    const QString animal = Term(EBioTerm::Animal);
    return IsOneOf(header, kIdWords) || IsOneOf(header, {"IDSELF", "SELFID", "ANIMAL ID", animal + " ID"});
}

bool BioImportHeaderIsAnimalName(const QString& header)
{
    const QString animal = Term(EBioTerm::Animal);
    return IsOneOf(header, {"NAME", "SELF", animal, "NAME OF " + animal, animal + " NAME", "ANIMAL NAME"});
}

bool BioImportHeaderHoldsSireWord(const QString& header)
{
    return ContainsOneOf(header, ParentsWords(EBioTerm::Sire));
}

bool BioImportHeaderHoldsDamWord(const QString& header)
{
    return ContainsOneOf(header, ParentsWords(EBioTerm::Dam));
}

bool BioImportHeadingNamesAGrandparent(const QString& header)
{
    return BioImportHeaderHoldsSireWord(header) && BioImportHeaderHoldsDamWord(header);
}

bool BioImportHeaderHoldsName(const QString& header)
{
    static const QRegularExpression kNotLetters("[^\\p{L}]+");
    const QStringList words = header.split(kNotLetters, Qt::SkipEmptyParts);
    return words.contains("NAME") && std::ranges::none_of(words, BioImportIsParentWord);
}

bool BioImportHeaderIsSireId(const QString& header)
{
    return IsSire(header, kIdWords, false);
}

bool BioImportHeaderIsSireName(const QString& header)
{
    return IsSire(header, {"NAME"}, false);
}

bool BioImportHeaderIsDamId(const QString& header)
{
    return IsDam(header, kIdWords, false);
}

bool BioImportHeaderIsDamName(const QString& header)
{
    return IsDam(header, {"NAME"}, false);
}

bool BioImportHeaderIsSireByRegistryWords(const QString& header)
{
    return IsSire(header, kIdWords, true);
}

bool BioImportHeaderIsDamByRegistryWords(const QString& header)
{
    return IsDam(header, kIdWords, true);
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
        return upper.contains("NAME") && (BioImportHeaderIsSireName(upper) || BioImportHeaderIsDamName(upper));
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
    const QStringList words = WordsOf(header);
    return HoldsOneOf(words, kRegistryIdWords) && !words.contains("NAME") && !HoldsOneOf(words, BothParentsWords());
}

bool BioImportHeaderIsRegisteredName(const QString& header)
{
    const QStringList words = WordsOf(header);
    return HoldsOneOf(words, kRegisteredNameWords) && !HoldsOneOf(words, BothParentsWords());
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
    return IsOneOf(header, {"SEX", "GENDER", Term(EBioTerm::Sex)});
}

bool BioImportHeaderIsBirthDate(const QString& header)
{
    if (IsOneOf(header, {"DOB", "DATE OF BIRTH", "BORN", "BIRTH", "YEAR", Term(EBioTerm::DateOfBirth)}) ||
        (header.contains("DATE") && ContainsOneOf(header, {"BIRTH", "BORN"})))
        return true;
    // "Foaled", "Whelp Date" is none, "Date Lambed".
    const QStringList words = WordsOf(header);
    return HoldsOneOf(words, kBirthWords) && (words.size() == 1 || words.contains("DATE"));
}

bool BioImportHeaderIsDeathDate(const QString& header)
{
    return IsOneOf(header, {"DOD", "DATE OF DEATH", "DIED", "DEATH", Term(EBioTerm::DateOfDeath)}) ||
           (header.contains("DATE") && ContainsOneOf(header, {"DEATH", "DIED"}));
}

bool BioImportHeaderIsIgnore(const QString& header)
{
    return IsOneOf(header, {"UNUSED", "IGNORE", "VOID"});
}

bool BioImportHeaderIsTitle(const QString& header)
{
    return header == Term(EBioTerm::Title) || header.contains("TITLE");
}

bool BioImportHeaderIsNameSuffix(const QString& header)
{
    return IsOneOf(header, {"SUFFIX", "NAME SUFFIX", Term(EBioTerm::NameSuffix)});
}

bool BioImportHeaderIsInbreeding(const QString& header)
{
    return header == Term(EBioTerm::Inbreeding);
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

bool BioImportHeadersNameTheColumns(const QStringList& headers, const CBioImportHoldsNames& holdsNames)
{
    // A single letter, such as S, D, M or F, is as likely a code of the sexes as the heading of a parent.
    const auto namesAColumn = [](const QString& header) {
        return CmnCSVCellText(header).size() > 1 && BioImportHeadingIsPartOfAPedigree(header);
    };
    return BioImportHeadersNameTheAnimals(headers, holdsNames) || std::ranges::any_of(headers, namesAColumn);
}

bool BioImportHeadingsFindTheParents(const QStringList& headings)
{
    QList<qsizetype> sires, dams;
    const std::pair<bool, bool> byRegistryWords = BioImportParentsByRegistryWords(headings);
    for (qsizetype i = 0; i < headings.size(); ++i) {
        const auto [sire, dam] = NamesSireOrDam(CmnCSVCellText(headings[i]).toUpper(), byRegistryWords);
        if (sire)
            sires << i;
        if (dam)
            dams << i;
    }
    // Two columns, as the deduction gives each heading one kind: a cell such as "Desiree Noble of Amsterdam" alone
    // finds neither.
    return !sires.isEmpty() && !dams.isEmpty() && !(sires.size() == 1 && sires == dams);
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

/// By its whole words, or as the single letter S or D; a heading of a grandparent is none.
bool HeadsAParent(const QString& upper)
{
    if (BioImportHeadingNamesAGrandparent(upper))
        return false;
    return upper == "S" || upper == "D" || HoldsOneOf(WordsOf(upper), BothParentsWords());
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
