#include "foundation/textfiles/csvrecordreader.h"
#include "foundation/textfiles/csvcell.h"

#include "foundation/textfiles/textfile.h"

#include <QRegularExpression>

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
    /// The first backslash and quote before it that could close the field, or -1. It closes the field when nothing
    /// else does, as where a file that doubles its quotes ends a field with a backslash.
    qsizetype escapedClosing = -1;
};

bool IsBlank(const CCmnCSVFormat& format, QChar character)
{
    return CmnCSVIsSpace(character) && character != format.separator;
}

/// Where spaces are stripped, a field whose first character other than a blank is the quote begins at that quote.
qsizetype FieldStart(const CCmnCSVFormat& format, QStringView line, qsizetype position)
{
    if (!format.stripSpaces)
        return position;
    qsizetype start = position;
    while (start < line.size() && IsBlank(format, line[start]))
        ++start;
    return start < line.size() && line[start] == format.quote ? start : position;
}

/// The quote at `position` begins a field after the first of its line.
bool OpensLaterField(const CCmnCSVFormat& format, QStringView line, qsizetype position)
{
    qsizetype before = position - 1;
    while (format.stripSpaces && before >= 0 && IsBlank(format, line[before]))
        --before;
    return before >= 0 && line[before] == format.separator;
}

bool EndsField(const CCmnCSVFormat& format, QStringView rest)
{
    for (const QChar character : rest) {
        if (character == format.separator)
            return true;
        if (!CmnCSVIsSpace(character))
            return false;
    }
    return true;
}

/// Two quotes in a row are passed in either style: they can never close a field.
SQuoteStop FindUnescapedQuote(const CCmnCSVFormat& format, QStringView line, qsizetype from)
{
    qsizetype escapedClosing = -1;
    for (qsizetype i = from; i < line.size(); ++i) {
        if (line[i] == format.quote) {
            if (EndsField(format, line.mid(i + 1)))
                return {SQuoteStop::Closing, i};
            if (line[i + 1] != format.quote) {
                const bool opens = OpensLaterField(format, line, i);
                return {opens ? SQuoteStop::Opening : SQuoteStop::Stray, i, escapedClosing};
            }
            ++i;
        } else if (format.backslashEscapes && line[i] == u'\\' && i + 1 < line.size()) {
            const bool escapesQuote = line[i + 1] == format.quote;
            if (escapesQuote && escapedClosing < 0 && EndsField(format, line.mid(i + 2)))
                escapedClosing = i + 1;
            if (escapesQuote || line[i + 1] == u'\\')
                ++i;
        }
    }
    return {SQuoteStop::None, line.size(), escapedClosing};
}

/// Two quotes in a row stand for one in either style, so that a file that doubles its quotes is read right even where
/// its sample showed none. With backslash escapes, a run of backslashes before a quote is halved, and an odd one out
/// escapes the quote; so is a run at the end, which stood before the closing quote.
QString Unescape(QStringView inner, QChar quote, bool backslashEscapes)
{
    // As most quoted cells are: nothing escaped.
    if (!inner.contains(quote) && !(backslashEscapes && inner.contains(u'\\')))
        return inner.toString();
    QString text;
    text.reserve(inner.size());
    qsizetype backslashes = 0;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar character = inner[i];
        if (character == quote) {
            const bool escapedByBackslash = backslashEscapes && backslashes % 2 == 1;
            if (backslashEscapes)
                text.chop((backslashes + 1) / 2);
            if (!escapedByBackslash && i + 1 < inner.size() && inner[i + 1] == quote)
                ++i;
        }
        text += character;
        backslashes = character == u'\\' ? backslashes + 1 : 0;
    }
    if (backslashEscapes)
        text.chop(backslashes / 2);
    return text;
}

bool IsEnclosed(const QString& field, QChar quote)
{
    return field.size() >= 2 && field.startsWith(quote) && field.endsWith(quote);
}

