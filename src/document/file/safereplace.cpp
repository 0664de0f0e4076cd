#include "document/file/safereplace.h"

#include "document/file/savenames.h"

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

/// A copy that a replacement cut short left, which this one has moved to a name of its own.
struct SMovedAside
{
    QString copy;
    QString aside;
    SFileId file;
    bool cutShort = false;
};

/// The new copy, written and synced, or why it is not.
struct SNewCopy
{
    QString error;
    std::optional<SFileId> file;
};

namespace {

// What the copies that a replacement cut short left are kept as, beside the file.
const QString kInterruptedLabel = "interrupted save";
const QString kOlderLabel = "older copy";
constexpr mode_t kModeBits = 07777;

/// Whether the name still holds that file, and not a link or anything that another program put in its place.
bool Holds(const QString& path, const std::optional<SFileId>& file)
{
    return file && RegularFileAt(path) == file;
}

/// The system's own rename, which moves the name itself, whatever it is, and never writes a byte of a file.
bool RenameWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray destination = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, destination.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Only a file system that cannot refuse to replace in the rename itself is asked by two steps.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    struct stat status = {};
    return ::lstat(destination.constData(), &status) != 0 && errno == ENOENT &&
           ::rename(source.constData(), destination.constData()) == 0;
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

/// Why a copy that was to stand aside as `aside` does not, after the rename of the file that was found there.
QString MoveAsideError(const QString& copy, const QString& aside, const std::optional<SFileId>& file)
{
    if (Holds(copy, file))
        return RenameError(copy, aside);
    return CmnFill("'%1' was changed by another program meanwhile, so it is not kept as '%2'.", Name(copy),
                   Name(aside));
}

QString Paragraphs(const QStringList& texts)
{
    return CmnJoinWithSeparator(texts, "\n\n", false);
}

/// For the user: where the copies that a replacement cut short left are now.
QString KeptNote(const QString& file, const QList<SMovedAside>& moved)
{
    if (moved.isEmpty())
        return {};
    QStringList kept;
    for (const SMovedAside& copy : moved)
        kept << CmnFill(copy.cutShort ? "'%1', which is not complete, as '%2'" : "'%1' as '%2'", Name(copy.copy),
                        Name(copy.aside));
    return CmnFill("An earlier save of '%1' was cut short. What it left is kept under %2: %3.", Shown(file),
                   kept.size() == 1 ? "another name" : "other names", kept.join(" and "));
}

/// The two copies of the file that a replacement may leave, the newer first, where they are files.
QStringList CopiesLeftOf(const SSaveNames& names)
{
    QStringList copies;
    for (const QString& copy : {names.newCopy, names.oldCopy}) {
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

/// The new copy as the user named the file, "<name>_1", and where the folder mappings put it.
CCmnResolvedPath ShownNewCopy(const QString& path, const SSaveNames& names)
{
    CCmnResolvedPath shown(path);
    const bool besideTheName = shown.mappedPath == names.file && names.newCopy.startsWith(names.file);
    shown.path = besideTheName ? path + names.newCopy.mid(names.file.size()) : names.newCopy;
    shown.mappedPath = names.newCopy;
    return shown;
}

/// Whether this process may create, rename and remove names there.
bool CanBeWritten(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

/// Why the copy that was read does not have the file's name again, for the user.
QString WhyNotPutBack(const QString& copy, const QString& target, const std::optional<SFileId>& read)
{
    const QString folder = QFileInfo(target).absolutePath();
    if (!CanBeWritten(folder))
        return CmnFill("The folder '%1' cannot be written, so the copy keeps that name. To keep your changes, save "
                       "the file under another name, in a folder that can be written, with Save As.",
                       Shown(folder));
    const QString why =
        Holds(copy, read)
            ? RenameError(copy, target)
            : CmnFill("'%1' was changed by another program after it was read, so it does not become '%2' again.",
                      Name(copy), Name(target));
    return why + "\n\nSaving the file gives it its own name again.";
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
    const SSaveNames names = SaveNamesOf(path);
    return names.error.isEmpty() && OwnerMayNotWrite(ModeOf(names.file));
}

CSafeFileReplacer::CSafeFileReplacer(CChecker isComplete) : m_isComplete(std::move(isComplete)) {}

SSaveResult CSafeFileReplacer::Replace(const QString& path, const CWriter& write)
{
    const SSaveNames names = SaveNamesOf(path);
    if (!names.error.isEmpty())
        return {names.error};
    if (QString refusal = WhyNotSavable(path, names); !refusal.isEmpty())
        return {std::move(refusal)};
    if (OwnerMayNotWrite(ModeOf(names.file)))
        return {CmnFill("The file '%1' is read-only, and so is not replaced.", Shown(names.file))};
    QList<SMovedAside> moved;
    const auto withNote = [&](const QString& error) { return Paragraphs({error, KeptNote(names.file, moved)}); };
    if (const QString error = KeepWhatAnInterruptionLeft(names, moved); !error.isEmpty())
        return {withNote(error)};
    const SNewCopy written = WriteNewCopy(path, names, write);
    if (!written.error.isEmpty())
        return {withNote(written.error)};
    // The name may have become a folder or a FIFO while the copy was written: the save then stops before any rename.
    if (QString refusal = WhyNotSavable(path, names); !refusal.isEmpty()) {
        RemoveIfStill(names.newCopy, written.file);
        MoveBack(names, moved);
        return {withNote(refusal)};
    }
    const SSaveResult replaced = PutInPlace(names, written.file);
    if (!replaced.error.isEmpty())
        return {withNote(replaced.error)};
    return {.warning = Paragraphs({KeptNote(names.file, moved), replaced.warning})};
}

SInterruptedCopy CSafeFileReplacer::FindInterruptedCopy(const QString& path) const
{
    const SSaveNames names = SaveNamesOf(path);
    if (!names.error.isEmpty())
        return {.note = names.error};
    if (WhatStandsAt(names.file) != EStanding::Nothing)
        return {};
    if (QString complete = FindCompleteCopy(path); !complete.isEmpty())
        return {complete};
    const QStringList copies = CopiesLeftOf(names);
    if (copies.isEmpty())
        return {};
    QStringList shown;
    for (const QString& copy : copies)
        shown << "'" + Name(copy) + "'";
    return {.note = CmnFill("A save of this file was cut short, and what it left is not complete: %1.",
                            shown.join(" and "))};
}

QString CSafeFileReplacer::FindCompleteCopy(const QString& path) const
{
    const QStringList copies = CopiesLeftOf(SaveNamesOf(path));
    const auto complete = std::ranges::find_if(copies, [this](const QString& copy) { return IsComplete(copy); });
    return complete == copies.end() ? QString() : *complete;
}

QString CSafeFileReplacer::PutBack(const QString& path, const QString& copy, const std::optional<SFileId>& read)
{
    const SSaveNames names = SaveNamesOf(path);
    const QString& target = names.file;
    const QString& newer = names.newCopy;
    const QString& older = names.oldCopy;
    const std::optional<SFileId> olderFile = OwnFileAt(older);
    const bool both = olderFile && OwnFileAt(newer);
    // Only the file that was read takes the name: a link or another file put in its place would become the file.
    const bool putBack =
        names.error.isEmpty() && WhatStandsAt(copy) == EStanding::File && RenameHeldFile(copy, target, read);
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
        other = RenameHeldFile(older, aside, olderFile)
                    ? CmnFill("The older copy, '%1', is kept as '%2'.", Name(older), Name(aside))
                    : CmnFill("The older copy, '%1', stays as it is: ", Name(older)) +
                          MoveAsideError(older, aside, olderFile);
    } else if (both) {
        other = CmnFill("The older copy, '%1', stays as it is.", Name(older));
    }
    const QString failure = putBack ? QString() : WhyNotPutBack(copy, target, read);
    return Paragraphs({found, copy == newer ? opened : other, copy == newer ? other : opened, failure});
}

bool CSafeFileReplacer::IsComplete(const QString& path) const
{
    return !m_isComplete || m_isComplete(path);
}

/// A new copy that is not complete is what was being written when the replacement was cut short: this one replaces
/// it, unless the file itself is missing and the copy is all that is left of it. Any other copy may be the only one of
/// somebody's work. A name that is not a file of its own is removed, and what it names is left as it is.
QString CSafeFileReplacer::KeepWhatAnInterruptionLeft(const SSaveNames& names, QList<SMovedAside>& moved)
{
    const QString& target = names.file;
    const bool targetMissing = WhatStandsAt(target) == EStanding::Nothing;
    const std::tuple<QString, QString, bool> copies[] = {{names.newCopy, kInterruptedLabel, true},
                                                         {names.oldCopy, kOlderLabel, false}};
    for (const auto& [copy, label, isNewCopy] : copies) {
        // Whatever is done with a copy is done only to the file that was found there.
        const std::optional<SFileId> held = OwnFileAt(copy);
        const EStanding standing = held ? EStanding::File : WhatStandsAt(copy);
        const bool cutShort = standing == EStanding::File && isNewCopy && !IsComplete(copy);
        if (standing == EStanding::Other || (cutShort && !targetMissing)) {
            // Where another file has taken the name of the one cut short, the save stops at that name.
            if ((standing == EStanding::Other || Holds(copy, held)) && !Remove(copy))
                return CmnFill("Failed to delete file '%1'", Shown(copy));
            continue;
        }
        if (standing != EStanding::File)
            continue;
        const QString aside = FreeNameBeside(target, label);
        if (!RenameHeldFile(copy, aside, held))
            return MoveAsideError(copy, aside, held);
        moved << SMovedAside{copy, aside, *held, cutShort};
    }
    return {};
}

void CSafeFileReplacer::MoveBack(const SSaveNames& names, QList<SMovedAside>& moved)
{
    moved.removeIf([this](const SMovedAside& copy) { return RenameHeldFile(copy.aside, copy.copy, copy.file); });
    SyncFolderOf(names.file);
}

SNewCopy CSafeFileReplacer::WriteNewCopy(const QString& path, const SSaveNames& names, const CWriter& write)
{
    QFile file;
    if (const QString error = CreateNew(file, names.newCopy); !error.isEmpty()) {
        return {CmnResolvedPathMessageText(ShownNewCopy(path, names), "Cannot open file for writing", error)};
    }
    const std::optional<SFileId> written = IdOfOpenFile(file);
    // A file system without modes refuses this, and its files have none to keep.
    if (const std::optional<mode_t> mode = ModeOf(names.file))
        ::fchmod(file.handle(), *mode);

    if (const QString error = WriteAndClose(file, names.newCopy, write); !error.isEmpty()) {
        RemoveIfStill(names.newCopy, written);
        return {error};
    }
    return {.file = written};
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

SSaveResult CSafeFileReplacer::PutInPlace(const SSaveNames& names, const std::optional<SFileId>& written)
{
    const QString& target = names.file;
    const QString& temporary = names.newCopy;
    const QString& old = names.oldCopy;
    const std::optional<SFileId> replaced = RegularFileAt(target);
    if (replaced && !Rename(target, old)) {
        RemoveIfStill(temporary, written);
        return {RenameError(target, old)};
    }
    if (!RenameHeldFile(temporary, target, written)) {
        if (!Holds(temporary, written))
            return RefuseTheChangedCopy(names, replaced);
        if (replaced && !RenameHeldFile(old, target, replaced))
            return {RenameError(temporary, target) +
                    CmnFill("\n\nYour changes are in '%1', and the file as it was before is in '%2'.", temporary, old)};
        RemoveIfStill(temporary, written);
        return {RenameError(temporary, target)};
    }
    SyncFolderOf(target);
    if (Holds(old, replaced) && !Remove(old))
        return {.warning = CmnFill("Failed to delete file '%1'\n\nYour changes have been saved. The older copy "
                                   "stays, and the next save keeps it under a name of its own.",
                                   old)};
    return {};
}

bool CSafeFileReplacer::RenameHeldFile(const QString& from, const QString& to, const std::optional<SFileId>& file)
{
    if (!Holds(from, file) || !Rename(from, to))
        return false;
    if (Holds(to, file))
        return true;
    Rename(to, from);
    return false;
}

SSaveResult CSafeFileReplacer::RefuseTheChangedCopy(const SSaveNames& names, const std::optional<SFileId>& replaced)
{
    const bool restored = !replaced || RenameHeldFile(names.oldCopy, names.file, replaced);
    return {CmnFill("Another program changed '%1' while the file was being saved, so '%2' is not replaced.",
                    Shown(names.newCopy), Shown(names.file)) +
            (restored ? QString() : CmnFill("\n\nThe file as it was before is in '%1'.", Shown(names.oldCopy)))};
}

void CSafeFileReplacer::RemoveIfStill(const QString& path, const std::optional<SFileId>& file)
{
    if (Holds(path, file))
        Remove(path);
}

bool CSafeFileReplacer::Sync(QFile& file)
{
    // The two errors only say that this file system has no such thing as syncing.
    return file.flush() && (::fsync(file.handle()) == 0 || errno == EINVAL || errno == ENOTSUP);
}

bool CSafeFileReplacer::Rename(const QString& from, const QString& to)
{
    return RenameWithoutReplacing(from, to);
}

bool CSafeFileReplacer::Remove(const QString& path)
{
    return QFile::remove(path);
}
