#include "tableimport/wizard/headingcharset.h"

#include "foundation/textfiles/codecs.h"
#include "foundation/textfiles/textencoding.h"
#include "tableimport/words/vocabulary.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr char kWestern[] = "windows-1252";
/// The sets of the other scripts, each against the Western one: the eight-bit ones, and the East Asian ones, whose
/// herds named in kanji or hanzi alone give the detector too few characters to name their set.
constexpr std::pair<const char*, const char*> kOthers[] = {{"windows-1250", "Central European"},
                                                           {"windows-1251", "Cyrillic"},
                                                           {"windows-1253", "Greek"},
                                                           {"windows-1254", "Turkish"},
                                                           {"windows-1257", "Baltic"},
                                                           {"Shift_JIS", "Japanese"},
                                                           {"EUC-JP", "Japanese"},
                                                           {"GB18030", "Chinese"},
                                                           {"Big5", "Chinese"},
                                                           {"windows-949", "Korean"}};

/// The cells of the first line that hold characters beyond ASCII and, so read, are headings that the vocabulary names.
int NamedHeadings(QByteArrayView line, const char* charset)
{
    const QTextCodec* codec = CmnTextCodecForEncodingName(charset);
    if (!codec)
        return 0;
    static const QRegularExpression kSeparators("[;,\t|]");
    int named = 0;
    for (const QString& cell : codec->toUnicode(line.data(), int(line.size())).split(kSeparators)) {
        const bool beyondAscii = std::ranges::any_of(cell, [](QChar c) { return c.unicode() >= 0x80; });
        if (beyondAscii && BioImportHeadingOf(cell)->NamesSomething())
            ++named;
    }
    return named;
}

} // namespace

std::optional<SCmnLettersCharset> BioImportCharsetOfTheHeadings(QByteArrayView bytes)
{
    QByteArrayView line = bytes.first(std::max<qsizetype>(bytes.indexOf('\n'), 0));
    if (line.isEmpty() || std::ranges::none_of(line, [](char c) { return uchar(c) >= 0x80; }))
        return std::nullopt;
    const int western = NamedHeadings(line, kWestern);
    int most = western;
    QList<SCmnLettersCharset> chosen;
    for (const auto& [charset, script] : kOthers) {
        const int named = NamedHeadings(line, charset);
        if (named > most)
            chosen.clear();
        if (named >= most && named > western)
            chosen << SCmnLettersCharset{QString::fromLatin1(charset), QString::fromLatin1(script)};
        most = std::max(most, named);
    }
    // Where two sets read as many words, the headings do not tell them apart.
    if (chosen.size() != 1)
        return {};
    return chosen.first();
}
