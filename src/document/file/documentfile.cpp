#include "document/file/documentfile.h"

#include "breeding/fieldcontexts.h"
#include "foundation/application/appinfo.h"
#include "foundation/application/environment.h"
#include "foundation/files/fileaccess.h"
#include "foundation/files/filenames.h"
#include "foundation/files/resolvedpath.h"
#include "foundation/streams/compressor.h"
#include "foundation/streams/datastream.h"
#include "foundation/text/fill.h"
#include "foundation/text/lines.h"
#include "foundation/text/numbertext.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kCompressionLevel = 6;
constexpr int kBufferSize = 65500;
const QByteArray kZlibHeader = "\x78\x9c";
const QString kCorrupted = "File is corrupted";
const QString kWriteError = "Write error";
const QString kOutOfMemory =
    "The memory ran out while the file was read, so it was not opened. Close other programs and open it again.";

bool FileHasSettingsTable()
{
    return CmnGetAppInfo().documentSettings && CmnGetAppInfo().settingsInDocument;
}

/// In order of key, so that the same document gives the same file.
void WriteTable(QDataStream& stream, const CmnByteArrayHash& table)
{
    QStringList keys = table.keys();
    keys.sort();
    stream << qint32(keys.size());
    for (const QString& key : std::as_const(keys))
        stream << key << table[key];
}

/// Only the values that a part of the settings reads are held, together no more than one array of bytes may hold;
/// the others are passed over, however large.
CmnByteArrayHash ReadTable(QDataStream& stream)
{
    CmnByteArrayHash table;
    qint64 held = 0;
    const bool complete = CmnReadCounted(stream, [&] {
        const auto key = CmnRead<QString>(stream);
        if (!CDocumentSettings::ReadsKey(key)) {
            CmnSkipBounded(stream);
            return;
        }
        QByteArray value;
        CmnReadBounded(stream, value, kCmnMostByteArrayBytes - held);
        held += value.size();
        table.insert(key, value);
    });
    return complete ? table : CmnByteArrayHash();
}

/// Why a data file cannot hold the settings, which the reader takes only within the bound of one array; or nothing.
QString TooLargeSettingsRefusal(const CmnByteArrayHash& table)
{
    qint64 bytes = 0;
    for (const QByteArray& value : table)
        bytes += value.size();
    if (bytes <= kCmnMostByteArrayBytes)
        return {};
    return CmnFill("The file was not saved, because its settings take %1 bytes, and a data file holds no more than %2. "
                   "Remove some pictures from the themes and the forms, and save again.",
                   CmnThousandsText64(bytes), CmnThousandsText64(kCmnMostByteArrayBytes));
}

QString ReadSettings(QDataStream& stream, SOpenedDocument& opened)
{
    opened.settings = CDocumentSettings();
    const QStringList unreadable = opened.settings.TakeReadableParts(ReadTable(stream));
    BioRegApplyDefaultFieldsSettings(opened.settings.fields);
    if (!unreadable.isEmpty())
        opened.notice = CmnFill("Some of the settings in this file could not be read, and the defaults are used in "
                                "their place: %1.\n\nSaving the file will make this permanent. To keep the file as it "
                                "is, use Save As and choose another name.",
                                unreadable.join(", "));
    return CheckUserFieldLimit(opened.settings);
}

/// The stream's own end, with its checksum, follows the end marker at once. Anything else that it holds after the
/// document is damage, found by the first byte of it, however much more there would be.
bool EndsSoundly(CCmnIOCompressor& compressor)
{
    char next = 0;
    return compressor.read(&next, 1) == 0 && !compressor.HasError();
}

/// What reading a container found: why it is refused, and whether it reads through to its end marker and checksum.
struct SContainerRead
{
    QString error;
    bool complete = false;
};

