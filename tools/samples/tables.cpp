#include "tables.h"

#include <QFile>
#include <cstdio>

void Fail(const QString& message)
{
    std::fprintf(stderr, "make_samples: %s\n", qPrintable(message));
    std::exit(EXIT_FAILURE);
}

QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail("cannot read " + path);
    QStringList lines;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            lines << line;
    }
    return lines;
}

CTables ReadTables(const QString& path)
{
    CTables tables;
    QString name;
    QStringList headings;
    for (const QString& line : ReadLines(path)) {
        const QStringList cells = line.split('|');
        if (line.startsWith('[')) {
            name = line.mid(1, line.size() - 2);
            headings.clear();
        } else if (headings.isEmpty()) {
            headings = cells;
        } else if (cells.size() == headings.size()) {
            CRow& row = tables[name].emplace_back();
            for (int column = 0; column < cells.size(); ++column)
                row.insert(headings[column].trimmed(), cells[column].trimmed());
        } else {
            Fail("wrong number of cells in: " + line);
        }
    }
    return tables;
}
