#include "foundation/files/fileaccess.h"

#include "foundation/text/fill.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// What the user is told stands at a name that is no file; nothing for a regular file.
QString KindOtherThanFile(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return S_ISSOCK(mode) ? "a socket" : "something other than a file";
}

/// Nothing where the name, after a symbolic link, is a regular file or is not there at all.
QString KindAt(const QByteArray& name)
{
    struct stat status = {};
    return ::stat(name.constData(), &status) == 0 ? KindOtherThanFile(status.st_mode) : QString();
}

QString NotAFileText(const QString& kind)
{
    return kind.isEmpty() ? QString() : CmnFill("it is %1, not a file", kind);
}

/// A descriptor opened without waiting for a writer, or -1; `kind` tells what it was refused for.
int OpenRegularFile(const QByteArray& name, QString& kind)
{
    // Looking first opens no device at all; the descriptor tells for certain, should the name change meanwhile.
    if (kind = KindAt(name); !kind.isEmpty())
        return -1;
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return -1;
    struct stat status = {};
    if (::fstat(handle, &status) != 0 || !(kind = KindOtherThanFile(status.st_mode)).isEmpty()) {
        ::close(handle);
        return -1;
    }
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    return handle;
}

} // namespace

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

QString CmnNotAFileText(const QString& path)
{
    return NotAFileText(KindAt(QFile::encodeName(path)));
}

bool CmnOpenFileToRead(QFile& file, QString* notAFile)
{
    if (!QFileInfo(file.fileName()).isNativePath())
        return file.open(QIODevice::ReadOnly);
    QString kind;
    const int handle = OpenRegularFile(QFile::encodeName(file.fileName()), kind);
    if (notAFile)
        *notAFile = NotAFileText(kind);
    if (handle < 0)
        return false;
    if (file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(handle);
    return false;
}
