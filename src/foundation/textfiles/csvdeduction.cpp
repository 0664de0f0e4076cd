#include "foundation/textfiles/csvformat.h"

#include "foundation/textfiles/csvrecordreader.h"

#include <QMap>

#include <algorithm>

namespace {

/// Fewer fields than this say too little about a format.
constexpr qsizetype kTellingFields = 3;

/// Unprocessed fields by the line on which their record begins.
using CRawRecords = QMap<int, QStringList>;

int Vote(qsizetype inFavour, qsizetype against)
{
    return (inFavour > against) - (inFavour < against);
}

bool MayBeOtherSeparator(QChar character)
{
    return !character.isLetterOrNumber() && !character.isSpace() && character != u'"' && character != u'\'' &&
           character != u',';
}

/// The characters of the first record that could separate its fields.
QList<QChar> OtherSeparatorCandidates(const CCmnCSVFormat& format, const QStringList& lines)
{
    const auto first = std::ranges::find_if(lines, [&](const QString& line) { return !format.IsComment(line); });
    QList<QChar> candidates;
    for (const QChar character : first == lines.end() ? QString() : *first) {
        if (MayBeOtherSeparator(character) && !candidates.contains(character))
            candidates << character;
    }
    return candidates;
}

/// The separator stands between two digits everywhere, as in dates and decimal numbers.
bool JoinsDigits(const QStringList& fields)
{
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QString& before = fields[i - 1];
        const QString& after = fields[i];
        if (before.isEmpty() || after.isEmpty() || !before.back().isDigit() || !after.front().isDigit())
            return false;
    }
    return true;
}

/// How many times the separator stands, outside the quotes, in the first record and in all but at most one in ten of
/// the records, and at least once in each; 0 when the records do not show that.
qsizetype ProvenSeparatorCount(CCmnCSVFormat format, QChar separator, QChar quote, const QStringList& lines)
{
    format.separator = separator;
    format.quote = quote;
    qsizetype records = 0;
    qsizetype alike = 0;
    qsizetype count = 0;
    bool joinsOnlyDigits = true;
    for (CCmnCSVRecordReader reader(format, lines); reader.HasMore();) {
        const QStringList fields = reader.ReadRawRecord();
        if (fields.size() == 1 && fields.first().isEmpty())
            continue;
        if (fields.size() < 2)
            return 0;
        if (records++ == 0)
            count = fields.size() - 1;
        alike += fields.size() - 1 == count;
        joinsOnlyDigits = joinsOnlyDigits && JoinsDigits(fields);
    }
    constexpr qsizetype kOneIn = 10;
    const bool proven = records >= 2 && alike * kOneIn >= records * (kOneIn - 1) && !joinsOnlyDigits;
    return proven ? count : 0;
}

/// For lines that gave neither TAB nor comma a vote: the one character that they prove to be the separator, with
/// either quote. Where two are proven, the one that stands more often; nothing on a tie.
std::optional<QChar> OtherSeparator(const CCmnCSVFormat& format, const QStringList& lines)
{
    std::optional<QChar> best;
    qsizetype bestCount = 0;
    for (const QChar candidate : OtherSeparatorCandidates(format, lines)) {
        const qsizetype count = std::max(ProvenSeparatorCount(format, candidate, u'"', lines),
                                         ProvenSeparatorCount(format, candidate, u'\'', lines));
        if (count > 0 && count == bestCount)
            best.reset();
        else if (count > bestCount)
            best = candidate;
        bestCount = std::max(bestCount, count);
    }
    return best;
}

QChar DeduceSeparator(const CCmnCSVFormat& format, const QStringList& lines)
{
    int votesForTab = 0;
    bool voted = false;
    for (const QString& line : lines) {
        const qsizetype tabs = line.count(u'\t');
        const qsizetype commas = line.count(u',');
        if (!format.IsComment(line) && std::max(tabs, commas) + 1 >= kTellingFields) {
            votesForTab += Vote(tabs, commas);
            voted = voted || tabs != commas;
        }
    }
    if (!voted)
        return OtherSeparator(format, lines).value_or(u',');
    return votesForTab > 0 ? u'\t' : u',';
}

CRawRecords TellingRecords(CCmnCSVFormat format, QChar quote, const QStringList& lines)
{
    format.quote = quote;
    format.backslashEscapes = true; // this finds the ends of fields with doubled quotes as well
    CRawRecords result;
    for (CCmnCSVRecordReader records(format, lines); records.HasMore();) {
        if (const QStringList fields = records.ReadRawRecord(); fields.size() >= kTellingFields)
            result.insert(records.LineNumber(), fields);
    }
    return result;
}

qsizetype CountEnclosed(const QStringList& fields, QChar quote)
{
    return std::count_if(fields.begin(), fields.end(), [&](const QString& field) {
        // Apostrophes on different lines are far more likely to belong to names ('t Hart, Jones') than to be quotes.
        const bool apostrophesOfNames = quote == u'\'' && field.contains(u'\n');
        return field.size() >= 2 && field.startsWith(quote) && field.endsWith(quote) && !apostrophesOfNames;
    });
}

QChar DeduceQuote(const CCmnCSVFormat& format, const QStringList& lines)
{
    const CRawRecords bySingle = TellingRecords(format, u'\'', lines);
    const CRawRecords byDouble = TellingRecords(format, u'"', lines);
    int votesForDouble = 0;
    for (int line = 1; line <= lines.size(); ++line)
        votesForDouble += Vote(CountEnclosed(byDouble.value(line), u'"'), CountEnclosed(bySingle.value(line), u'\''));
    if (votesForDouble == 0)
        return {};
    return votesForDouble > 0 ? u'"' : u'\'';
}

bool UsesBackslashEscapes(const CCmnCSVFormat& format, const QStringList& lines)
{
    const QString backslashed = u'\\' + QString(format.quote);
    const QString doubled(2, format.quote);
    qsizetype lead = 0;
    for (const QStringList& fields : TellingRecords(format, format.quote, lines)) {
        for (const QString& field : fields) {
            const QString inner = field.mid(1, field.size() - 2);
            lead += inner.count(backslashed) - inner.count(doubled);
        }
    }
    return lead >= 0;
}

bool LooksLikeHeader(const QStringList& fields)
{
    const auto isWord = [](const QString& field) { return field.front().isLetter() && !field.contains(u' '); };
    return !fields.contains(QString()) && std::count_if(fields.begin(), fields.end(), isWord) >= fields.size() / 2;
}

void DeduceHeader(CCmnCSVFormat& format, const QStringList& lines)
{
    for (CCmnCSVRecordReader records(format, lines); records.HasMore();) {
        if (const QStringList fields = records.ReadRecord(); !fields.isEmpty()) {
            format.header = LooksLikeHeader(fields);
            return;
        }
    }
}

} // namespace

void CmnCSVDeduceFormat(CCmnCSVFormat& format, const QStringList& lines, QChar comment)
{
    format.comment = comment;
    format.separator = DeduceSeparator(format, lines);
    format.quote = DeduceQuote(format, lines);
    if (!format.quote.isNull())
        format.backslashEscapes = UsesBackslashEscapes(format, lines);
    DeduceHeader(format, lines);
    format.stripSpaces = true;
}
