#include "source.h"

#include <QMap>

#include <cstdio>

namespace {

using CSnippets = QMap<QString, QStringList>;

/// A line "@word first | second"; the word is empty for any other line.
struct SDirective
{
    explicit SDirective(const QString& line)
    {
        if (!line.startsWith('@'))
            return;
        word = line.section(' ', 0, 0).mid(1);
        for (const QString& argument : line.section(' ', 1).split('|'))
            arguments << argument.trimmed();
    }

    QString word;
    QStringList arguments;
};

/// Moves the snippets out of the lines.
CSnippets TakeSnippets(QStringList& lines)
{
    CSnippets snippets;
    QStringList rest;
    QStringList* target = &rest;
    for (const QString& line : std::as_const(lines)) {
        if (const SDirective directive(line); directive.word == "snippet")
            target = &snippets[directive.arguments.first()];
        else if (directive.word == "end")
            target = &rest;
        else
            *target << line;
    }
    lines = rest;
    return snippets;
}

QStringList Expand(const QStringList& lines, const CSnippets& snippets)
{
    QStringList expanded;
    for (const QString& line : lines) {
        const SDirective directive(line);
        if (directive.word != "use") {
            expanded << line;
            continue;
        }
        if (!snippets.contains(directive.arguments.first()))
            Fail("no such snippet: " + line);
        QStringList snippet = snippets[directive.arguments.first()];
        for (int number = 1; number < directive.arguments.size(); ++number)
            snippet.replaceInStrings('%' + QString::number(number), directive.arguments[number]);
        expanded << Expand(snippet, snippets);
    }
    return expanded;
}

void AddToPage(SHelpPage& page, const QString& line)
{
    const SDirective directive(line);
    if (directive.word == "control" && directive.arguments.size() == 2)
        page.sections.append({directive.arguments[1], directive.arguments[0].split(' ')});
    else if (!directive.word.isEmpty())
        Fail("not understood: " + line);
    else if (line.startsWith("## "))
        page.sections.append(SHelpSection{line.mid(3)});
    else
        page.sections.last().lines << line;
}

QList<SHelpPage> SplitIntoPages(const QStringList& lines)
{
    QList<SHelpPage> pages;
    QString group;
    for (const QString& line : lines) {
        const SDirective directive(line);
        const bool isChapter = directive.word == "chapter";
        if (directive.word == "group")
            group = directive.arguments.first();
        else if ((isChapter || directive.word == "page") && directive.arguments.size() == 2)
            pages.append({directive.arguments[0], directive.arguments[1], group, isChapter});
        else if (!pages.isEmpty())
            AddToPage(pages.last(), line);
        else if (!line.isEmpty())
            Fail("before the first page: " + line);
    }
    return pages;
}

} // namespace

void Fail(const QString& message)
{
    std::fprintf(stderr, "make_help: %s\n", qPrintable(message));
    std::exit(1);
}

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        Fail("cannot read " + path);
    return QString::fromUtf8(file.readAll());
}

QList<SHelpPage> ReadHelpPages(const QDir& folder)
{
    QStringList lines;
    for (const QString& name : folder.entryList({"*.help"}, QDir::Files, QDir::Name))
        lines << ReadText(folder.filePath(name)).split('\n');
    const CSnippets snippets = TakeSnippets(lines);
    return SplitIntoPages(Expand(lines, snippets));
}
