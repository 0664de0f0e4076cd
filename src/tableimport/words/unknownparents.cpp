#include "tableimport/words/unknownparents.h"
#include "foundation/textfiles/csvcell.h"

#include "tableimport/words/headerwords.h"
#include "tableimport/words/vocabulary.h"

#include <QStringList>

#include <algorithm>

namespace {

/// What a spreadsheet writes in a cell whose formula failed, in upper case.
constexpr QStringView kSpreadsheetErrors[] = {u"#REF!", u"#N/A",   u"#VALUE!", u"#NAME?", u"#DIV/0!",
                                              u"#NUM!", u"#NULL!", u"#SPILL!", u"#CALC!", u"#N/A!"};

/// A studbook numbers its marks of several possible sires, as MULT1 and MULT2: a word of letters for unknown, of three
/// letters at least, and a number of one or two digits.
bool IsNumberedUnknownWord(QStringView word)
{
    qsizetype digits = 0;
    while (digits < word.size() && word[word.size() - 1 - digits].isDigit())
        ++digits;
    const QStringView letters = word.first(word.size() - digits);
    return digits > 0 && digits <= 2 && letters.size() >= 3 &&
           std::ranges::all_of(letters, [](QChar c) { return c.isLetter(); }) &&
           BioImportCellIs(letters, EBioImportConcept::Unknown);
}

bool IsUnknownWord(QStringView word)
{
    // A herd book writes 0 with as many zeros as its numbers have digits.
    return BioImportCellIs(word, EBioImportConcept::Unknown) || BioImportIsSpreadsheetError(word) ||
           IsNumberedUnknownWord(word) ||
           (!word.isEmpty() && std::ranges::all_of(word, [](QChar c) { return c == u'0'; }));
}

bool IsParentWord(const QString& word)
{
    return BioImportIsWordOf(word, EBioImportConcept::Parent) || BioImportIsParentWord(word);
}

/// "Sire:" and "(unknown)" are written as "Sire" and "unknown".
QString Bare(const QString& word)
{
    QString bare = word;
    while (bare.size() > 1 && (bare.endsWith(u':') || bare.endsWith(u')') || bare.endsWith(u',')))
        bare.chop(1);
    while (bare.size() > 1 && bare.startsWith(u'('))
        bare.remove(0, 1);
    return bare;
}

} // namespace

bool BioImportIsSpreadsheetError(QStringView cell)
{
    return cell.startsWith(u'#') && std::ranges::any_of(kSpreadsheetErrors, [cell](QStringView error) {
               return cell.compare(error, Qt::CaseInsensitive) == 0;
           });
}

bool BioImportSaysParentIsUnknown(QStringView cell)
{
    const QString upper = CmnCSVCellView(cell).toString().toUpper();
    if (upper.isEmpty())
        return false;
    if (IsUnknownWord(upper))
        return true;
    QStringList words = upper.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return IsUnknownWord(Bare(upper));
    for (QString& word : words)
        word = Bare(word);
    // The parent's word first or last, and what stands beside it says unknown.
    for (const qsizetype parent : {qsizetype(0), words.size() - 1}) {
        if (!IsParentWord(words[parent]))
            continue;
        QStringList rest = words;
        rest.removeAt(parent);
        if (IsUnknownWord(rest.join(u' ')))
            return true;
    }
    return IsUnknownWord(words.join(u' '));
}
