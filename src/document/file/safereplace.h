#pragma once

#include <QString>
#include <functional>

class QFile;
class QIODevice;

/// Plain texts for the user. A file was saved exactly when there is no error, whether or not there is a warning.
struct SSaveResult
{
    QString error;
    QString warning;
};

/// Whether the file that a save to `path` would replace, after the folder mappings and a symbolic link, is one that
/// its owner may not write.
bool IsReadOnlyFile(const QString& path);

/// Gives a file new content so that a complete file survives a failure, or a power cut, at any moment. The content
/// goes to "<name>_1" and is synced to disk; the old file then stands aside as "<name>_2" until the new one has its
/// name. A "<name>_2" that is there already may be somebody's only copy, and so refuses the save.
class CSafeFileReplacer
{
public:
    /// Writes the whole content and returns an error text.
    using CWriter = std::function<QString(QIODevice& device)>;

    virtual ~CSafeFileReplacer() = default;

    /// Follows the folder mappings and a symbolic link. The new file takes over the old one's mode exactly. A file
    /// that its owner may not write is refused, as it is whoever saves.
    [[nodiscard]] SSaveResult Replace(const QString& path, const CWriter& write);

protected:
    // What is asked of the file system. Rename() never overwrites.
    virtual bool Sync(QFile& file);
    virtual bool Rename(const QString& from, const QString& to);
    virtual bool Remove(const QString& path);

private:
    QString WriteAndClose(QFile& file, const CWriter& write);
    SSaveResult PutInPlace(const QString& temporary, const QString& target);
};
