#include "foundation/textfiles/textfile.h"

#include "foundation/files/fileaccess.h"
#include "foundation/files/filenames.h"
#include "foundation/files/resolvedpath.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "foundation/textfiles/codecs.h"

#include <QBuffer>
#include <QFile>
#include <QTextCodec>

#include <optional>
#include <utility>

namespace {

constexpr qsizetype kBlockSize = 10000;
/// DOS ends a text with ^Z, which is no character of it.
constexpr char kEndOfDosText = '\x1A';

QString UnknownCodecText(const CCmnTextEncoding& encoding)
{
    return CmnFill("unknown/invalid codec '%1'", encoding.charset);
}

QByteArray MarkOf(const CCmnTextEncoding& encoding)
{
    return encoding.byteOrderMark ? CmnByteOrderMarkForCharset(encoding.charset) : QByteArray();
}

/// The error that the device reports if it is a file, else the fallback.
QString DeviceErrorText(const QIODevice* device, QFile::FileError fallback)
{
    const auto* file = qobject_cast<const QFileDevice*>(device);
    return CmnFileErrorText(file && file->error() != QFile::NoError ? file->error() : fallback);
}

/// What the decoder still holds at the end of the input. Qt has no call for this, so a blank pushes it out.
QString FinishDecoding(QTextDecoder& decoder)
{
    QString rest = decoder.needsMoreData() ? decoder.toUnicode(" ", 1) : QString();
    rest.chop(1);
    return rest;
}

std::optional<QStringList> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!CmnOpenFileToRead(file))
        return {};
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return {};

    CCmnTextEncoding encoding;
    encoding.FromByteArray(bytes);
    QBuffer buffer(&bytes);
    CCmnTextFileReader reader;
    if (!buffer.open(QIODevice::ReadOnly) || !reader.Open(encoding, &buffer).isEmpty())
        return {};
    QStringList lines = reader.ReadAllLines();
    if (!reader.Error().isEmpty())
        return {};
    return lines;
}

} // namespace

CCmnTextFileReader::CCmnTextFileReader() = default;
CCmnTextFileReader::~CCmnTextFileReader()
{
    StopKeeping();
}

void CCmnTextFileReader::StopKeeping()
{
    if (m_keeping)
        std::exchange(m_keeping, nullptr)->LetGoOfAll();
}

QString CCmnTextFileReader::Open(const CCmnTextEncoding& encoding, QIODevice* device, QTextCodec* codec)
{
    OpenText(CmnLineEndingFromName(encoding.lineEnding), {});
    if (!codec)
        codec = CmnTextCodecForEncodingName(encoding.charset);
    if (!codec)
        return UnknownCodecText(encoding);
    m_decoder.reset(codec->makeDecoder());
    m_mixed = dynamic_cast<const CCmnMixedUtf8Codec*>(codec);
    m_mixedState.clear();
    m_unreadBytes = CCmnUnreadBytes(codec);
    if (!m_decoder)
        return "internal error, cannot create text decoder";

    m_device = device;
    m_source = device;
    m_bytesAreCharacters = codec->fromUnicode(QStringLiteral("\n")).size() == 1;
    m_pendingMark = MarkOf(encoding);
    HasMore();
    return m_error;
}

void CCmnTextFileReader::OpenText(ECmnLineEnding lineEnding, const QString& text)
{
    m_unreadBytes = CCmnUnreadBytes();
    m_mixed = nullptr;
    m_otherAt.clear();
    m_nextOther = 0;
    m_linesInOther = {};
    m_lineEnding = lineEnding;
    m_device = nullptr;
    m_source = nullptr;
    StopKeeping();
    m_kept.reset();
    m_keptAt = {};
    m_keptCharacters = 0;
    m_keptSize = -1;
    m_buffer = text;
    m_position = 0;
    m_lines = 0;
    m_error.clear();
}

void CCmnTextFileReader::Keep(std::shared_ptr<CCmnKeptLines> lines)
{
    m_keeping = std::move(lines);
}

QString CCmnTextFileReader::OpenKept(std::shared_ptr<CCmnKeptLines> lines)
{
    OpenText(ECmnLineEnding::LF, {});
    m_unreadBytes = lines->UnreadBytes();
    m_linesInOther = lines->LinesInOtherSet();
    m_keptSize = lines->Characters();
    m_kept = std::move(lines);
    HasMore();
    return m_error;
}

bool CCmnTextFileReader::HasMore()
{
    if (m_kept) {
        if (!m_kept->AtEnd(m_keptAt))
            return true;
        End(m_kept->Error());
        return false;
    }
    if (BufferHasMore())
        return true;
    if (m_keeping)
        std::exchange(m_keeping, nullptr)->End(m_error, m_unreadBytes, m_linesInOther);
    return false;
}

