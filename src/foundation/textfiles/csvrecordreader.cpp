#include "foundation/textfiles/csvrecordreader.h"

#include "foundation/textfiles/textfile.h"

#include <utility>

namespace {

/// The quote that ends the search for the end of a quoted field.
struct SQuoteStop
{
    enum EKind {
        None,    ///< the line ended first
        Closing, ///< only blanks lie between it and the separator or the end of the line
        Opening, ///< it starts a later field, so the one in hand was never closed
        Stray,
    };
    EKind kind;
    qsizetype position;
};

bool EndsField(const CCmnCSVFormat& format, QStringView rest)
{
    for (const QChar character : rest) {
        if (character == format.separator)
            return true;
        if (!character.isSpace())
            return false;
    }
    return true;
}

/// Two quotes in a row are passed in either style: they can never close a field.
SQuoteStop FindUnescapedQuote(const CCmnCSVFormat& format, QStringView line, qsizetype from)
{
    for (qsizetype i = from; i < line.size(); ++i) {
        if (line[i] == format.quote) {
            if (EndsField(format, line.mid(i + 1)))
                return {SQuoteStop::Closing, i};
            if (line[i + 1] != format.quote)
                return {i > 0 && line[i - 1] == format.separator ? SQuoteStop::Opening : SQuoteStop::Stray, i};
            ++i;
        } else if (format.backslashEscapes && line[i] == u'\\' && i + 1 < line.size()) {
            if (line[i + 1] == format.quote || line[i + 1] == u'\\')
                ++i;
        }
    }
    return {SQuoteStop::None, line.size()};
}

/// Halves each run of backslashes that stands before a quote, the closing one included. Other backslashes are text.
QString RemoveBackslashEscapes(QStringView inner, QChar quote)
{
    QString text;
    text.reserve(inner.size());
    qsizetype backslashes = 0;
    for (const QChar character : inner) {
        if (character == quote)
            text.chop((backslashes + 1) / 2);
        text += character;
        backslashes = character == u'\\' ? backslashes + 1 : 0;
    }
    text.chop(backslashes / 2);
    return text;
}

void Unquote(const CCmnCSVFormat& format, QString& field)
{
    if (field.size() < 2 || !field.contains(format.quote))
        return;
    const bool enclosed = field.startsWith(format.quote) && field.endsWith(format.quote);
    if (enclosed)
        field = field.mid(1, field.size() - 2);

    if (enclosed && format.backslashEscapes && field.contains(u'\\'))
        field = RemoveBackslashEscapes(field, format.quote);
    else if (field.contains(format.quote))
        field.replace(QString(format.backslashEscapes ? QChar(u'\\') : format.quote) + format.quote, format.quote);
}

} // namespace

CCmnCSVRecordReader::CCmnCSVRecordReader(const CCmnCSVFormat& format, CCmnTextFileReader& reader)
    : m_format(format), m_reader(&reader)
{}

CCmnCSVRecordReader::CCmnCSVRecordReader(const CCmnCSVFormat& format, const QStringList& lines)
    : m_format(format), m_linesAhead(lines)
{}

bool CCmnCSVRecordReader::HasMore()
{
    return HasLineAhead(0);
}

QStringList CCmnCSVRecordReader::ReadRecord()
{
    QStringList fields = ReadRawRecord();
    for (QString& field : fields) {
        if (!m_format.quote.isNull())
            Unquote(m_format, field);
        if (m_format.stripSpaces)
            field = std::move(field).trimmed();
    }
    return fields;
}

QStringList CCmnCSVRecordReader::ReadRawRecord()
{
    if (!HasMore())
        return {};
    TakeLine();
    m_recordLine = m_linesTaken;
    if (m_format.IsComment(m_line))
        return {};

    QStringList fields;
    fields.reserve(m_line.count(m_format.separator) + 1);
    while (m_position <= m_line.size())
        fields += TakeField();
    return fields;
}

bool CCmnCSVRecordReader::HasLineAhead(qsizetype index)
{
    while (index >= m_linesAhead.size() && m_reader && m_reader->HasMore())
        m_linesAhead += m_reader->ReadLine();
    return index < m_linesAhead.size();
}

void CCmnCSVRecordReader::TakeLine()
{
    m_line = m_linesAhead.takeFirst();
    m_position = 0;
    ++m_linesTaken;
}

QString CCmnCSVRecordReader::TakeField()
{
    if (m_format.quote.isNull() || m_position == m_line.size() || m_line.at(m_position) != m_format.quote)
        return TakeUpToSeparator(m_position);

    const SQuoteStop stop = FindUnescapedQuote(m_format, m_line, m_position + 1);
    if (stop.kind == SQuoteStop::Closing || stop.kind == SQuoteStop::Stray)
        return TakeUpToSeparator(stop.position + 1);
    if (const auto field = stop.kind == SQuoteStop::None ? TakeMultilineField() : std::nullopt)
        return *field;
    return TakeUpToSeparator(m_position);
}

QString CCmnCSVRecordReader::TakeUpToSeparator(qsizetype searchFrom)
{
    const qsizetype found = m_line.indexOf(m_format.separator, searchFrom);
    const qsizetype end = found < 0 ? m_line.size() : found;
    const qsizetype start = std::exchange(m_position, end + 1);
    return m_line.mid(start, end - start);
}

/// Takes nothing unless the next quote in the lines ahead closes the field.
std::optional<QString> CCmnCSVRecordReader::TakeMultilineField()
{
    SQuoteStop stop{SQuoteStop::None, 0};
    qsizetype lineCount = 0;
    while (stop.kind == SQuoteStop::None && HasLineAhead(lineCount))
        stop = FindUnescapedQuote(m_format, m_linesAhead.at(lineCount++), 0);
    if (stop.kind != SQuoteStop::Closing)
        return {};

    QString field;
    for (; lineCount > 0; --lineCount) {
        field += m_line.mid(m_position) + u'\n';
        TakeLine();
    }
    return field + TakeUpToSeparator(stop.position + 1);
}