/// Too many user fields refuse the file whatever else is wrong with it.
SContainerRead ReadContainer(QIODevice& device, SOpenedDocument& opened)
{
    const bool beginsLikeOurs = device.peek(kZlibHeader.size()) == kZlibHeader;
    CCmnIOCompressor compressor(&device, kCompressionLevel, kBufferSize);
    if (!compressor.open(QIODevice::ReadOnly))
        return {compressor.errorString()};
    CCmnDataStream stream(&compressor);

    if (CmnRead<qint32>(stream) != CCmnDocument::kStartMarker)
        return {beginsLikeOurs && compressor.HasError() ? kCorrupted : CmnInvalidFileFormatMessage()};
    if (QString error = opened.document->ExchangeStream(&stream, false); !error.isEmpty())
        return {error};
    const QString refusal = FileHasSettingsTable() ? ReadSettings(stream, opened) : QString();
    const bool ended = CmnRead<qint32>(stream) == CCmnDocument::kEndMarker && CmnIsOk(stream);
    const bool complete = ended && EndsSoundly(compressor);
    return {refusal.isEmpty() && !complete ? kCorrupted : refusal, complete};
}

/// Whether the file holds a whole data file, as a save writes it, whether or not it would be opened.
bool IsCompleteDocumentFile(const QString& path)
{
    QFile file(path);
    SOpenedDocument scratch{std::make_shared<CDocument>()};
    if (!CmnOpenFileToRead(file))
        return false;
    bool complete = false;
    const bool ranOut = CmnRanOutOfMemory([&] {
        complete = CmnGetAppInfo().compressedDocuments ? ReadContainer(file, scratch).complete
                                                       : scratch.document->ExchangeDevice(&file, false).isEmpty();
    });
    return complete && !ranOut;
}

/// A file may hold more than the memory takes: the opening then ends with a message, and the program goes on.
QString ReadDocument(QIODevice& device, SOpenedDocument& opened, CCmnProgressDialog* progress)
{
    QString error;
    const bool ranOut = CmnRanOutOfMemory([&] {
        error = CmnGetAppInfo().compressedDocuments ? ReadContainer(device, opened).error
                                                    : opened.document->ExchangeDevice(&device, false);
        if (error.isEmpty())
            error = opened.document->OnLoaded(progress, &opened.notice, &opened.messages);
    });
    if (!ranOut)
        return error;
    opened.document.reset();
    opened.notice.clear();
    opened.messages.clear();
    return kOutOfMemory;
}

/// Where the data file is there but does not read, the newest complete copy beside it is offered in its place.
void OfferCompleteCopy(const QString& path, const CSafeFileReplacer& replacer, SOpenedDocument& opened)
{
    const QString mapped = CCmnResolvedPath(path).mappedPath;
    if (opened.error.isEmpty() || opened.error == kCmnCancelledError || !QFileInfo::exists(mapped) ||
        IsCompleteDocumentFile(mapped))
        return;
    opened.copy = replacer.FindCompleteCopy(path);
    if (opened.copy.isEmpty())
        return;
    opened.error = CmnJoinWithSeparator(
        {opened.error,
         CmnFill("A save of '%1' was cut short, and left a complete copy of it as '%2'. Do you want to open that "
                 "copy in its place? The next save then replaces '%1', and keeps the copies under names of their "
                 "own.",
                 QFileInfo(path).fileName(), QFileInfo(opened.copy).fileName())},
        "\n\n", false);
}

QString WriteContainer(QIODevice& device, CCmnDocument& document, const CDocumentSettings& settings)
{
    const CmnByteArrayHash table = FileHasSettingsTable() ? settings.ToHash() : CmnByteArrayHash();
    if (QString refusal = TooLargeSettingsRefusal(table); !refusal.isEmpty())
        return refusal;
    CCmnIOCompressor compressor(&device, kCompressionLevel, kBufferSize);
    if (!compressor.open(QIODevice::WriteOnly))
        return kWriteError;
    CCmnDataStream stream(&compressor);

    stream << CCmnDocument::kStartMarker;
    if (const QString error = document.ExchangeStream(&stream, true); !error.isEmpty())
        return error;
    if (FileHasSettingsTable())
        WriteTable(stream, table);
    stream << CCmnDocument::kEndMarker;

    compressor.close();
    if (compressor.HasError())
        return kWriteError + ": " + device.errorString();
    return CmnIsOk(stream) ? QString() : kWriteError;
}

} // namespace