bool CCmnTextFileReader::BufferHasMore()
{
    while (m_position >= m_buffer.size() && m_device)
        FillBuffer();
    return m_position < m_buffer.size();
}

QString CCmnTextFileReader::ReadKeptLine()
{
    ++m_lines;
    QString line = m_kept->Next(m_keptAt).toString();
    m_keptCharacters += line.size() + 1;
    m_kept->Passed(m_keptAt);
    if (m_kept->AtEnd(m_keptAt) && !m_kept->Error().isEmpty())
        End(m_kept->Error());
    return line;
}

QString CCmnTextFileReader::ReadLine()
{
    if (m_kept)
        return ReadKeptLine();
    ++m_lines;
    QString line;
    if (m_lineEnding != ECmnLineEnding::CRLF) {
        AppendUpTo(m_lineEnding == ECmnLineEnding::CR ? u'\r' : u'\n', line);
    } else if (AppendUpTo(u'\n', line) && line.endsWith(u'\r')) {
        // A CR that no LF follows is part of the line, as a cell that holds one was written. An LF alone ends a line
        // too: programs that append to a CR+LF file often end their lines so, and a quoted cell that holds one is
        // joined again by the CSV reader.
        line.chop(1);
    }
    EndLineInOtherSet(line);
    if (m_keeping)
        m_keeping->Append(line);
    return line;
}

void CCmnTextFileReader::NoteOtherSet(qsizetype end, const QString& line)
{
    if (m_nextOther >= m_otherAt.size() || m_otherAt[m_nextOther] >= end)
        return;
    if (m_otherInLine < 0)
        m_otherInLine = line.size() + m_otherAt[m_nextOther] - m_position;
    while (m_nextOther < m_otherAt.size() && m_otherAt[m_nextOther] < end)
        ++m_nextOther;
}

void CCmnTextFileReader::EndLineInOtherSet(const QString& line)
{
    const qsizetype at = std::exchange(m_otherInLine, -1);
    if (at < 0)
        return;
    if (m_linesInOther.lines.isEmpty()) {
        const auto inWord = [&line](qsizetype i) {
            const QChar character = line[i];
            return character.isLetterOrNumber() || character.isMark() || character == u' ' || character == u'-' ||
                   character == u'\'' || character == u'.' || character.unicode() >= 0x80;
        };
        qsizetype start = std::min(at, line.size());
        qsizetype end = start;
        while (start > 0 && inWord(start - 1))
            --start;
        while (end < line.size() && inWord(end))
            ++end;
        m_linesInOther.firstWord = line.mid(start, end - start).trimmed();
    }
    m_linesInOther.lines << m_lines;
}

QStringList CCmnTextFileReader::ReadAllLines()
{
    QStringList lines;
    while (HasMore())
        lines += ReadLine();
    return lines;
}

/// Passes the terminator without appending it; false when the text ends first.
bool CCmnTextFileReader::AppendUpTo(QChar terminator, QString& line)
{
    while (BufferHasMore()) {
        const qsizetype found = m_buffer.indexOf(terminator, m_position);
        const qsizetype end = found < 0 ? m_buffer.size() : found;
        NoteOtherSet(end, line);
        line += QStringView(m_buffer).mid(m_position, end - m_position);
        m_position = end + 1;
        if (line.size() > kCmnMostLineCharacters) {
            line.clear();
            End(CmnLongLineError(m_lines));
            return false;
        }
        if (found >= 0)
            return true;
    }
    return false;
}

QString CmnLongLineError(qint64 line)
{
    return CmnFill(
        "line %1 is longer than %2 characters, which no table's row comes near: the file is damaged or holds "
        "no text",
        CmnThousandsText64(line), CmnThousandsText64(kCmnMostLineCharacters));
}

void CCmnTextFileReader::EndWithError(const QString& error)
{
    StopKeeping();
    End(error);
}

void CCmnTextFileReader::End(const QString& error)
{
    m_error = error;
    m_device = nullptr;
    m_kept.reset();
    m_buffer.clear();
    m_position = 0;
}

qint64 CCmnTextFileReader::SourcePosition() const
{
    if (m_keptSize >= 0)
        return m_keptCharacters;
    return m_source ? m_source->pos() : m_position;
}

qint64 CCmnTextFileReader::SourceSize() const
{
    if (m_keptSize >= 0)
        return m_keptSize;
    return m_source ? m_source->size() : m_buffer.size();
}

