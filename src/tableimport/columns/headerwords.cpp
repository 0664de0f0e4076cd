#include "tableimport/columns/headerwords.h"

#include "breeding/terminology.h"
#include "tableimport/columns/importcols.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QStringList kIdWords = {"ID", "NO", "NUM", "KEY"};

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

bool IsSire(const QString& header, const QStringList& qualifiers)
{
    return IsOneOf(header, {"SIRE", "S", "FATHER", "F", Term(EBioTerm::Sire)}) ||
           (ContainsOneOf(header, qualifiers) && ContainsOneOf(header, {"SIRE", "FATHER"}));
}

bool IsDam(const QString& header, const QStringList& qualifiers)
{
    return IsOneOf(header, {"DAM", "D", "MOTHER", "M", Term(EBioTerm::Dam)}) ||
           (ContainsOneOf(header, qualifiers) && ContainsOneOf(header, {"DAM", "MOTHER"}));
}

} // namespace

bool BioImportHeaderIsAnimalId(const QString& header)
{
    const QString animal = Term(EBioTerm::Animal);
    return IsOneOf(header, kIdWords) || IsOneOf(header, {"IDSELF", "SELFID", "ANIMAL ID", animal + " ID"});
}

bool BioImportHeaderIsAnimalName(const QString& header)
{
    const QString animal = Term(EBioTerm::Animal);
    return IsOneOf(header, {"NAME", "SELF", animal, "NAME OF " + animal, animal + " NAME", "ANIMAL NAME", "CALL NAME"});
}

bool BioImportHeaderHoldsSireWord(const QString& header)
{
    return ContainsOneOf(header, {"SIRE", "FATHER", Term(EBioTerm::Sire)});
}

bool BioImportHeaderHoldsDamWord(const QString& header)
{
    return ContainsOneOf(header, {"DAM", "MOTHER", Term(EBioTerm::Dam)});
}

bool BioImportHeadingNamesAGrandparent(const QString& header)
{
    return BioImportHeaderHoldsSireWord(header) && BioImportHeaderHoldsDamWord(header);
}

bool BioImportHeaderHoldsName(const QString& header)
{
    static const QRegularExpression kNotLetters("[^\\p{L}]+");
    const QStringList words = header.split(kNotLetters, Qt::SkipEmptyParts);
    const QStringList parents = {"SIRE", "FATHER", "DAM", "MOTHER", Term(EBioTerm::Sire), Term(EBioTerm::Dam)};
    return words.contains("NAME") && std::ranges::none_of(words, [&](const QString& w) { return parents.contains(w); });
}

bool BioImportHeaderIsSireId(const QString& header)
{
    return IsSire(header, kIdWords);
}

bool BioImportHeaderIsSireName(const QString& header)
{
    return IsSire(header, {"NAME"});
}

bool BioImportHeaderIsDamId(const QString& header)
{
    return IsDam(header, kIdWords);
}

bool BioImportHeaderIsDamName(const QString& header)
{
    return IsDam(header, {"NAME"});
}

bool BioImportHeaderIsSex(const QString& header)
{
    return IsOneOf(header, {"SEX", "GENDER", Term(EBioTerm::Sex)});
}

bool BioImportHeaderIsBirthDate(const QString& header)
{
    return IsOneOf(header, {"DOB", "DATE OF BIRTH", "BORN", "BIRTH", "YEAR", Term(EBioTerm::DateOfBirth)}) ||
           (header.contains("DATE") && ContainsOneOf(header, {"BIRTH", "BORN"}));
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
    return std::ranges::any_of(headers, [&](const QString& header) { return test(header.trimmed().toUpper()); });
}

qsizetype BioImportNameHeading(const QStringList& headers, const CBioImportHoldsNames& holdsNames)
{
    const auto first = [&headers](const std::function<bool(const QString&, qsizetype)>& test) {
        for (qsizetype i = 0; i < headers.size(); ++i) {
            if (test(headers[i].trimmed().toUpper(), i))
                return i;
        }
        return qsizetype(-1);
    };
    const qsizetype nameWord = first([](const QString& h, qsizetype) { return BioImportHeaderIsAnimalName(h); });
    return nameWord >= 0 ? nameWord : first([&holdsNames](const QString& h, qsizetype i) {
        return BioImportHeaderHoldsName(h) && holdsNames(i);
    });
}

CBioImportHoldsNames BioImportNamesColumnOf(const CBioImportCols& deduced)
{
    return [&deduced](qsizetype position) {
        const EBioImportColKind kind = deduced.columns.value(position).kind;
        return position < deduced.columns.size() &&
               (kind == EBioImportColKind::AnimalId || kind == EBioImportColKind::Name);
    };
}

bool BioImportHeadersNameTheColumns(const QStringList& headers, const CBioImportHoldsNames& holdsNames)
{
    return BioImportAnyHeaderIs(headers, BioImportHeaderIsAnimalId) || BioImportNameHeading(headers, holdsNames) >= 0;
}

bool BioImportHeadingsFindTheParents(const QStringList& headings)
{
    QList<qsizetype> sires, dams;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        const QString heading = headings[i].trimmed().toUpper();
        if (BioImportHeadingNamesAGrandparent(heading))
            continue;
        if (BioImportHeaderIsSireId(heading) || BioImportHeaderIsSireName(heading))
            sires << i;
        if (BioImportHeaderIsDamId(heading) || BioImportHeaderIsDamName(heading))
            dams << i;
    }
    // Two columns, as the deduction gives each heading one kind: a cell such as "Desiree Noble of Amsterdam" alone
    // finds neither.
    return !sires.isEmpty() && !dams.isEmpty() && !(sires.size() == 1 && sires == dams);
}