void Unquote(const CCmnCSVFormat& format, QString& field)
{
    if (field.size() < 2 || !field.contains(format.quote))
        return;
    if (IsEnclosed(field, format.quote))
        field = Unescape(QStringView(field).sliced(1, field.size() - 2), format.quote, format.backslashEscapes);
    else
        field.replace(QString(format.backslashEscapes ? QChar(u'\\') : format.quote) + format.quote, format.quote);
}

/// Without a quote character in the format, a field keeps quotes that it did not need, as "Spot" does.
void UnquoteWhereNeeded(const CCmnCSVFormat& format, QString& field)
{
    if (!field.startsWith(format.quote))
        return;
    const SQuoteStop stop = FindUnescapedQuote(format, field, 1);
    const qsizetype closing = stop.kind == SQuoteStop::Closing ? stop.position : stop.escapedClosing;
    if (closing < 0)
        return;
    const QStringView inner = QStringView(field).sliced(1, closing - 1);
    const bool needed = inner.contains(format.separator) || inner.contains(u'\n') || inner.contains(u'\r') ||
                        inner.contains(format.quote) || (!format.comment.isNull() && inner.startsWith(format.comment));
    if (needed)
        field = Unescape(inner, format.quote, format.backslashEscapes);
}

/// The backslashes that end the text escape the line end after it: their number is odd.
bool EndsInEscape(QStringView text)
{
    qsizetype backslashes = 0;
    while (backslashes < text.size() && text[text.size() - 1 - backslashes] == u'\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

/// The character that a backslash and `escaped` stand for in a database's dump; null where they stand as written.
QChar DatabaseEscaped(QChar escaped)
{
    switch (escaped.unicode()) {
    case u't': return u'\t';
    case u'n': return u'\n';
    case u'r': return u'\r';
    default: return escaped.isLetterOrNumber() ? QChar() : escaped;
    }
}

/// A null string for the dump's null alone: an empty field, and one that the escapes make \N, are not null.
QString DecodeDatabaseEscapes(const QString& field)
{
    if (QStringView(field).trimmed() == kCmnCSVDatabaseNull)
        return {};
    if (field.isNull())
        return QString(0, QChar());
    if (!field.contains(u'\\'))
        return field;
    QString text;
    text.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar escaped = field[i] == u'\\' && i + 1 < field.size() ? DatabaseEscaped(field[i + 1]) : QChar();
        if (escaped.isNull()) {
            text += field[i];
            continue;
        }
        text += escaped;
        ++i;
    }
    return text;
}

/// psql's aligned output marks a line of a cell after which the cell goes on, on the next line, with a "+" at the
/// column's edge, where a cell that itself ends with "+" has a blank. Only after the last cell may blanks follow it.
constexpr QChar kPsqlMarkOfABreak = u'+';
constexpr QChar kPsqlSeparator = u'|';

/// Of a cell's line: the line breaks of the cell before it stay.
QStringView WithoutTrailingBlanks(QStringView text)
{
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

bool GoesOn(QStringView cell, bool last)
{
    return (last ? WithoutTrailingBlanks(cell) : cell).endsWith(kPsqlMarkOfABreak);
}

/// The cell's line without the mark and the blanks that pad it to the column's width.
QStringView WithoutTheMark(QStringView cell)
{
    return WithoutTrailingBlanks(WithoutTrailingBlanks(cell).chopped(1));
}

/// For each cell of the line, whether it goes on on the next line; none where none does.
QList<bool> CellsGoingOn(const QStringList& cells)
{
    QList<bool> goingOn;
    for (qsizetype i = 0; i < cells.size(); ++i)
        goingOn << GoesOn(cells[i], i + 1 == cells.size());
    return goingOn.contains(true) ? goingOn : QList<bool>();
}

/// The next line goes on with the cells that go on, and holds nothing in the others.
bool GoesOnWith(const QStringList& next, const QList<bool>& goingOn)
{
    if (next.size() < 2 || next.size() > goingOn.size())
        return false;
    for (qsizetype i = 0; i < next.size(); ++i) {
        if (!goingOn[i] && !CmnCSVTrimmed(next[i]).isEmpty())
            return false;
    }
    return true;
}

/// The cells of a line up to its first CR outside quotes, and where that CR stands; -1 where there is none. A quote
/// opens a cell only at its start, as the reader reads it.
std::pair<qsizetype, qsizetype> CellsBeforeLoneCR(const CCmnCSVFormat& format, QStringView line)
{
    qsizetype cells = 1;
    bool quoted = false;
    bool atCellStart = true;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar character = line[i];
        if (quoted) {
            if (format.backslashEscapes && character == u'\\')
                ++i;
            else if (character == format.quote && (i + 1 == line.size() || line[i + 1] != format.quote))
                quoted = false;
            else if (character == format.quote)
                ++i;
            continue;
        }
        if (character == u'\r')
            return {cells, i};
        quoted = atCellStart && character == format.quote;
        atCellStart = character == format.separator || (atCellStart && IsBlank(format, character));
        cells += character == format.separator;
    }
    return {cells, -1};
}

} // namespace

