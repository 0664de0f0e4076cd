#include "app/startup/whatsthis.h"

QHash<QString, QString> CmnParseWhatsThisDefinitions(const QStringList& lines)
{
    const QString kBegin = "BEGIN ";
    const QString kEnd = "END ";
    const QString text = lines.join(' ');

    QHash<QString, QString> definitions;
    QString heading; // The key and the trailer of the open record; empty outside one.
    QString body;
    for (qsizetype position = 0;;) {
        const qsizetype open = text.indexOf('{', position);
        const qsizetype close = open < 0 ? -1 : text.indexOf('}', open);
        if (close < 0)
            return definitions;
        body += text.mid(position, open - position);
        position = close + 1;

        const QString directive = text.mid(open + 1, close - open - 1).trimmed();
        if (directive.startsWith(kBegin, Qt::CaseInsensitive)) {
            heading = directive.mid(kBegin.size());
            body.clear();
        } else if (!heading.isEmpty() && (directive + ' ').startsWith(kEnd, Qt::CaseInsensitive)) {
            definitions[heading.section(',', 0, 0)] = body + heading.section(',', 1) + directive.mid(kEnd.size());
            heading.clear();
        }
    }
}
