#include "markup.h"

#include <QRegularExpression>

namespace {

QString InlineToHtml(const QString& text)
{
    static const QRegularExpression bold(R"(\*\*(.+?)\*\*)");
    static const QRegularExpression code("`(.+?)`");
    static const QRegularExpression link(R"(\[([^\[\]]+)\]\(([^ )]+)\))");
    return text.toHtmlEscaped()
        .replace(bold, "<b>\\1</b>")
        .replace(code, "<code>\\1</code>")
        .replace(link, "<a href='\\2'>\\1</a>");
}

/// A line that is indented continues the item before it.
QString ListToHtml(const QString& tag, const QStringList& lines)
{
    QStringList items;
    for (const QString& line : lines) {
        if (line.startsWith(' '))
            items.last() += ' ' + line.trimmed();
        else
            items << line.section(' ', 1);
    }
    return QString("<%1>\n<li>%2</li>\n</%1>\n").arg(tag, InlineToHtml(items.join('\n')).replace('\n', "</li>\n<li>"));
}

QString TableToHtml(const QStringList& lines)
{
    QString rows;
    for (const QString& line : lines) {
        const QString cellPattern = rows.isEmpty() ? "<th align='left'>%1</th>" : "<td>%1</td>";
        rows += "<tr>";
        for (const QString& cell : line.mid(1).split('|'))
            rows += cellPattern.arg(InlineToHtml(cell.trimmed()));
        rows += "</tr>\n";
    }
    return "<table>\n" + rows + "</table>\n";
}

QString ExampleToHtml(QStringList lines)
{
    for (QString& line : lines)
        line = line.trimmed().toHtmlEscaped();
    return "<pre>" + lines.join('\n') + "</pre>\n";
}

QString BlockToHtml(const QStringList& lines)
{
    static const QRegularExpression picture(R"(^!\[(.+)\]\((.+)\)$)");
    const QString& first = lines.first();
    if (first.startsWith("- "))
        return ListToHtml("ul", lines);
    if (first.startsWith("1. "))
        return ListToHtml("ol", lines);
    if (first.startsWith('|'))
        return TableToHtml(lines);
    if (first.startsWith("    "))
        return ExampleToHtml(lines);
    if (const QRegularExpressionMatch match = picture.match(first); match.hasMatch())
        return QString("<p class='picture'><img src='%1' alt=\"%2\"></p>\n")
            .arg(match.captured(2), match.captured(1).toHtmlEscaped());
    return "<p>" + InlineToHtml(lines.join(' ')) + "</p>\n";
}

} // namespace

QString LinesToHtml(const QStringList& lines)
{
    QString html;
    QStringList block;
    for (const QString& line : lines + QStringList(QString())) {
        if (!line.isEmpty())
            block << line;
        else if (!block.isEmpty())
            html += BlockToHtml(std::exchange(block, {}));
    }
    return html;
}

QString PageToHtml(const SHelpPage& page)
{
    QString html = "<h1>" + page.title.toHtmlEscaped() + "</h1>\n";
    for (const SHelpSection& section : page.sections) {
        const QString anchor = section.controlIds.isEmpty() ? "" : " id='" + section.controlIds.first() + "'";
        if (!section.heading.isEmpty())
            html += QString("<h2%1>%2</h2>\n").arg(anchor, section.heading.toHtmlEscaped());
        html += LinesToHtml(section.lines);
    }
    return html;
}
