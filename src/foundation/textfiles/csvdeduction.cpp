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

QChar DeduceSeparator(const CCmnCSVFormat& format, const QStringList& lines)
{
    int votesForTab = 0;
    for (const QString& line : lines) {
        const qsizetype tabs = line.count(u'\t');
        const qsizetype commas = line.count(u',');
        if (!format.IsComment(line) && std::max(tabs, commas) + 1 >= kTellingFields)
            votesForTab += Vote(tabs, commas);
    }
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
