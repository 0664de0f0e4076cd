#pragma once

#include "source.h"

class QImage;

/// Writes those pages that are chapters as a PDF file, behind a title page with the contents.
void WriteUserGuide(const QList<SHelpPage>& pages, const QDir& sourceFolder, const QImage& icon, const QString& path);