bool IsNativeDocumentFile(const QString& path)
{
    const QString& native = CmnGetAppInfo().nativeExtension;
    return !native.isEmpty() && CmnFileExtension(path).compare(native, Qt::CaseInsensitive) == 0;
}

SOpenedDocument OpenDocumentFile(const QString& path, int openFlags, const CDocumentSettings& defaults,
                                 CCmnProgressDialog* progress, QWidget* parent)
{
    SOpenedDocument opened{std::make_shared<CDocument>(openFlags), defaults};
    const CCmnResolvedPath resolved(path);
    CSafeFileReplacer replacer(IsCompleteDocumentFile);
    const SInterruptedCopy interrupted =
        IsNativeDocumentFile(path) ? replacer.FindInterruptedCopy(path) : SInterruptedCopy();
    QFile file(interrupted.path.isEmpty() ? resolved.mappedPath : interrupted.path);
    if (QString notAFile; !CmnOpenFileToRead(file, &notAFile)) {
        opened.error = CmnJoinWithSeparator(
            {CmnResolvedPathMessageText(resolved, "Unable to open file", notAFile), interrupted.note}, "\n\n", false);
    } else if (IsNativeDocumentFile(path)) {
        opened.document->SetPath(path);
        opened.error = ReadDocument(file, opened, progress);
        const std::optional<SFileId> read = IdOfOpenFile(file);
        file.close();
        if (opened.error.isEmpty() && !interrupted.path.isEmpty())
            opened.notice =
                CmnJoinWithSeparator({replacer.PutBack(path, interrupted.path, read), opened.notice}, "\n\n", false);
    } else {
        opened.error = opened.document->ImportFile(progress, &opened.notice, &opened.messages, &opened.account, path,
                                                   &file, &opened.settings, parent);
        opened.document->SetModified(true);
    }
    if (IsNativeDocumentFile(path) && interrupted.path.isEmpty())
        OfferCompleteCopy(path, replacer, opened);
    if (!opened.error.isEmpty())
        opened.document.reset();
    return opened;
}

SOpenedDocument OpenDocumentCopy(const QString& path, const QString& copy, int openFlags,
                                 const CDocumentSettings& defaults, CCmnProgressDialog* progress)
{
    SOpenedDocument opened{std::make_shared<CDocument>(openFlags), defaults};
    QFile file(copy);
    if (QString notAFile; !CmnOpenFileToRead(file, &notAFile)) {
        opened.error = CmnResolvedPathMessageText(CCmnResolvedPath(copy), "Unable to open file", notAFile);
    } else {
        opened.document->SetPath(path);
        opened.error = ReadDocument(file, opened, progress);
    }
    if (!opened.error.isEmpty())
        opened.document.reset();
    return opened;
}

SSaveResult SaveDocumentFile(const QString& path, CCmnDocument& document, const CDocumentSettings& settings)
{
    const SSaveResult result = CSafeFileReplacer(IsCompleteDocumentFile).Replace(path, [&](QIODevice& device) {
        return WriteDocument(device, document, settings);
    });
    if (result.error.isEmpty()) {
        document.SetPath(path);
        document.SetModified(false);
    }
    return result;
}

QString WriteDocument(QIODevice& device, CCmnDocument& document, const CDocumentSettings& settings)
{
    document.SuspendBackgroundActivity();
    const QString error = CmnGetAppInfo().compressedDocuments ? WriteContainer(device, document, settings)
                                                              : document.ExchangeDevice(&device, true);
    document.ResumeBackgroundActivity();
    return error;
}

QString CheckUserFieldLimit(const CDocumentSettings& settings)
{
    const int count = settings.fields.UserFields().Count();
    if (count <= CDocument::kMaxUserFields)
        return {};
    return CmnFill("This file has %1 user fields, but %2 has a maximum of %3 user fields.", count,
                   CmnGetAppInfo().applicationTitle, CDocument::kMaxUserFields);
}
