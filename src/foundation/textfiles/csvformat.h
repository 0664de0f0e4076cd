#pragma once

#include <QStringList>

/// How fields are laid out in delimited text.
class CCmnCSVFormat
{
public:
    /// Set the quote and the separator: commas with double quotes, or tabs without quotes. False chooses the other.
    CCmnCSVFormat& PresetCommaQuoted(bool commaQuoted = true);
    CCmnCSVFormat& PresetTabUnquoted(bool tabUnquoted = true);

    /// The stored form, such as "none,1,tab,#,1,1". A text of fewer parts is refused and changes nothing.
    QString ToText() const;
    bool FromText(const QString& text);

    /// "TAB sep, unquoted, include header", in the words that suit a file being read or one being written.
    QString Summary(bool reading) const;

    /// The trimmed column names; none when the format has no header.
    QStringList HeaderFields(const QStringList& lines) const;
    /// The records after the header, comments left out. A quoted field may span lines.
    QList<QStringList> ReadRows(const QStringList& lines) const;

    bool IsComment(const QString& line) const { return !comment.isNull() && line.startsWith(comment); }

    bool operator==(const CCmnCSVFormat&) const = default;

    QChar quote;                  ///< null for none
    bool backslashEscapes = true; ///< a quote within a field is \" rather than ""
    QChar separator = u'\t';
    QChar comment = u'#'; ///< null for none
    bool header = true;
    bool stripSpaces = true;
};

/// The fields of one record; none for a comment line. A field that opens with the quote runs to its closing quote,
/// and an unclosed quote is an ordinary character. To read a file, use CCmnCSVRecordReader.
QStringList CmnCSVSplitLine(const CCmnCSVFormat& format, const QString& line);

/// One record without a line ending. With a quote character every field is quoted; without, a field that holds the
/// separator or an LF is put in double quotes. With backslash escapes, backslashes before a quote are doubled.
QString CmnCSVJoinLine(const CCmnCSVFormat& format, const QStringList& fields);

/// Works out the separator, quote, escapes and header from sample lines. What they do not show keeps its value.
void CmnCSVDeduceFormat(CCmnCSVFormat& format, const QStringList& lines, QChar comment);