CCmnCSVRecordReader::CCmnCSVRecordReader(const CCmnCSVFormat& format, CCmnTextFileReader& reader)
    : CCmnCSVRecordReader(format, [&reader](QString& line) {
          if (!reader.HasMore())
              return false;
          line = reader.ReadLine();
          return true;
      })
{
    m_lineReader = &reader;
}

CCmnCSVRecordReader::CCmnCSVRecordReader(const CCmnCSVFormat& format, const QStringList& lines)
    : CCmnCSVRecordReader(format, [lines, next = qsizetype(0)](QString& line) mutable {
          if (next >= lines.size())
              return false;
          line = lines[next++];
          return true;
      })
{}

CCmnCSVRecordReader::CCmnCSVRecordReader(const CCmnCSVFormat& format, std::function<bool(QString& line)> nextLine)
    : m_format(format), m_quotesWhereNeeded(format.quote.isNull() && !format.databaseEscapes),
      m_nextLine(std::move(nextLine))
{
    if (m_quotesWhereNeeded)
        m_format.quote = u'"';
    if (m_format.databaseEscapes)
        m_format.quote = QChar();
}

bool CCmnCSVRecordReader::HasMore()
{
    return m_error.isEmpty() && (m_restOfLine || HasLineAhead(0));
}

QStringList CCmnCSVRecordReader::ReadRecord()
{
    QStringList fields = ReadRawRecord();
    m_strippedInsideQuotes = false;
    for (QString& field : fields) {
        if (m_format.databaseEscapes) {
            field = DecodeDatabaseEscapes(field);
            if (m_format.stripSpaces)
                field = CmnCSVCellText(std::move(field));
            continue;
        }
        if (m_format.stripSpaces)
            field = CmnCSVTrimmedText(std::move(field)); // blanks after a closing quote leave the field enclosed
        const bool quoted = m_format.stripSpaces && field.startsWith(m_format.quote);
        if (m_quotesWhereNeeded)
            UnquoteWhereNeeded(m_format, field);
        else
            Unquote(m_format, field);
        if (m_format.stripSpaces) {
            const qsizetype size = field.size();
            field = CmnCSVTrimmedText(std::move(field));
            m_strippedInsideQuotes = m_strippedInsideQuotes || (quoted && field.size() != size);
            field = CmnCSVCellText(std::move(field));
        }
    }
    return fields;
}

QStringList CCmnCSVRecordReader::ReadRawRecord()
{
    if (!HasMore())
        return {};
    TakeLine();
    m_recordLine = m_linesTaken;
    m_namedTheSeparator = m_linesTaken == 1 && CmnCSVNamedSeparator(m_line) == m_format.separator;
    m_comment = m_format.IsComment(m_line) && !m_namedTheSeparator ? m_line : QString();
    if (!m_comment.isEmpty() || m_namedTheSeparator)
        return {};
    if (m_format.databaseEscapes)
        JoinEscapedLineEnds();
    else if (m_format.separator != kPsqlSeparator)
        SplitAtLoneRowEnd();

    QStringList fields;
    fields.reserve(m_line.count(m_format.separator) + 1);
    while (m_position <= m_line.size())
        fields += TakeField();
    if (m_format.separator == kPsqlSeparator && !m_format.databaseEscapes)
        JoinCellsThatGoOn(fields);
    if (m_rowCells == 0 && fields.size() > 1)
        m_rowCells = fields.size();
    return m_error.isEmpty() ? fields : QStringList();
}

