#include "document/file/safereplace.h"

#include "foundation/files/resolvedpath.h"
#include "foundation/text/fill.h"
#include "foundation/text/lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

const QString kNewSuffix = "_1";
const QString kOldSuffix = "_2";
// What the copies that a replacement cut short left are kept as, beside the file.
const QString kInterruptedLabel = "interrupted save";
const QString kOlderLabel = "older copy";
constexpr mode_t kModeBits = 07777;

/// What stands at a name, found without following a link or opening anything.
enum class EStanding {
    Nothing,
    Folder,
    /// A regular file that has no other name.
    File,
    /// A link of any kind, a FIFO, a socket or a device: nothing that a save may write into or take for its copy.
    Other,
};

EStanding WhatStandsAt(const QString& path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return EStanding::Nothing;
    if (S_ISDIR(status.st_mode))
        return EStanding::Folder;
    return S_ISREG(status.st_mode) && status.st_nlink == 1 ? EStanding::File : EStanding::Other;
}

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

QString Name(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString Paragraphs(const QStringList& texts)
{
    return CmnJoinWithSeparator(texts, "\n\n", false);
}

/// The longest file name that the folder takes, in bytes of the name's encoding.
qsizetype LongestNameIn(const QString& folder)
{
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? qsizetype(longest) : NAME_MAX;
}

/// "<base> (<label>)<extension>", with the base cut short, by whole characters, to fit `longest` bytes.
QString NameThatFits(QString base, const QString& label, const QString& extension, qsizetype longest)
{
    const auto name = [&] { return CmnFill("%1 (%2)%3", base, label, extension); };
    while (!base.isEmpty() && QFile::encodeName(name()).size() > longest)
        base.chop(base.size() > 1 && base.back().isLowSurrogate() && base[base.size() - 2].isHighSurrogate() ? 2 : 1);
    return name();
}

/// "kennel (older copy).ped" beside "kennel.ped", or "kennel (older copy 2).ped" if that is taken.
QString FreeNameBeside(const QString& target, const QString& label)
{
    const QFileInfo info(target);
    const QString extension = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
    const qsizetype longest = LongestNameIn(info.absolutePath());
    for (int number = 1;; ++number) {
        const QString numbered = number == 1 ? label : CmnFill("%1 %2", label, number);
        const QString candidate =
            info.dir().filePath(NameThatFits(info.completeBaseName(), numbered, extension, longest));
        if (WhatStandsAt(candidate) == EStanding::Nothing)
            return candidate;
    }
}

/// The two copies of the file that a replacement may leave, the newer first, where they are files.
QStringList CopiesLeftOf(const QString& target)
{
    QStringList copies;
    for (const QString& copy : {target + kNewSuffix, target + kOldSuffix}) {
        if (WhatStandsAt(copy) == EStanding::File)
            copies << copy;
    }
    return copies;
}

/// Creates a file at the name, which must be free, and opens it for writing; returns the system's error text. Nothing
/// that stands at the name is followed or opened.
QString CreateNew(QFile& file, const QString& name)
{
    if (WhatStandsAt(name) == EStanding::Folder)
        return qt_error_string(EISDIR);
    const int handle =
        ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (handle < 0)
        return qt_error_string(errno);
    if (!file.open(handle, QIODevice::WriteOnly, QFile::AutoCloseHandle)) {
        ::close(handle);
        ::unlink(QFile::encodeName(name).constData());
        return file.errorString();
    }
    return {};
}

/// Whether this process may create, rename and remove names there.
bool CanBeWritten(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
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

CSafeFileReplacer::CSafeFileReplacer(CChecker isComplete) : m_isComplete(std::move(isComplete)) {}

SSaveResult CSafeFileReplacer::Replace(const QString& path, const CWriter& write)
{
    const QString target = TargetOf(path);
    if (OwnerMayNotWrite(ModeOf(target)))
        return {CmnFill("The file '%1' is read-only, and so is not replaced.", Shown(target))};
    const SSaveResult kept = KeepWhatAnInterruptionLeft(target);
    if (!kept.error.isEmpty())
        return {Paragraphs({kept.error, kept.warning})};
    const SSaveResult replaced = WriteInPlace(path, target, write);
    if (!replaced.error.isEmpty())
        return {Paragraphs({replaced.error, kept.warning})};
    return {.warning = Paragraphs({kept.warning, replaced.warning})};
}

SInterruptedCopy CSafeFileReplacer::FindInterruptedCopy(const QString& path) const
{
    const QString target = TargetOf(path);
    if (QFileInfo::exists(target))
        return {};
    if (QString complete = FindCompleteCopy(path); !complete.isEmpty())
        return {complete};
    const QStringList copies = CopiesLeftOf(target);
    if (copies.isEmpty())
        return {};
    QStringList names;
    for (const QString& copy : copies)
        names << "'" + Name(copy) + "'";
    return {.note = CmnFill("A save of this file was cut short, and what it left is not complete: %1.",
                            names.join(" and "))};
}

QString CSafeFileReplacer::FindCompleteCopy(const QString& path) const
{
    const QStringList copies = CopiesLeftOf(TargetOf(path));
    const auto complete = std::ranges::find_if(copies, [this](const QString& copy) { return IsComplete(copy); });
    return complete == copies.end() ? QString() : *complete;
}

QString CSafeFileReplacer::PutBack(const QString& path, const QString& copy)
{
    const QString target = TargetOf(path);
    const QString newer = target + kNewSuffix;
    const QString older = target + kOldSuffix;
    const bool both = CopiesLeftOf(target).size() == 2;
    const bool putBack = Rename(copy, target);
    if (putBack)
        SyncFolderOf(target);

    const QString found =
        both ? CmnFill("A save of '%1' was cut short, and left the file under two other names.", Shown(target))
             : CmnFill("A save of '%1' was cut short, and left the file as '%2'.", Shown(target), Name(copy));
    const QString which = !both           ? QString("That copy")
                          : copy == newer ? CmnFill("The newer copy, '%1',", Name(newer))
                                          : CmnFill("The older copy, '%1',", Name(older));
    const QString opened = CmnFill("%1 is complete. It is open now", which) +
                           (putBack ? CmnFill(", and is '%1' again.", Name(target)) : QString("."));
    QString other;
    if (both && copy == older) {
        other = CmnFill("The newer copy, '%1', is not complete, and the next save replaces it.", Name(newer));
    } else if (both && putBack) {
        const QString aside = FreeNameBeside(target, kOlderLabel);
        other = Rename(older, aside)
                    ? CmnFill("The older copy, '%1', is kept as '%2'.", Name(older), Name(aside))
                    : CmnFill("The older copy, '%1', stays as it is: ", Name(older)) + RenameError(older, aside);
    } else if (both) {
        other = CmnFill("The older copy, '%1', stays as it is.", Name(older));
    }
    const QString folder = QFileInfo(target).absolutePath();
    const QString failure = putBack ? QString()
                            : CanBeWritten(folder)
                                ? RenameError(copy, target) + "\n\nSaving the file gives it its own name again."
                                : CmnFill("The folder '%1' cannot be written, so the copy keeps that name. To keep "
                                          "your changes, save the file under another name, in a folder that can be "
                                          "written, with Save As.",
                                          Shown(folder));
    return Paragraphs({found, copy == newer ? opened : other, copy == newer ? other : opened, failure});
}

bool CSafeFileReplacer::IsComplete(const QString& path) const
{
    return !m_isComplete || m_isComplete(path);
}

/// A new copy that is not complete is what was being written when the replacement was cut short: this one replaces
/// it, unless the file itself is missing and the copy is all that is left of it. Any other copy may be the only one of
/// somebody's work. A name that is not a file of its own is removed, and what it names is left as it is.
SSaveResult CSafeFileReplacer::KeepWhatAnInterruptionLeft(const QString& target)
{
    QStringList kept;
    const auto note = [&] {
        if (kept.isEmpty())
            return QString();
        return CmnFill("An earlier save of '%1' was cut short. What it left is kept under %2: %3.", Shown(target),
                       kept.size() == 1 ? "another name" : "other names", kept.join(" and "));
    };
    const bool targetMissing = WhatStandsAt(target) == EStanding::Nothing;
    const std::tuple<QString, QString, bool> copies[] = {{target + kNewSuffix, kInterruptedLabel, true},
                                                         {target + kOldSuffix, kOlderLabel, false}};
    for (const auto& [copy, label, isNewCopy] : copies) {
        const EStanding standing = WhatStandsAt(copy);
        const bool cutShort = standing == EStanding::File && isNewCopy && !IsComplete(copy);
        if (standing == EStanding::Other || (cutShort && !targetMissing)) {
            if (!Remove(copy))
                return {CmnFill("Failed to delete file '%1'", Shown(copy)), note()};
            continue;
        }
        if (standing != EStanding::File)
            continue;
        const QString aside = FreeNameBeside(target, label);
        if (!Rename(copy, aside))
            return {RenameError(copy, aside), note()};
        kept << CmnFill(cutShort ? "'%1', which is not complete, as '%2'" : "'%1' as '%2'", Name(copy), Name(aside));
    }
    return {.warning = note()};
}

SSaveResult CSafeFileReplacer::WriteInPlace(const QString& path, const QString& target, const CWriter& write)
{
    const QString temporary = target + kNewSuffix;
    QFile file;
    if (const QString error = CreateNew(file, temporary); !error.isEmpty()) {
        CCmnResolvedPath shown(path + kNewSuffix);
        shown.mappedPath = temporary;
        return {CmnResolvedPathMessageText(shown, "Cannot open file for writing", error)};
    }
    // A file system without modes refuses this, and its files have none to keep.
    if (const std::optional<mode_t> mode = ModeOf(target))
        ::fchmod(file.handle(), *mode);

    if (const QString error = WriteAndClose(file, temporary, write); !error.isEmpty()) {
        Remove(temporary);
        return {error};
    }
    return PutInPlace(temporary, target);
}

QString CSafeFileReplacer::WriteAndClose(QFile& file, const QString& path, const CWriter& write)
{
    const QString name = Shown(path);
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
        return {.warning = CmnFill("Failed to delete file '%1'\n\nYour changes have been saved. The older copy "
                                   "stays, and the next save keeps it under a name of its own.",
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
