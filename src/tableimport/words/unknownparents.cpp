#include "tableimport/words/unknownparents.h"
#include "foundation/textfiles/csvcell.h"

#include "tableimport/words/headerwords.h"
#include "tableimport/words/vocabulary.h"

#include <QStringList>

#include <algorithm>

namespace {

bool IsUnknownWord(QStringView word)
{
    // A herd book writes 0 with as many zeros as its numbers have digits.
    return BioImportCellIs(word, EBioImportConcept::Unknown) ||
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
