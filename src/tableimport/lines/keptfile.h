#pragma once
// The file being imported, read from it once, and its lines, decoded once: kept for every later reading.

#include "foundation/application/environment.h"
#include "foundation/textfiles/textfile.h"

#include <QByteArray>
#include <QIODevice>

#include <memory>
#include <optional>
#include <vector>

/// The position of a device, put back at the end of a scope.
class CBioImportKeptPosition
{
public:
    explicit CBioImportKeptPosition(QIODevice& file) : m_file(file), m_position(file.pos()) {}
    ~CBioImportKeptPosition() { m_file.seek(m_position); }
    CBioImportKeptPosition(const CBioImportKeptPosition&) = delete;
    CBioImportKeptPosition& operator=(const CBioImportKeptPosition&) = delete;

private:
    QIODevice& m_file;
    qint64 m_position;
};

/// A table's file, read once and kept in memory: the wizard's pages and the import read its lines from here, however
/// often the character set or the format is changed. A block of the file is read the first time that a reading reaches
/// it, and kept. A file bigger than what the free memory could import is not kept: each reading reads it from the file
/// again, until the import is refused.
///
/// Its lines are decoded and split once for each encoding: the first reading under an encoding that reads them to the
/// end keeps them (CCmnKeptLines), and the later readings under it read those, until another encoding is read. The
/// lines of a file that is not kept are not kept either, nor those that the memory ran out for: each reading decodes
/// them again.
///
/// It is open for reading, at its start. The file must outlive it; its position is left where it was.
class CBioImportKeptFile : public QIODevice
{
public:
    /// `freeBytes` is the memory that is free, where the system says.
    explicit CBioImportKeptFile(QIODevice& file, std::optional<qint64> freeBytes = CmnFreeMemoryBytes());

    /// Opens the reader on the file's lines under the encoding, from the first. Gives an error text, empty on success.
    [[nodiscard]] QString OpenLines(CCmnTextFileReader& reader, const CCmnTextEncoding& encoding);
    /// The same for the reading that is the last: each part of the bytes or of the lines kept that it has passed is let
    /// go of, and none may be read again.
    [[nodiscard]] QString OpenLastLines(CCmnTextFileReader& reader, const CCmnTextEncoding& encoding);

    /// The lines kept under the encoding where they are whole, which a reader may read (CCmnTextFileReader::OpenKept)
    /// on any thread until the last reading opens; null where there are none.
    std::shared_ptr<CCmnKeptLines> WholeLines(const CCmnTextEncoding& encoding) const;

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char* data, qint64 most) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    /// Reads the file's next block into the bytes kept; false at the file's end, or where it cannot be read.
    bool KeepNextBlock();
    /// Of the bytes kept, from the position to the end of its block at most.
    qint64 ReadKept(qint64 position, char* data, qint64 most);
    /// Where the bytes are not kept.
    qint64 ReadFromTheFile(qint64 position, char* data, qint64 most);
    void LetGoOfBlocksBefore(qint64 position);

    QIODevice& m_file;
    const qint64 m_size;
    const bool m_keeps;
    std::vector<QByteArray> m_blocks; ///< Each kBlockBytes long but the last; those let go of are empty.
    qint64 m_kept = 0;                ///< The bytes read into the blocks, from the file's start.
    size_t m_firstHeld = 0;           ///< The blocks before it are let go of.
    bool m_fileEnded = false;
    bool m_letsGo = false;
    std::shared_ptr<CCmnKeptLines> m_lines;
    QString m_linesEncoding; ///< that of m_lines, as text
};
