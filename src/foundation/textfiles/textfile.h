#pragma once

#include "foundation/textfiles/keptlines.h"
#include "foundation/textfiles/textencoding.h"

#include <QIODevice>
#include <QStringList>
#include <QTextCodec>

#include <memory>

class CCmnMixedUtf8Codec;
class QTextDecoder;

/// No line of a breeder's file comes near this many characters: a table of 100,000 columns of ten characters each
/// has a tenth of it. A longer line is a damaged file, or none of text.
constexpr qsizetype kCmnMostLineCharacters = 16 * 1024 * 1024;

/// Why the reading of a file ends at a line, or a record of lines, longer than kCmnMostLineCharacters.
QString CmnLongLineError(qint64 line);

/// Reads lines from a device, which it does not own, one block at a time, from a text in memory, or from the lines that
/// another reader kept (CCmnKeptLines). Open it, call ReadLine() while HasMore(), then check Error(): a failed read
/// also ends the lines, and so does a line longer than kCmnMostLineCharacters, which is given empty.
class CCmnTextFileReader
{
public:
    CCmnTextFileReader();
    ~CCmnTextFileReader();

    /// Gives an error text, empty on success. A codec, when given, replaces that of the encoding.
    [[nodiscard]] QString Open(const CCmnTextEncoding& encoding, QIODevice* device, QTextCodec* codec = nullptr);
    void OpenText(ECmnLineEnding lineEnding, const QString& text);
    /// Keeps in `lines`, which must be empty, each line that it reads from here on; once it has read to the end of
    /// its text, they are whole (CCmnKeptLines::Whole). A reading ended from outside (EndWithError) leaves them not.
    void Keep(std::shared_ptr<CCmnKeptLines> lines);
    /// Reads the lines kept, which must be whole, from their first. Gives an error text, empty on success, as Open.
    [[nodiscard]] QString OpenKept(std::shared_ptr<CCmnKeptLines> lines);

    bool HasMore();
    /// The next line without its ending. Under CRLF, a CR that no LF follows belongs to the line. The ^Z with which DOS
    /// ends a file of one byte a character is no part of the last line.
    QString ReadLine();
    QStringList ReadAllLines();

    /// Why the device could not be read to its end; empty while all is well.
    const QString& Error() const { return m_error; }
    /// The lines read so far, the one being read among them.
    qint64 LinesRead() const { return m_lines; }
    /// Tells the characters of the lines that stand for bytes that no character of the set reads.
    const CCmnUnreadBytes& UnreadBytes() const { return m_unreadBytes; }
    /// Of the lines read so far; none unless the codec mixes UTF-8 with another set.
    const SCmnLinesInOtherSet& LinesInOtherSet() const { return m_linesInOther; }
    /// Ends the lines with the error, as where their reader finds a record of them longer than any file's.
    void EndWithError(const QString& error);
    /// How far the reading has come through what it reads, and how far that goes: the bytes of a device, or the
    /// characters of a text or of kept lines.
    qint64 SourcePosition() const;
    qint64 SourceSize() const;

private:
    /// The text read from the device holds more, once it has read a block where it needed one.
    bool BufferHasMore();
    QString ReadKeptLine();
    /// The lines have ended with the error, as their reader found it.
    void End(const QString& error);
    /// Lines kept of a reading that did not come to the end of its text are let go of.
    void StopKeeping();
    void FillBuffer();
    QString Decode(const QByteArray& block);
    bool AppendUpTo(QChar terminator, QString& line);
    /// Notes where the part of m_buffer up to `end` that is appended to the line holds characters of the other set.
    void NoteOtherSet(qsizetype end, const QString& line);
    void EndLineInOtherSet(const QString& line);

    std::unique_ptr<QTextDecoder> m_decoder;
    /// Where the codec mixes UTF-8 with another set, the reader decodes with it directly to learn where it read the
    /// other.
    const CCmnMixedUtf8Codec* m_mixed = nullptr;
    QTextCodec::ConverterState m_mixedState;
    QList<qsizetype> m_otherAt; ///< in m_buffer, ascending
    qsizetype m_nextOther = 0;
    qsizetype m_otherInLine = -1; ///< the first of them in the line being read
    SCmnLinesInOtherSet m_linesInOther;
    CCmnUnreadBytes m_unreadBytes;
    ECmnLineEnding m_lineEnding = ECmnLineEnding::LF;
    QIODevice* m_device = nullptr;       ///< null once there is nothing more to read from it
    const QIODevice* m_source = nullptr; ///< the device opened
    std::shared_ptr<CCmnKeptLines> m_keeping;
    std::shared_ptr<CCmnKeptLines> m_kept; ///< read from, where the reader was opened on kept lines
    CCmnKeptLines::SCursor m_keptAt;
    qint64 m_keptCharacters = 0; ///< read of them
    qint64 m_keptSize = -1;      ///< of them all; -1 where the reader reads no kept lines
    QString m_buffer;
    qsizetype m_position = 0;
    qint64 m_lines = 0; ///< read so far
    QByteArray m_pendingMark;
    bool m_bytesAreCharacters = true; ///< of ASCII at least, as a character set of DOS writes them
    QString m_error;
};

/// Writes lines to a device that is open for writing, which it does not own.
/// Each operation gives an error text, empty on success.
class CCmnTextFileWriter
{
public:
    /// Writes the byte-order mark, if the encoding asks for one and the device is not being appended to.
    [[nodiscard]] QString Open(const CCmnTextEncoding& encoding, QIODevice* device);
    /// Writes the text and a line ending; each LF within it becomes a line ending too.
    [[nodiscard]] QString WriteText(const QString& text);
    /// Flushes and closes the device. Not for a QSaveFile, which its owner commits instead.
    [[nodiscard]] QString Close();

private:
    QString WriteLine(QStringView line);
    QString WriteBytes(const QByteArray& bytes);

    QTextCodec* m_codec = nullptr;
    QString m_lineEnding;
    QIODevice* m_device = nullptr;
};

/// The lines of a file or resource, after folder mapping, in the encoding that its bytes show.
/// When it cannot be read whole there are no lines and `ok` is cleared.
QStringList CmnReadTextFileLines(const QString& path, bool* ok = nullptr);
/// The lines of the file that CmnCompanionFileName names.
QStringList CmnReadCompanionTextFile(const QString& path, const QString& extension, const QString& suffix);

/// These give an error text, empty on success.
[[nodiscard]] QString CmnWriteTextFileLines(const QString& path, const QStringList& lines, QIODevice::OpenMode mode,
                                            const CCmnTextEncoding& encoding = {});
[[nodiscard]] QString CmnWriteTextFileReplace(const QString& path, const QStringList& lines,
                                              const CCmnTextEncoding& encoding = {});
[[nodiscard]] QString CmnAppendTextFileLines(const QString& path, const QStringList& lines,
                                             const CCmnTextEncoding& encoding = {});
