#pragma once

#include <QPoint>
#include <QString>

class QWidget;

/// The one way to ask for a file to open; empty when the user cancels.
QString CmnAskOpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
/// The same for a folder.
QString CmnAskFolder(QWidget* parent, const QString& caption, const QString& folder);

/// The one way to ask for a file name to save under; empty when the user cancels. A name without an extension gets
/// the first one of the chosen filter entry (or `defaultExtension`, without its dot, when that is given), and the user
/// confirms before a name completed in this way replaces a file.
QString CmnAskSaveFileName(QWidget* parent, const QString& caption, const QString& startPath, const QString& filter,
                           const QString& defaultExtension = {});

/// True when the file-dialog filter offers the extension (without its dot), or names none; else it tells the user.
bool CmnValidateFileNameExtension(const QString& extension, const QString& filter, QWidget* parent);

constexpr int kCmnViewCreatedFileMessageId = 100;

/// Offers to open a file that has just been written in the desktop's application for it.
void CmnViewCreatedFile(QWidget* parent, const QString& path, int messageId = kCmnViewCreatedFileMessageId,
                        const QPoint& position = {-1, -1});
