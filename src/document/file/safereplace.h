#pragma once

#include "document/file/savenames.h"

#include <QString>
#include <functional>
#include <optional>

class QFile;
class QIODevice;
struct SMovedAside;
struct SNewCopy;

/// Plain texts for the user. A file was saved exactly when there is no error, whether or not there is a warning.
struct SSaveResult
{
    QString error;
    QString warning;
};

/// What a replacement that was cut short left of a file that is missing.
struct SInterruptedCopy
{
    QString path; ///< The newest complete copy; empty when there is none.
    QString note; ///< For the user, where there are copies but none of them is complete.
};

/// Whether the file that a save to `path` would replace, after the folder mappings and a symbolic link, is one that
/// its owner may not write.
bool IsReadOnlyFile(const QString& path);

/// Gives a file new content so that a complete file survives a failure, or a power cut, at any moment. The content
/// goes to "<name>_1" and is synced to disk; the old file then stands aside as "<name>_2" until the new one has its
/// name. What a replacement that was cut short left under those two names is put right, so that no copy is lost: the
/// next replacement keeps it under a name of its own, and where the file itself is missing, its newest complete copy
/// can be had and put back. The new copy is a file that the replacement creates: a link, a FIFO or any other name
/// that stands in its way is removed, and what it names is never opened nor written. A symbolic link at the name
/// stays, and the file that it names, there or not, is replaced in its own folder (SSaveNames), where every step
/// works. The copy takes the file's name only while its own name still holds the file that was written, so that
/// whatever another program puts in its place never becomes the file.
class CSafeFileReplacer
{
public:
    /// Writes the whole content and returns an error text.
    using CWriter = std::function<QString(QIODevice& device)>;
    /// Whether a file holds the whole of what was written to it.
    using CChecker = std::function<bool(const QString& path)>;

    /// Without `isComplete`, every file counts as complete.
    explicit CSafeFileReplacer(CChecker isComplete = {});
    virtual ~CSafeFileReplacer() = default;

    /// Follows the folder mappings and a symbolic link. The new file takes over the old one's mode exactly. A file
    /// that its owner may not write is refused, as it is whoever saves; so is a name that leads to no regular file but
    /// to something else, or that its folder cannot hold, before anything is written or moved. Where the name leads
    /// to something else once the new copy is written, the new copy is removed and the copies moved aside are moved
    /// back, before any rename of the file.
    [[nodiscard]] SSaveResult Replace(const QString& path, const CWriter& write);

    /// Nothing for a `path` that is there.
    [[nodiscard]] SInterruptedCopy FindInterruptedCopy(const QString& path) const;
    /// The newest complete copy that a replacement cut short left beside `path`, whether or not the file is there;
    /// empty when there is none.
    [[nodiscard]] QString FindCompleteCopy(const QString& path) const;
    /// Gives that copy its name again and keeps the other one under a name of its own. Returns what was found and
    /// done, for the user. `read` is the file that was read from the copy, taken while it was open: only that file
    /// gets the name, whatever another program has put in its place since.
    [[nodiscard]] QString PutBack(const QString& path, const QString& copy, const std::optional<SFileId>& read);

protected:
    // What is asked of the file system. Rename() is the system's own, which moves a name and never overwrites.
    virtual bool Sync(QFile& file);
    virtual bool Rename(const QString& from, const QString& to);
    virtual bool Remove(const QString& path);

private:
    bool IsComplete(const QString& path) const;
    /// Returns why it stopped; `moved` gets what it moved aside, also where it stopped.
    QString KeepWhatAnInterruptionLeft(const SSaveNames& names, QList<SMovedAside>& moved);
    /// Where the names could still take them; those it moves back leave `moved`.
    void MoveBack(const SSaveNames& names, QList<SMovedAside>& moved);
    SNewCopy WriteNewCopy(const QString& path, const SSaveNames& names, const CWriter& write);
    QString WriteAndClose(QFile& file, const QString& path, const CWriter& write);
    SSaveResult PutInPlace(const SSaveNames& names, const std::optional<SFileId>& written);
    /// Renames only where `from` holds that file, and takes back a rename that moved anything else, which another
    /// program put there meanwhile.
    bool RenameHeldFile(const QString& from, const QString& to, const std::optional<SFileId>& file);
    /// Where the new copy's name no longer holds the file that was written: the old file gets its name back.
    SSaveResult RefuseTheChangedCopy(const SSaveNames& names, const std::optional<SFileId>& replaced);
    /// Only where the name still holds that file.
    void RemoveIfStill(const QString& path, const std::optional<SFileId>& file);

    CChecker m_isComplete;
};
