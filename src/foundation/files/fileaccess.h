#pragma once

#include <QString>

/// A few words for a QFileDevice::FileError; empty for NoError.
QString CmnFileErrorText(int error);

/// Adds write permission for the owner; false when that fails.
bool CmnMakeFileWritable(const QString& path);