void CCmnTextFileReader::FillBuffer()
{
    QByteArray block(kBlockSize, Qt::Uninitialized);
    const qint64 count = m_device->read(block.data(), block.size());
    if (count < 0)
        m_error = DeviceErrorText(m_device, QFile::ReadError);
    if (count <= 0)
        m_device = nullptr;

    block.resize(std::max<qint64>(count, 0));
    if (m_bytesAreCharacters && block.endsWith(kEndOfDosText) && m_device && m_device->atEnd())
        block.chop(1);
    if (const QByteArray mark = std::exchange(m_pendingMark, {}); block.startsWith(mark))
        block.remove(0, mark.size());
    m_buffer = Decode(block);
    m_position = 0;
}

QString CCmnTextFileReader::Decode(const QByteArray& block)
{
    if (!m_mixed)
        return m_device ? m_decoder->toUnicode(block) : m_decoder->toUnicode(block) + FinishDecoding(*m_decoder);
    m_otherAt.clear();
    m_nextOther = 0;
    QString text = m_mixed->ToUnicode(block, &m_mixedState, m_otherAt);
    if (!m_device && m_mixedState.remainingChars != 0) {
        // As FinishDecoding does: a blank pushes out what the state holds.
        text += m_mixed->ToUnicode(QByteArrayView(" ", 1), &m_mixedState, m_otherAt);
        text.chop(1);
    }
    return text;
}

QString CCmnTextFileWriter::Open(const CCmnTextEncoding& encoding, QIODevice* device)
{
    m_codec = CmnTextCodecForEncodingName(encoding.charset);
    if (!m_codec)
        return UnknownCodecText(encoding);
    m_lineEnding = CmnLineEndingText(CmnLineEndingFromName(encoding.lineEnding));
    m_device = device;

    const bool continuesFile = device->openMode().testFlag(QIODevice::Append) && device->size() > 0;
    return continuesFile ? QString() : WriteBytes(MarkOf(encoding));
}

QString CCmnTextFileWriter::WriteText(const QString& text)
{
    for (const QStringView line : text.tokenize(u'\n')) {
        if (const QString error = WriteLine(line); !error.isEmpty())
            return error;
    }
    return {};
}

QString CCmnTextFileWriter::Close()
{
    auto* file = qobject_cast<QFileDevice*>(m_device);
    const bool flushed = !file || file->flush();
    m_device->close();
    return flushed ? DeviceErrorText(m_device, QFile::NoError) : CmnFileErrorText(QFile::WriteError);
}

QString CCmnTextFileWriter::WriteLine(QStringView line)
{
    const QString text = line.toString() + m_lineEnding;
    QTextCodec::ConverterState withoutMark(QTextCodec::IgnoreHeader);
    return WriteBytes(m_codec->fromUnicode(text.constData(), int(text.size()), &withoutMark));
}

QString CCmnTextFileWriter::WriteBytes(const QByteArray& bytes)
{
    const bool written = bytes.isEmpty() || m_device->write(bytes) == bytes.size();
    return written ? QString() : DeviceErrorText(m_device, QFile::WriteError);
}

QStringList CmnReadTextFileLines(const QString& path, bool* ok)
{
    const CCmnResolvedPath resolved(path);
    const std::optional<QStringList> lines = ReadWholeFile(resolved.mappedPath);
    if (ok)
        *ok = lines.has_value();
    return lines.value_or(QStringList());
}

QStringList CmnReadCompanionTextFile(const QString& path, const QString& extension, const QString& suffix)
{
    return CmnReadTextFileLines(CmnCompanionFileName(path, extension, suffix));
}

QString CmnWriteTextFileLines(const QString& path, const QStringList& lines, QIODevice::OpenMode mode,
                              const CCmnTextEncoding& encoding)
{
    if (!CmnTextCodecForEncodingName(encoding.charset)) // before opening empties the file
        return UnknownCodecText(encoding);
    QFile file(path);
    if (!file.open(mode))
        return DeviceErrorText(&file, QFile::UnspecifiedError);

    CCmnTextFileWriter writer;
    QString error = writer.Open(encoding, &file);
    for (qsizetype i = 0; i < lines.size() && error.isEmpty(); ++i)
        error = writer.WriteText(lines[i]);
    return error.isEmpty() ? writer.Close() : error;
}

QString CmnWriteTextFileReplace(const QString& path, const QStringList& lines, const CCmnTextEncoding& encoding)
{
    return CmnWriteTextFileLines(path, lines, QIODevice::WriteOnly, encoding);
}

QString CmnAppendTextFileLines(const QString& path, const QStringList& lines, const CCmnTextEncoding& encoding)
{
    return CmnWriteTextFileLines(path, lines, QIODevice::WriteOnly | QIODevice::Append, encoding);
}
