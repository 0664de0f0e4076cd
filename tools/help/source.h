#pragma once

#include <QDir>
#include <QList>
#include <QStringList>

// The help sources, whose form resources/help/README.md describes. Every fault ends the program with a message.

/// The opening of a page, which has no heading, or what stands under one heading.
struct SHelpSection
{
    QString heading;
    /// The controls whose WhatsThis text this section is.
    QStringList controlIds;
    QStringList lines;
};

struct SHelpPage
{
    QString fileName;
    QString title;
    /// The heading under which the index lists the page; empty for none.
    QString group;
    bool isChapter = false;
    QList<SHelpSection> sections{SHelpSection()};
};

[[noreturn]] void Fail(const QString& message);
QString ReadText(const QString& path);

/// The pages of all sources in the folder, in order, with their snippets expanded.
QList<SHelpPage> ReadHelpPages(const QDir& folder);
