#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

class QFile;

/// What stands at a name, found without following a link or opening anything.
enum class EStanding {
    Nothing,
    Folder,
    /// A regular file that has no other name.
    File,
    /// A link of any kind, a FIFO, a socket or a device: nothing that a save may write into or take for its copy.
    Other,
};

EStanding WhatStandsAt(const QString& path);

/// Which file a name holds, whatever the name is now.
struct SFileId
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const SFileId&) const = default;
};

/// The regular file at the name, not followed through a link; none where the name holds anything else.
std::optional<SFileId> RegularFileAt(const QString& path);
/// The same, where the file has no other name: what WhatStandsAt() calls a file.
std::optional<SFileId> OwnFileAt(const QString& path);
/// The file that is open, whatever its name holds now.
std::optional<SFileId> IdOfOpenFile(const QFile& file);

/// The names that a save works with, all in one folder: the file, and the two copies that a save leaves beside it
/// while it runs. The file is what a symbolic link at the given name names, followed link by link whether or not that
/// file is there yet, in its folder without links; otherwise it is the name itself. A copy is "<name>_1" or
/// "<name>_2", or, where that would not fit the folder's limit on names, the name cut short by whole characters and
/// marked with a checksum of the whole name, so that no other file's copy takes it.
struct SSaveNames
{
    QString file;
    QString newCopy;
    QString oldCopy;
    /// Why a link at the name leads to no file, for the user; the names are then empty.
    QString error;
};

/// After the folder mappings.
[[nodiscard]] SSaveNames SaveNamesOf(const QString& path);

/// Why nothing can be saved under the names at all, for the user: the file is a folder, a FIFO, a device or a socket,
/// or its name is longer than its folder takes. Empty where it is a regular file or is not there yet.
[[nodiscard]] QString WhyNotSavable(const QString& path, const SSaveNames& names);

/// A name that nothing stands at, beside the file: "kennel (older copy).ped", or "kennel (older copy 2).ped" if that
/// is taken, with the base cut short by whole characters to fit the folder's limit.
[[nodiscard]] QString FreeNameBeside(const QString& file, const QString& label);