/// A cell keeps its mark until the line below shows that it goes on; in the last column, where psql writes no blank
/// after a cell, a "+" with nothing below it is the cell's own.
void CCmnCSVRecordReader::JoinCellsThatGoOn(QStringList& fields)
{
    QList<bool> goingOn = CellsGoingOn(fields);
    qint64 characters = m_line.size();
    while (goingOn.contains(true) && HasLineAhead(0)) {
        CCmnLineQueue::SCursor ahead = m_linesAhead.Front();
        const QStringView line = m_linesAhead.Next(ahead);
        const QStringList next = line.toString().split(kPsqlSeparator);
        characters += 1 + line.size();
        if (!GoesOnWith(next, goingOn))
            return;
        if (characters > kCmnMostLineCharacters) {
            EndWithLongRecord();
            return;
        }
        m_linesAhead.TakeFront();
        ++m_linesTaken;
        for (qsizetype i = 0; i < goingOn.size(); ++i) {
            const QString piece = next.value(i);
            const bool ownMark = i + 1 == fields.size() && CmnCSVTrimmed(piece).isEmpty();
            if (!goingOn[i] || ownMark) {
                goingOn[i] = false;
                continue;
            }
            fields[i] = WithoutTheMark(fields[i]).toString() + u'\n';
            fields[i] += m_format.stripSpaces ? CmnCSVTrimmed(piece) : QStringView(piece);
            goingOn[i] = GoesOn(piece, i + 1 == next.size());
        }
    }
}

bool CCmnCSVRecordReader::HasLineAhead(qint64 index)
{
    for (QString line; index >= m_linesAhead.Size() && m_error.isEmpty() && m_nextLine(line);) {
        m_charactersRead += line.size() + 1;
        m_linesAhead.Append(std::move(line));
    }
    return index < m_linesAhead.Size();
}

void CCmnCSVRecordReader::TakeLine()
{
    m_position = 0;
    if (m_restOfLine) {
        m_line = *std::exchange(m_restOfLine, std::nullopt);
        return;
    }
    m_line = m_linesAhead.TakeFront();
    ++m_linesTaken;
}

/// Before the first row, the cells on both sides of the CR alike show that it ends one. What follows it starts a row
/// only where it holds more than one cell.
void CCmnCSVRecordReader::SplitAtLoneRowEnd()
{
    if (!m_line.contains(u'\r'))
        return;
    const auto [before, at] = CellsBeforeLoneCR(m_format, m_line);
    if (at < 0 || at + 1 == m_line.size())
        return;
    const qsizetype after = CellsBeforeLoneCR(m_format, QStringView(m_line).sliced(at + 1)).first;
    const bool endsARow = after > 1 && (m_rowCells > 0 ? before == m_rowCells || after == m_rowCells : before == after);
    if (!endsARow)
        return;
    m_restOfLine = m_line.sliced(at + 1);
    m_line.truncate(at);
}

void CCmnCSVRecordReader::EndWithLongRecord()
{
    m_error = CmnLongLineError(m_linesTaken);
    m_linesAhead.DropBefore(m_linesAhead.Back());
    m_line.clear();
    m_position = 1;
    if (m_lineReader)
        m_lineReader->EndWithError(m_error);
}

void CCmnCSVRecordReader::JoinEscapedLineEnds()
{
    while (EndsInEscape(m_line) && m_line.size() <= kCmnMostLineCharacters && HasLineAhead(0)) {
        m_line += u'\n' + m_linesAhead.TakeFront();
        ++m_linesTaken;
    }
}

