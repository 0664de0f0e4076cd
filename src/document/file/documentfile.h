#pragma once

#include "document/document.h"
#include "document/file/safereplace.h"
#include "document/settings/documentsettings.h"

// The pedigree data file (docs/file-format.md). Nothing here shows a message: all texts are plain, and for the caller
// to show. Only the import of a file of another kind opens windows, to ask how.

struct SOpenedDocument
{
    /// Null when the file could not be opened. The settings are still to be applied to it.
    std::shared_ptr<CDocument> document;
    CDocumentSettings settings;
    QString error;        ///< Why there is no document; kCmnCancelledError is not to be shown.
    QString notice;       ///< A warning to show once the document is.
    QStringList messages; ///< For the messages panel.
    /// For the messages panel, after the messages: what an import made of each column of the file.
    QStringList account;
    /// Where a data file does not read: a complete copy that a save cut short left beside it, which the error offers
    /// to open in its place.
    QString copy;
};

/// Whether the name has the extension of data files, in any case.
bool IsNativeDocumentFile(const QString& path);

/// Reads a data file, whose document then has `path`. Any other file is imported, into a document that is modified, has
/// no path, and whose settings start as `defaults`; that needs the progress window. `openFlags` are the document's.
[[nodiscard]] SOpenedDocument OpenDocumentFile(const QString& path, int openFlags = 0,
                                               const CDocumentSettings& defaults = {},
                                               CCmnProgressDialog* progress = nullptr, QWidget* parent = nullptr);

/// Reads `copy`, a complete copy that a save cut short left beside the data file at `path`, in place of that file. The
/// document has `path`; nothing on disk changes until it is saved there.
[[nodiscard]] SOpenedDocument OpenDocumentCopy(const QString& path, const QString& copy, int openFlags = 0,
                                               const CDocumentSettings& defaults = {},
                                               CCmnProgressDialog* progress = nullptr);

/// Replaces the file safely. Only on success does the document take the path and cease to be modified.
[[nodiscard]] SSaveResult SaveDocumentFile(const QString& path, CCmnDocument& document,
                                           const CDocumentSettings& settings);

/// Writes the content of a data file to an open device, and returns an error text.
[[nodiscard]] QString WriteDocument(QIODevice& device, CCmnDocument& document, const CDocumentSettings& settings);

/// The refusal of a file with too many user fields, or nothing.
QString CheckUserFieldLimit(const CDocumentSettings& settings);
