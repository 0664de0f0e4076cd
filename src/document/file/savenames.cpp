#include "document/file/savenames.h"

#include "foundation/files/fileaccess.h"
#include "foundation/files/resolvedpath.h"
#include "foundation/text/fill.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNewSuffix = "_1";
const QString kOldSuffix = "_2";
/// As many links as the system follows in one name.
constexpr int kMostLinks = 40;
constexpr qsizetype kChecksumLength = 8;
/// How much of a name too long for its folder a message shows of its start and of its end, in characters: a name
/// without spaces does not wrap, and a whole one would not fit the message.
constexpr qsizetype kShownStart = 36;
constexpr qsizetype kShownEnd = 20;

/// By the text alone: a link's target may hold "..", which only the file system can take back.
QString FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QString("/") : path.left(slash);
}

QString NameOf(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QString InFolder(const QString& folder, const QString& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

/// After the folder mappings, from the working folder.
QString GivenPath(const QString& path)
{
    const QString mapped = CCmnResolvedPath(path).mappedPath;
    return mapped.startsWith('/') ? mapped : InFolder(QDir::currentPath(), mapped);
}

/// What a link says, or an empty array with errno set.
QByteArray LinkText(const QByteArray& link)
{
    // No link says more than a path can hold; one that filled the buffer changed meanwhile.
    QByteArray text(PATH_MAX, '\0');
    const ssize_t size = ::readlink(link.constData(), text.data(), size_t(text.size()));
    if (size >= text.size())
        errno = ENAMETOOLONG;
    if (size <= 0 || size >= text.size())
        return {};
    text.truncate(size);
    return text;
}

struct SFollowed
{
    QString path;
    int links = 0;
    QString error;
};

/// Follows the links at the name one at a time, each as it says, to the first name that is no link.
SFollowed FollowLinks(QString path)
{
    for (int links = 0;; ++links) {
        const QByteArray name = QFile::encodeName(path);
        struct stat status = {};
        if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return {path, links};
        if (links == kMostLinks)
            return {.error = qt_error_string(ELOOP)};
        const QByteArray text = LinkText(name);
        if (text.isEmpty())
            return {.error = qt_error_string(errno ? errno : ENOENT)};
        const QString target = QFile::decodeName(text);
        path = target.startsWith('/') ? target : InFolder(FolderOf(path), target);
    }
}

QString LinkRefusal(const QString& link, const QString& file, const QString& reason)
{
    return CmnFill("The link '%1' names '%2', which cannot be saved: %3", QDir::toNativeSeparators(link),
                   QDir::toNativeSeparators(file), reason);
}

/// The folder of a file that a link names, without links or "..", so that every name beside the file is plain.
SSaveNames InPlainFolder(const QString& link, const QString& file)
{
    const QString name = NameOf(file);
    const auto failure = [&](const QString& reason) { return SSaveNames{.error = LinkRefusal(link, file, reason)}; };
    if (name.isEmpty() || name == "." || name == "..")
        return failure(qt_error_string(EISDIR));
    const std::unique_ptr<char, decltype(&std::free)> folder(
        ::realpath(QFile::encodeName(FolderOf(file)).constData(), nullptr), &std::free);
    if (!folder)
        return failure(qt_error_string(errno));
    return {.file = InFolder(QFile::decodeName(folder.get()), name)};
}

/// The longest file name that the folder takes, in bytes of the name's encoding.
qsizetype LongestNameIn(const QString& folder)
{
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? qsizetype(longest) : NAME_MAX;
}

/// The start and the end of a long name, by whole characters.
QString Shortened(const QString& name)
{
    const std::u32string characters = name.toStdU32String();
    if (characters.size() <= size_t(kShownStart + kShownEnd))
        return name;
    return QString::fromStdU32String(characters.substr(0, kShownStart)) + QChar(0x2026) +
           QString::fromStdU32String(characters.substr(characters.size() - kShownEnd));
}

/// "<base><tail>", with the base cut short, by whole characters, to fit `longest` bytes.
QString CutToFit(QString base, const QString& tail, qsizetype longest)
{
    while (!base.isEmpty() && QFile::encodeName(base + tail).size() > longest)
        base.chop(base.size() > 1 && base.back().isLowSurrogate() && base[base.size() - 2].isHighSurrogate() ? 2 : 1);
    return base + tail;
}

QString CopyName(const QString& file, const QString& suffix)
{
    const QString folder = FolderOf(file);
    const QString name = NameOf(file);
    const qsizetype longest = LongestNameIn(folder);
    if (QFile::encodeName(name + suffix).size() <= longest)
        return file + suffix;
    const QByteArray checksum = QCryptographicHash::hash(QFile::encodeName(name), QCryptographicHash::Sha1).toHex();
    return InFolder(folder,
                    CutToFit(name, '~' + QString::fromLatin1(checksum.left(kChecksumLength)) + suffix, longest));
}

} // namespace

EStanding WhatStandsAt(const QString& path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return EStanding::Nothing;
    if (S_ISDIR(status.st_mode))
        return EStanding::Folder;
    return S_ISREG(status.st_mode) && status.st_nlink == 1 ? EStanding::File : EStanding::Other;
}

std::optional<SFileId> RegularFileAt(const QString& path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return SFileId{status.st_dev, status.st_ino};
}

std::optional<SFileId> OwnFileAt(const QString& path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1)
        return {};
    return SFileId{status.st_dev, status.st_ino};
}