QString CCmnCSVRecordReader::TakeField()
{
    if (m_format.databaseEscapes)
        return TakeUpToSeparator(m_position);
    m_position = FieldStart(m_format, m_line, m_position);
    if (m_position == m_line.size() || m_line.at(m_position) != m_format.quote)
        return TakeUpToSeparator(m_position);

    const SQuoteStop stop = FindUnescapedQuote(m_format, m_line, m_position + 1);
    const bool careless = stop.kind == SQuoteStop::Stray && !m_quotesWhereNeeded && stop.escapedClosing < 0;
    if (stop.kind == SQuoteStop::Closing || careless)
        return TakeUpToSeparator(stop.position + 1);
    // A backslash and quote that could close the field on this line come before any on later lines.
    if (const auto field = stop.kind == SQuoteStop::None ? TakeMultilineField(stop.escapedClosing < 0) : std::nullopt)
        return *field;
    return TakeUpToSeparator(stop.escapedClosing >= 0 ? stop.escapedClosing + 1 : m_position);
}

QString CCmnCSVRecordReader::TakeUpToSeparator(qsizetype searchFrom)
{
    qsizetype found = m_line.indexOf(m_format.separator, searchFrom);
    while (m_format.databaseEscapes && found > 0 &&
           EndsInEscape(QStringView(m_line).sliced(searchFrom, found - searchFrom)))
        found = m_line.indexOf(m_format.separator, found + 1);
    const qsizetype end = found < 0 ? m_line.size() : found;
    const qsizetype start = std::exchange(m_position, end + 1);
    return m_line.mid(start, end - start);
}

std::optional<QString> CCmnCSVRecordReader::TakeMultilineField(bool escapedQuoteMayClose)
{
    SQuoteStop stop{SQuoteStop::None, 0};
    qint64 lineCount = 0;
    qint64 characters = m_line.size();
    std::optional<std::pair<qint64, qsizetype>> escapedClosing; // the count of lines and the position
    for (CCmnLineQueue::SCursor ahead = m_linesAhead.Front();
         stop.kind == SQuoteStop::None && HasLineAhead(lineCount);) {
        const QStringView line = m_linesAhead.Next(ahead);
        characters += 1 + line.size(); // the line end before it too
        if (characters > kCmnMostLineCharacters && !escapedClosing) {
            EndWithLongRecord();
            return QString();
        }
        if (characters > kCmnMostLineCharacters)
            break;
        stop = FindUnescapedQuote(m_format, line, 0);
        ++lineCount;
        if (escapedQuoteMayClose && stop.kind != SQuoteStop::Closing && stop.escapedClosing >= 0 && !escapedClosing)
            escapedClosing.emplace(lineCount, stop.escapedClosing);
    }
    if (stop.kind != SQuoteStop::Closing && !escapedClosing)
        return {};
    if (stop.kind != SQuoteStop::Closing)
        std::tie(lineCount, stop.position) = *escapedClosing;

    QString field;
    for (; lineCount > 0; --lineCount) {
        field += QStringView(m_line).mid(m_position);
        field += u'\n';
        TakeLine();
    }
    return field + TakeUpToSeparator(stop.position + 1);
}

std::optional<QChar> CmnCSVNamedSeparator(QStringView line)
{
    static constexpr QStringView kPrefix = u"sep=";
    if (line.size() != kPrefix.size() + 1 || !line.startsWith(kPrefix, Qt::CaseInsensitive))
        return std::nullopt;
    return line.back();
}

bool CmnCSVIsRuleRecord(const QStringList& record)
{
    static const QRegularExpression rowCount(R"(^\(\d+ rows?\)$)");
    if (record.size() == 1 && rowCount.match(CmnCSVTrimmed(record.first())).hasMatch())
        return true;
    bool drawn = false;
    for (const QString& field : record) {
        const QStringView text = CmnCSVTrimmed(field);
        const auto ofARule = [](QChar c) { return c == u'-' || c == u'=' || c == u'+' || c == u':' || c == u' '; };
        if (!std::all_of(text.begin(), text.end(), ofARule))
            return false;
        drawn = drawn || text.contains(u"---") || text.contains(u"===");
    }
    return drawn;
}
