#pragma once

#include "foundation/containers/tuples.h"

#include <QStringList>

class CCmnAppInfo;

/// A file dialog's filter: "Text files (*.txt *.csv)". Extensions are lower-cased.
QString CmnFileFilterForExtensions(const QStringList& extensions, const QString& description);
QString CmnFileFilterForExtension(const QString& extension, const QString& description);
QString CmnTextFileFilter();
/// One filter for every picture format that can be read.
QString CmnImageFileFilter();

/// Add a filter to the identity's open filter, and its extensions to the openable ones.
void CmnAddFileFilterForExtensions(CCmnAppInfo& info, const QStringList& extensions, const QString& description);
void CmnAddFileFilter(CCmnAppInfo& info, const QString& extension, const QString& description);
void CmnAddTextFileFilter(CCmnAppInfo& info);

/// A choice in a save dialog: the filter, the description alone, and the default extension.
using CCmnSaveFormat = TCmnTriple<QString, QString, QString>;

/// The picture formats that can be written: JPEG, TIFF, PNG, then all others as one entry.
QList<CCmnSaveFormat> CmnImageSaveFormats();
QStringList CmnImageSaveFilters();
QList<CCmnSaveFormat> CmnPdfSaveFormats();