std::optional<SFileId> IdOfOpenFile(const QFile& file)
{
    struct stat status = {};
    if (::fstat(file.handle(), &status) != 0)
        return {};
    return SFileId{status.st_dev, status.st_ino};
}

SSaveNames SaveNamesOf(const QString& path)
{
    const QString given = GivenPath(path);
    const SFollowed followed = FollowLinks(given);
    if (!followed.error.isEmpty())
        return {.error = CmnFill("The link '%1' cannot be followed to a file: %2", QDir::toNativeSeparators(given),
                                 followed.error)};
    SSaveNames names = followed.links == 0 ? SSaveNames{.file = given} : InPlainFolder(given, followed.path);
    if (names.error.isEmpty()) {
        names.newCopy = CopyName(names.file, kNewSuffix);
        names.oldCopy = CopyName(names.file, kOldSuffix);
    }
    return names;
}

QString FreeNameBeside(const QString& file, const QString& label)
{
    const QFileInfo info(file);
    const QString extension = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
    const qsizetype longest = LongestNameIn(info.absolutePath());
    for (int number = 1;; ++number) {
        const QString numbered = number == 1 ? label : CmnFill("%1 %2", label, number);
        const QString candidate =
            info.dir().filePath(CutToFit(info.completeBaseName(), CmnFill(" (%1)%2", numbered, extension), longest));
        if (WhatStandsAt(candidate) == EStanding::Nothing)
            return candidate;
    }
}

QString WhyNotSavable(const QString& path, const SSaveNames& names)
{
    const QString folder = FolderOf(names.file);
    const QByteArray name = QFile::encodeName(NameOf(names.file));
    if (const qsizetype longest = LongestNameIn(folder); name.size() > longest)
        return CmnFill("The name '%1' is too long for the folder '%2': it has %3 bytes, and the folder takes names of "
                       "at most %4 bytes.",
                       Shortened(NameOf(names.file)), QDir::toNativeSeparators(folder), name.size(), longest);
    const QString notAFile = CmnNotAFileText(names.file);
    if (notAFile.isEmpty())
        return {};
    const QString given = GivenPath(path);
    return given == names.file ? CmnFill("'%1' cannot be saved: %2", QDir::toNativeSeparators(given), notAFile)
                               : LinkRefusal(given, names.file, notAFile);
}
