#pragma once

#include <QString>

class QFile;

/// A few words for a QFileDevice::FileError; empty for NoError.
QString CmnFileErrorText(int error);

/// Adds write permission for the owner; false when that fails.
bool CmnMakeFileWritable(const QString& path);

/// For the end of a message, where the name leads, after symbolic links, to anything but a regular file or nothing:
/// "it is a named pipe, not a file". Empty otherwise.
QString CmnNotAFileText(const QString& path);

/// Opens the file, by its name, to read, where that names a regular file or a symbolic link to one. Anything else that
/// stands there (a folder, a named pipe, a device, a socket) is refused at once, neither waiting for a writer nor
/// reading a byte, and `notAFile`, if given, says so for the end of a message: "it is a named pipe, not a file". A
/// name among Qt's resources opens as QFile opens it. Returns whether the file is open. One of the file system has then
/// forgotten its name, as QFile does on opening a descriptor.
[[nodiscard]] bool CmnOpenFileToRead(QFile& file, QString* notAFile = nullptr);
