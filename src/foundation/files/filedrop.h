#pragma once

#include <QStringList>

class QDragLeaveEvent;
class QDropEvent;
class QMimeData;

/// Whether the data is exactly one local file with one of the extensions, in any case. If so, `path` receives it.
bool CmnIsFileDropOfTypes(const QMimeData* data, const QStringList& extensions, QString* path = nullptr);
bool CmnIsFileDropOfType(const QMimeData* data, const QString& extension, QString* path = nullptr);

// The four drag events of a widget that takes a copy of one file which the application can open.

void CmnAcceptFileDragEnter(QDropEvent* event);
void CmnAcceptDragMove(QDropEvent* event);
void CmnAcceptDragLeave(QDragLeaveEvent* event);
/// Accepts the drop and gives the file's path; empty for a drop that is refused.
QString CmnDroppedFileName(QDropEvent* event);
