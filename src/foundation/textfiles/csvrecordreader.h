#pragma once

#include "foundation/textfiles/csvcell.h"
#include "foundation/textfiles/csvformat.h"
#include "foundation/textfiles/linequeue.h"

#include <algorithm>
#include <functional>
#include <optional>

class CCmnTextFileReader;

/// Reads delimited text record by record. A record is one line, or several (joined by LF) when a quoted field holds
/// line breaks; the lines after a quote that never closes stay apart. A CR alone outside quotes ends the line where it
/// ends a whole row: the cells before it or after it are as many as a row's, as where one program appended rows with
/// other line ends to a CR+LF file. A record that would be longer than
/// kCmnMostLineCharacters, its line ends counted, ends the records with the error of such a line: no breeder's file
/// holds one, and a quote that runs on through the rest of a damaged file is held to it too.
///
///     CCmnCSVRecordReader records(format, reader);
///     while (records.HasMore())
///         Use(records.ReadRecord());
///     return reader.Error();
class CCmnCSVRecordReader
{
public:
    /// The line reader must outlive this object; the error of a record that is too long ends its lines too.
    CCmnCSVRecordReader(const CCmnCSVFormat& format, CCmnTextFileReader& reader);
    CCmnCSVRecordReader(const CCmnCSVFormat& format, const QStringList& lines);
    /// Takes each line from `nextLine`, which gives false when there are no more.
    CCmnCSVRecordReader(const CCmnCSVFormat& format, std::function<bool(QString& line)> nextLine);

    bool HasMore();
    /// No fields for a comment line, for a first line that names the format's separator ("sep=;", as some
    /// spreadsheets write it) or for a record too long, which ends the records; one empty field for an empty line. The
    /// header is a record like any other.
    QStringList ReadRecord();
    /// The same with quotes, escapes and blanks left as they stand in the text.
    QStringList ReadRawRecord();

    /// The comment line that the record last read was, as it stands; empty for another record.
    const QString& Comment() const { return m_comment; }
    /// The line, counted from 1, on which the record last read began.
    int LineNumber() const { return m_recordLine; }
    /// The record last read was the first line, and named the format's separator.
    bool NamedTheSeparator() const { return m_namedTheSeparator; }
    /// Of the record last read, a cell in quotes began or ended with blanks or line breaks inside them, which the
    /// stripping of spaces took away.
    bool StrippedInsideQuotes() const { return m_strippedInsideQuotes; }
    /// Of the lines read so far, the line ends counted as one each.
    qint64 CharactersRead() const { return m_charactersRead; }
    /// Why the records ended before the lines did; empty while all is well.
    const QString& Error() const { return m_error; }

private:
    bool HasLineAhead(qint64 index);
    void TakeLine();
    /// Where a CR alone ends the row of the line in hand, what follows it is kept as the next line.
    void SplitAtLoneRowEnd();
    void EndWithLongRecord();
    /// With database escapes, a line that ends in an escape goes on on the next.
    void JoinEscapedLineEnds();
    /// Between pipes, the cells that psql marks as going on are joined with the lines below them that hold nothing
    /// else.
    void JoinCellsThatGoOn(QStringList& fields);
    QString TakeField();
    QString TakeUpToSeparator(qsizetype searchFrom);
    /// Nothing unless the next quote in the lines ahead closes the field, or else, where a backslash and quote may
    /// close it (none could on the field's first line), the first of them that could.
    std::optional<QString> TakeMultilineField(bool escapedQuoteMayClose);

    CCmnCSVFormat m_format; ///< with the double quote when it has no quote character
    bool m_quotesWhereNeeded;
    std::function<bool(QString& line)> m_nextLine;
    CCmnTextFileReader* m_lineReader = nullptr; ///< where there is one, told of a record that is too long
    CCmnLineQueue m_linesAhead;
    QString m_line;
    QString m_comment;
    std::optional<QString> m_restOfLine; ///< after a CR that ended a row, read before the lines ahead
    qsizetype m_rowCells = 0;            ///< of the first record of more than one cell
    qsizetype m_position = 0;            ///< where the next field starts; past the end when the record is complete
    int m_linesTaken = 0;
    int m_recordLine = 0;
    bool m_namedTheSeparator = false;
    bool m_strippedInsideQuotes = false;
    qint64 m_charactersRead = 0;
    QString m_error;
};

/// The separator that a line such as "sep=;" names, as some spreadsheets write it first; none for another line.
std::optional<QChar> CmnCSVNamedSeparator(QStringView line);

/// An empty line, or a comment: a record that holds no table row.
inline bool CmnCSVIsBlankRecord(const QStringList& record)
{
    return record.size() <= 1 && record.value(0).isEmpty();
}

/// A record of cells that are empty but for blanks, as spreadsheets write rows beyond their tables: it holds no table
/// row.
inline bool CmnCSVIsEmptyRecord(const QStringList& record)
{
    return std::ranges::all_of(record, [](const QString& field) { return CmnCSVTrimmed(field).isEmpty(); });
}

/// A record that draws a rule between the column labels and the rows, such as "----+-----" or "|---|---|", or counts
/// the rows below them, such as "(600 rows)", as a database's query prints a table: it holds no table row. The fields
/// may be raw or read.
bool CmnCSVIsRuleRecord(const QStringList& record);

/// A record that writes the header line again, as where two tables were pasted together: it holds no table row.
inline bool CmnCSVRepeatsHeader(const QStringList& header, const QStringList& record)
{
    return !CmnCSVIsBlankRecord(header) && record == header;
}
