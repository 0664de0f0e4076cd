#include "tableimport/lines/keptfile.h"

#include "foundation/files/fileaccess.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 kBlockBytes = 1 << 20;
/// Where the system does not say what memory is free, a file of more bytes is not kept.
constexpr qint64 kMostBytesWithoutFreeMemory = qint64(1) << 30;

/// The import of a table needs several times its bytes: a file that takes half of the free memory cannot be imported,
/// and keeping it would only take the memory that its refusal needs.
bool FitsInMemory(qint64 size, std::optional<qint64> free)
{
    return free ? size <= *free / 2 : size <= kMostBytesWithoutFreeMemory;
}

} // namespace

CBioImportKeptFile::CBioImportKeptFile(QIODevice& file, std::optional<qint64> freeBytes)
    : m_file(file), m_size(file.size()), m_keeps(FitsInMemory(m_size, freeBytes))
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 CBioImportKeptFile::readData(char* data, qint64 most)
{
    qint64 position = pos();
    if (!m_keeps)
        return ReadFromTheFile(position, data, most);
    // A read that ends before `most` would be taken for the end of a device such as this one.
    qint64 count = 0;
    while (count < most) {
        const qint64 part = ReadKept(position, data + count, most - count);
        if (part < 0)
            return count > 0 ? count : part;
        if (part == 0)
            break;
        count += part;
        position += part;
    }
    if (m_letsGo)
        LetGoOfBlocksBefore(position);
    return count;
}

qint64 CBioImportKeptFile::ReadKept(qint64 position, char* data, qint64 most)
{
    while (position >= m_kept && KeepNextBlock()) {
    }
    if (position >= m_kept)
        return m_kept >= m_size ? 0 : -1;
    const auto index = size_t(position / kBlockBytes);
    if (index < m_firstHeld)
        return -1;
    const QByteArray& block = m_blocks[index];
    const qint64 offset = position - qint64(index) * kBlockBytes;
    const qint64 count = std::min(most, block.size() - offset);
    std::memcpy(data, block.constData() + offset, size_t(count));
    return count;
}

bool CBioImportKeptFile::KeepNextBlock()
{
    if (m_fileEnded)
        return false;
    const CBioImportKeptPosition kept(m_file);
    QByteArray block;
    if (m_file.seek(m_kept)) {
        // A device may give fewer bytes than asked before its end; every block but the last is whole.
        for (QByteArray more;
             block.size() < kBlockBytes && !(more = m_file.read(kBlockBytes - block.size())).isEmpty();)
            block += more;
    }
    if (block.isEmpty()) {
        m_fileEnded = true;
        return false;
    }
    m_kept += block.size();
    m_fileEnded = block.size() < kBlockBytes;
    m_blocks.push_back(std::move(block));
    return true;
}

qint64 CBioImportKeptFile::ReadFromTheFile(qint64 position, char* data, qint64 most)
{
    const CBioImportKeptPosition kept(m_file);
    return m_file.seek(position) ? m_file.read(data, most) : -1;
}

void CBioImportKeptFile::LetGoOfBlocksBefore(qint64 position)
{
    for (; m_firstHeld < m_blocks.size() && qint64(m_firstHeld + 1) * kBlockBytes <= position; ++m_firstHeld)
        m_blocks[m_firstHeld] = QByteArray();
}

std::shared_ptr<CCmnKeptLines> CBioImportKeptFile::WholeLines(const CCmnTextEncoding& encoding) const
{
    return m_lines && m_lines->Whole() && m_linesEncoding == encoding.ToString() ? m_lines : nullptr;
}

QString CBioImportKeptFile::OpenLines(CCmnTextFileReader& reader, const CCmnTextEncoding& encoding)
{
    if (const std::shared_ptr<CCmnKeptLines> lines = WholeLines(encoding))
        return reader.OpenKept(lines);
    // Lines that the memory could not hold under the encoding are not kept again, but decoded by each reading.
    const bool keeps = m_keeps && !(m_lines && m_lines->RanOutOfMemory() && m_linesEncoding == encoding.ToString());
    // The lines of another encoding, or of a reading that did not end, make room for these.
    if (keeps)
        m_lines.reset();
    if (!seek(0))
        return CmnFileErrorText(QFile::PositionError);
    if (QString error = reader.Open(encoding, this); !error.isEmpty())
        return error;
    if (keeps) {
        m_lines = std::make_shared<CCmnKeptLines>();
        m_linesEncoding = encoding.ToString();
        reader.Keep(m_lines);
    }
    return {};
}

QString CBioImportKeptFile::OpenLastLines(CCmnTextFileReader& reader, const CCmnTextEncoding& encoding)
{
    const std::shared_ptr<CCmnKeptLines> lines = WholeLines(encoding);
    m_lines.reset();
    if (!lines) {
        m_letsGo = true;
        if (!seek(0))
            return CmnFileErrorText(QFile::PositionError);
        return reader.Open(encoding, this);
    }
    // The bytes are read no more.
    for (QByteArray& block : m_blocks)
        block = QByteArray();
    m_firstHeld = m_blocks.size();
    m_letsGo = true;
    lines->LetGoOfWhatIsRead();
    return reader.OpenKept(lines);
}
