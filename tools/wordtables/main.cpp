// Turns a table of words, one row a line with its fields between tabs, into the rows of a C++ array, and fails with
// the line of the first row that is not well formed. A line that begins with # is a comment; the first other line
// names the columns. The columns named in kEnumeratorColumns are written as enumerators, which the compiler checks;
// the others as texts. A text that a column of forms holds is in upper case, and no row stands twice.

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

const QStringList kEnumeratorColumns = {"meaning", "match"};
const QStringList kFormColumns = {"form", "animal", "male", "female"};
const QString kAnyLanguage = "*";

struct SColumn
{
    QString name;
    bool enumerator = false;
};

QString Literal(const QString& text)
{
    QString escaped = text;
    escaped.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    return "u\"" + escaped + "\"";
}

bool IsIdentifier(const QString& field)
{
    return !field.isEmpty() && field[0].isLetter() &&
           std::all_of(field.begin(), field.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 0x80; });
}

/// What is wrong with the field, or nothing.
QString FieldFault(const SColumn& column, const QString& field)
{
    if (field != field.trimmed())
        return QString("the %1 \"%2\" has spaces at its ends").arg(column.name, field);
    if (column.enumerator)
        return IsIdentifier(field) ? QString() : QString("the %1 \"%2\" is no name").arg(column.name, field);
    if (column.name == "language") {
        const bool code = field.size() == 2 && field[0].isLower() && field[1].isLower();
        return code || field == kAnyLanguage
                   ? QString()
                   : QString("the language \"%1\" is neither a two-letter code nor %2").arg(field, kAnyLanguage);
    }
    if (field.isEmpty())
        return QString("the %1 is empty").arg(column.name);
    if (kFormColumns.contains(column.name) && field != field.toUpper())
        return QString("the %1 \"%2\" is not in upper case").arg(column.name, field);
    return {};
}

/// The row as C++, or the fault that keeps it out.
QString RowAsCpp(const QList<SColumn>& columns, const QStringList& fields, QString* fault)
{
    if (fields.size() != columns.size()) {
        *fault = QString("%1 fields where the table has %2 columns").arg(fields.size()).arg(columns.size());
        return {};
    }
    QStringList written;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (*fault = FieldFault(columns[i], fields[i]); !fault->isEmpty())
            return {};
        const bool anyLanguage = columns[i].name == "language" && fields[i] == kAnyLanguage;
        written << (columns[i].enumerator ? fields[i] : Literal(anyLanguage ? QString() : fields[i]));
    }
    return "{" + written.join(", ") + "},";
}

int Fail(const QString& path, int line, const QString& fault)
{
    std::fprintf(stderr, "%s:%d: error: %s\n", qPrintable(path), line, qPrintable(fault));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wordtables TABLE.tsv ROWS.inc\n");
        return 2;
    }
    const QString inPath = QString::fromLocal8Bit(argv[1]);
    QFile in(inPath);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return Fail(inPath, 0, "cannot be read");
    const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    QList<SColumn> columns;
    QSet<QString> rows;
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int number = int(i + 1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        if (columns.isEmpty()) {
            for (const QString& name : fields)
                columns << SColumn{name, kEnumeratorColumns.contains(name)};
            continue;
        }
        QString fault;
        const QString row = RowAsCpp(columns, fields, &fault);
        if (!fault.isEmpty())
            return Fail(inPath, number, fault);
        if (rows.contains(line))
            return Fail(inPath, number, "the row stands twice");
        rows.insert(line);
        out += QString("#line %1 \"%2\"\n%3\n").arg(number).arg(inPath, row);
    }
    if (columns.isEmpty() || rows.isEmpty())
        return Fail(inPath, int(lines.size()), "holds no rows");
    const QString outPath = QString::fromLocal8Bit(argv[2]);
    QSaveFile outFile(outPath);
    if (!outFile.open(QIODevice::WriteOnly) || outFile.write(out.toUtf8()) < 0 || !outFile.commit())
        return Fail(outPath, 0, "cannot be written");
    return 0;
}
