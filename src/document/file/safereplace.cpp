#include "document/file/safereplace.h"

#include "foundation/files/resolvedpath.h"
#include "foundation/text/fill.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNewSuffix = "_1";
const QString kOldSuffix = "_2";
constexpr mode_t kModeBits = 07777;

QString FollowLink(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
}

QString TargetOf(const QString& path)
{
    return FollowLink(CCmnResolvedPath(path).mappedPath);
}

/// The permissions, the set-id bits and the sticky bit; or none when there is no such file.
std::optional<mode_t> ModeOf(const QString& path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return status.st_mode & kModeBits;
}

bool OwnerMayNotWrite(const std::optional<mode_t>& mode)
{
    return mode && !(*mode & S_IWUSR);
}

QString RenameError(const QString& from, const QString& to)
{
    return CmnFill("Failed to rename file '%1' as '%2'", from, to);
}

/// Makes the renames last. Not every file system can.
void SyncFolderOf(const QString& path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

} // namespace

bool IsReadOnlyFile(const QString& path)
{
    return OwnerMayNotWrite(ModeOf(TargetOf(path)));
}

SSaveResult CSafeFileReplacer::Replace(const QString& path, const CWriter& write)
{
    const QString target = TargetOf(path);
    const std::optional<mode_t> mode = ModeOf(target);
    if (OwnerMayNotWrite(mode))
        return {CmnFill("The file '%1' is read-only, and so is not replaced.", QDir::toNativeSeparators(target))};
    QFile file(target + kNewSuffix);
    if (!file.open(QIODevice::WriteOnly)) {
        CCmnResolvedPath shown(path + kNewSuffix);
        shown.mappedPath = file.fileName();
        return {CmnResolvedPathMessageText(shown, "Cannot open file for writing", file.errorString())};
    }
    // A file system without modes refuses this, and its files have none to keep.
    if (mode)
        ::fchmod(file.handle(), *mode);

    if (const QString error = WriteAndClose(file, write); !error.isEmpty()) {
        Remove(file.fileName());
        return {error};
    }
    return PutInPlace(file.fileName(), target);
}

QString CSafeFileReplacer::WriteAndClose(QFile& file, const CWriter& write)
{
    const QString name = QDir::toNativeSeparators(file.fileName());
    QString error = write(file);
    if (error.isEmpty() && !Sync(file))
        error = CmnFill("Error writing %1", name);
    file.close();
    if (error.isEmpty() && file.error() != QFile::NoError)
        error = CmnFill("Error writing file '%1', %2", name, file.errorString());
    return error;
}

SSaveResult CSafeFileReplacer::PutInPlace(const QString& temporary, const QString& target)
{
    const QString old = target + kOldSuffix;
    const bool replacing = QFileInfo(target).isFile();
    if (replacing && !Rename(target, old)) {
        Remove(temporary);
        return {RenameError(target, old)};
    }
    if (!Rename(temporary, target)) {
        if (replacing && !Rename(old, target))
            return {RenameError(temporary, target) +
                    CmnFill("\n\nYour changes are in '%1', and the file as it was before is in '%2'.", temporary, old)};
        Remove(temporary);
        return {RenameError(temporary, target)};
    }
    SyncFolderOf(target);
    if (replacing && !Remove(old))
        return {.warning = CmnFill("Failed to delete file '%1'\n\nYour changes have been saved. Please delete that "
                                   "older copy yourself, as it will prevent the next save.",
                                   old)};
    return {};
}

bool CSafeFileReplacer::Sync(QFile& file)
{
    // The two errors only say that this file system has no such thing as syncing.
    return file.flush() && (::fsync(file.handle()) == 0 || errno == EINVAL || errno == ENOTSUP);
}

bool CSafeFileReplacer::Rename(const QString& from, const QString& to)
{
    return QFile::rename(from, to);
}

bool CSafeFileReplacer::Remove(const QString& path)
{
    return QFile::remove(path);
}
