#include "foundation/textfiles/csvformat.h"

#include "foundation/text/fill.h"
#include "foundation/text/lines.h"
#include "foundation/textfiles/csvrecordreader.h"

namespace {

QString OptionalCharacterText(QChar character)
{
    return character.isNull() ? QString("none") : QString(character);
}

QChar OptionalCharacter(const QString& text)
{
    return text.isEmpty() || text == "none" ? QChar() : text.front();
}

QString SeparatorText(QChar separator)
{
    if (separator == u',')
        return "comma";
    return separator == u'\t' ? QString("tab") : QString(separator);
}

QChar Separator(const QString& text)
{
    if (text.isEmpty() || text == "comma")
        return u',';
    return text == "tab" ? QChar(u'\t') : text.front();
}

QString SeparatorSummary(QChar separator)
{
    if (separator == u',')
        return "comma ";
    return separator == u'\t' ? "TAB sep" : CmnFill("%1 sep", separator);
}

/// Passes comment lines; no fields when the records run out.
QStringList NextRow(CCmnCSVRecordReader& records)
{
    QStringList fields;
    while (fields.isEmpty() && records.HasMore())
        fields = records.ReadRecord();
    return fields;
}

/// The header line: the first record that is neither blank nor a comment.
QStringList HeaderRow(CCmnCSVRecordReader& records)
{
    while (records.HasMore()) {
        if (QStringList fields = records.ReadRecord(); !CmnCSVIsBlankRecord(fields))
            return fields;
    }
    return {};
}

void AppendQuoted(QString& line, QStringView field, QChar quote, bool backslashEscapes)
{
    line += quote;
    qsizetype backslashes = 0;
    for (const QChar character : field) {
        if (character == quote)
            line += backslashEscapes ? QString(backslashes + 1, u'\\') : QString(quote);
        line += character;
        backslashes = character == u'\\' ? backslashes + 1 : 0;
    }
    if (backslashEscapes && backslashes > 0)
        line += QString(backslashes, u'\\');
    line += quote;
}

/// For a format without a quote character.
bool NeedsQuotes(const CCmnCSVFormat& format, QStringView field, bool first)
{
    // A line that began with the comment character would be passed over when the file is read again.
    const bool looksLikeComment = first && !format.comment.isNull() && field.startsWith(format.comment);
    const bool holdsAnEscape = field.contains(u"\"\"") || field.contains(u"\\\"");
    // Read with spaces stripped, blanks before a double quote would not keep it from opening quotes.
    const bool beginsWithQuote = field.trimmed().startsWith(u'"');
    return looksLikeComment || holdsAnEscape || beginsWithQuote || field.contains(u'\n') ||
           field.contains(format.separator);
}

} // namespace

CCmnCSVFormat& CCmnCSVFormat::PresetCommaQuoted(bool commaQuoted)
{
    quote = commaQuoted ? QChar(u'"') : QChar();
    separator = commaQuoted ? u',' : u'\t';
    return *this;
}

CCmnCSVFormat& CCmnCSVFormat::PresetTabUnquoted(bool tabUnquoted)
{
    return PresetCommaQuoted(!tabUnquoted);
}

QString CCmnCSVFormat::ToText() const
{
    const QString text =
        CmnFill("%1,%2,%3,%4,%5,%6", OptionalCharacterText(quote), int(backslashEscapes), SeparatorText(separator),
                OptionalCharacterText(comment), int(header), int(stripSpaces));
    // Only where it is set, so that every other format keeps the form that it has always been stored in.
    return databaseEscapes ? text + ",1" : text;
}

bool CCmnCSVFormat::FromText(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() < 6)
        return false;
    quote = OptionalCharacter(parts[0]);
    backslashEscapes = parts[1].toInt() != 0;
    separator = Separator(parts[2]);
    comment = OptionalCharacter(parts[3]);
    header = parts[4].toInt() != 0;
    stripSpaces = parts[5].toInt() != 0;
    databaseEscapes = parts.size() > 6 && parts[6].toInt() != 0;
    return true;
}

QString CCmnCSVFormat::Summary(bool reading) const
{
    QStringList items = {SeparatorSummary(separator)};
    if (quote.isNull())
        items << "unquoted";
    else
        items << CmnFill("quote=%1", quote)
              << (backslashEscapes ? "embedded quotes=backslash" : "embedded quotes=doubled");
    if (reading)
        items << (comment.isNull() ? "no comments" : CmnFill("comment=%1", comment));
    if (header)
        items << (reading ? "has header" : "include header");
    else
        items << "no header";
    if (reading && stripSpaces)
        items << "strip spaces";
    if (reading && databaseEscapes)
        items << "database escapes";
    return items.join(", ");
}

QStringList CCmnCSVFormat::HeaderFields(const QStringList& lines) const
{
    CCmnCSVRecordReader records(*this, lines);
    return header ? CmnTrimStringList(HeaderRow(records), true) : QStringList();
}

QList<QStringList> CCmnCSVFormat::ReadRows(const QStringList& lines) const
{
    CCmnCSVRecordReader records(*this, lines);
    if (header)
        HeaderRow(records);
    QList<QStringList> rows;
    for (QStringList row; !(row = NextRow(records)).isEmpty();)
        rows.append(row);
    return rows;
}

QStringList CmnCSVSplitLine(const CCmnCSVFormat& format, const QString& line)
{
    return CCmnCSVRecordReader(format, QStringList{line}).ReadRecord();
}

QString CmnCSVJoinLine(const CCmnCSVFormat& format, const QStringList& fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QStringView field = format.stripSpaces ? QStringView(fields[i]).trimmed() : QStringView(fields[i]);
        if (i > 0)
            line += format.separator;
        if (!format.quote.isNull())
            AppendQuoted(line, field, format.quote, format.backslashEscapes);
        else if (NeedsQuotes(format, field, i == 0))
            AppendQuoted(line, field, u'"', format.backslashEscapes);
        else
            line += field;
    }
    return line;
}
