#pragma once

#include <QTextDocument>

/// The rich text of a box. It comes from a data file, and so is trusted neither in its size nor in the files it names.
class CCmnBoxDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

    /// The start of the HTML, up to where it outgrows any page and its layout could take minutes: in the amount of
    /// text or of tags, or in the width or the nesting of tables.
    static QString Bounded(const QString& html);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
