#include "tableimport/words/titlewords.h"

#include <QString>

#include <algorithm>
#include <array>

namespace {

/// A champion's title, in upper case and without its dots.
constexpr std::array<QStringView, 12> kTitles = {u"CH",   u"GCH",   u"GCHB", u"GCHS", u"GCHG", u"GCHP",
                                                 u"GRCH", u"INTCH", u"CIB",  u"FTCH", u"SHCH", u"DUALCH"};
/// Words that stand before a title and make another of it, as "Int." before "Ch.".
constexpr std::array<QStringView, 10> kBeforeTitles = {u"INT", u"INTL", u"DUAL", u"GR",  u"GRAND",
                                                       u"FT",  u"SH",   u"AM",   u"CAN", u"MULTI"};

QString Bare(QStringView word)
{
    QString bare = word.toString().toUpper();
    bare.remove(u'.');
    return bare;
}

bool IsOneOf(const QString& word, auto const& words)
{
    return std::ranges::find(words, QStringView(word)) != words.end();
}

/// The length of the title that the words from `from` on begin with, in words; 0 for none.
qsizetype TitleWords(const QList<QStringView>& words, qsizetype from)
{
    qsizetype at = from;
    while (at < words.size() && IsOneOf(Bare(words[at]), kBeforeTitles))
        ++at;
    return at < words.size() && IsOneOf(Bare(words[at]), kTitles) ? at + 1 - from : 0;
}

} // namespace

QStringView BioImportWithoutLeadingTitles(QStringView cell)
{
    const QStringView text = cell.trimmed();
    const QList<QStringView> words = text.split(u' ', Qt::SkipEmptyParts);
    qsizetype titles = 0;
    while (const qsizetype more = TitleWords(words, titles))
        titles += more;
    if (titles == 0 || titles >= words.size())
        return {};
    const qsizetype start = words[titles].data() - text.data();
    return text.sliced(start);
}
