#pragma once

#include <QStringList>

#include <functional>
#include <optional>

class CCmnTextFileReader;

/// The null of a database's dump.
constexpr QStringView kCmnCSVDatabaseNull = u"\\N";

/// How fields are laid out in delimited text.
///
/// The rule that the writer and the reader share:
/// - With a quote character, every field is written in quotes. A quote inside it is preceded by a backslash (backslash
///   escapes; the backslashes just before a quote or the closing quote are then doubled) or doubled.
/// - Without one, a field is written as it stands, unless it holds the separator or a line break, begins with a double
///   quote (after blanks or not), holds two of them in a row or a backslash before one, or is the first of its line and
///   begins with the comment character. Such a field is put in double quotes, escaped as above.
/// - On reading, a field that begins with the quote (the double quote when the format has none) runs to the quote that
///   closes it, past separators and line breaks; blanks may follow that quote. Where spaces are stripped, blanks before
///   the quote go, and the field is read as one that begins with it. Inside, two quotes stand for one whatever the
///   escape setting, so a spreadsheet's file reads right even where the sample that chose the setting held no inner
///   quote; with backslash escapes a backslash before the quote stands for it too. Where no later quote closes the
///   field, the first backslash and quote that could close it do, and the backslash is text: a file that doubles its
///   quotes may end a field with a backslash. A quote that never closes is an ordinary character.
/// - Without a quote character, a field in double quotes loses them only when it needed them as said above: "Spot" in
///   quotes keeps them, as files that the program wrote earlier hold it.
/// - With database escapes, as databases dump their tables, nothing is quoted: a backslash escapes the character after
///   it, so that a separator or a line end after a backslash belongs to the field, and on reading \t, \n and \r
///   stand for a TAB, a line feed and a carriage return, \\ for a backslash. A field that is \N alone, their null,
///   is read as a null string, and every other field, an empty one or one written \\N too, as a string that is not
///   null; other letters and digits after a backslash, which stand for control characters, are kept as written.
class CCmnCSVFormat
{
public:
    /// Set the quote and the separator: commas with double quotes, or tabs without quotes. False chooses the other.
    CCmnCSVFormat& PresetCommaQuoted(bool commaQuoted = true);
    CCmnCSVFormat& PresetTabUnquoted(bool tabUnquoted = true);

    /// The stored form, such as "none,1,tab,#,1,1", and a seventh part "1" with database escapes. A text of fewer
    /// than six parts is refused and changes nothing.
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
    /// Only for reading; the deduction never sets it, a survey of the whole file does.
    bool databaseEscapes = false;
};

/// The fields of one record, by the rule above; none for a comment line. To read a file, use CCmnCSVRecordReader.
QStringList CmnCSVSplitLine(const CCmnCSVFormat& format, const QString& line);

/// One record without a line ending, by the rule above.
QString CmnCSVJoinLine(const CCmnCSVFormat& format, const QStringList& fields);

/// Of quotes within quoted fields, written as they stand: a run of two quotes or more is written only where quotes are
/// doubled, a lone quote after an odd run of backslashes only where they escape it.
struct SCmnCSVEscapeEvidence
{
    void Add(const QStringList& rawFields, QChar quote);

    qint64 doubled = 0;
    qint64 backslashed = 0;
};

/// Works out the separator, quote, escapes and header from sample lines. What they do not show keeps its value. Where
/// the lines give the same number of fields under one separator alone, it is taken; otherwise the lines' votes for TAB
/// or comma decide, or, where none votes, a separator that the records prove, as docs/file-format.md says.
void CmnCSVDeduceFormat(CCmnCSVFormat& format, const QStringList& lines, QChar comment);

/// What all the records of a file show of the format deduced from its sample.
struct SCmnCSVSurvey
{
    /// The deduced one; where the records contradict its escapes or its separator, with those that read them evenly,
    /// and with the double quote where the sample showed no quote and the records vote for it as the sample's would.
    CCmnCSVFormat format;
    /// Every record ends with this many empty fields, unquoted, and has another before them: the separators that end
    /// its lines add no columns. 0 where some record ends with a filled field.
    int trailingEmptyFields = 0;
    /// Every record begins with a whole number.
    bool numbered = false;
    /// The line of the first record whose number of fields differs from that of the first; 0 for none.
    int firstUnevenLine = 0;
};

/// Reads every record of the lines once, under the deduced format and its variants at once: its other escapes, and
/// the other separators of its first line. The escapes are those under which alone the records give the same number
/// of fields, or else those that the quotes within fields show; where the deduced separator gives records of
/// different lengths, another one that gives them evenly is taken. A file of TABs that writes \N for a missing value is
/// a database's dump, read with database escapes. `goOn` is asked now and then, by the records and by the text read:
/// false stops the survey, which then gives nothing. Where the lines fail, or the reading taken finds a record longer
/// than any file's, see their Error().
std::optional<SCmnCSVSurvey> CmnCSVSurvey(const CCmnCSVFormat& deduced, const QStringList& sampleLines,
                                          CCmnTextFileReader& lines, const std::function<bool()>& goOn = {});
