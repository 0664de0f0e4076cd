#include "foundation/files/fileaccess.h"

#include <QFile>

QString CmnFileErrorText(int error)
{
    switch (error) {
    case QFile::NoError: return {};
    case QFile::ReadError: return "read error";
    case QFile::WriteError: return "write error";
    case QFile::FatalError: return "fatal file error";
    case QFile::ResourceError: return "resource error";
    case QFile::OpenError: return "open error (possibly the file does not exist)";
    case QFile::AbortError: return "aborted";
    case QFile::TimeOutError: return "timeout";
    case QFile::UnspecifiedError: return "unspecified error";
    case QFile::RemoveError: return "failed to delete";
    case QFile::RenameError: return "failed to rename";
    case QFile::PositionError: return "file position error";
    case QFile::ResizeError: return "failed to resize";
    case QFile::PermissionsError: return "file access error";
    case QFile::CopyError: return "copy error";
    default: return "unknown error";
    }
}

bool CmnMakeFileWritable(const QString& path)
{
    return QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::WriteUser);
}
