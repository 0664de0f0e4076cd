#include "support/legacy/bytewriter.h"

namespace {

constexpr int kBlockBytes = 4096;

quint16 NextChecksum(quint16 sum, char byte)
{
    const unsigned x = (sum ^ byte) & 0xFF;
    const unsigned y = x ^ x << 4;
    return quint16(sum >> 8 ^ y << 8 ^ y << 3 ^ y >> 4);
}

} // namespace

void SLegacyFile::RepairChecksums()
{
    for (const SLegacyBlock& block : std::as_const(blocks)) {
        if (block.checksumAt + 2 > bytes.size())
            continue;
        quint16 sum = 0;
        for (const qsizetype position : block.summed)
            sum = NextChecksum(sum, bytes.at(position));
        bytes.replace(block.checksumAt, 2, LittleEndian(sum, 2));
    }
}

QByteArray LittleEndian(quint32 value, int size)
{
    QByteArray bytes;
    for (; size > 0; --size, value >>= 8)
        bytes += char(value);
    return bytes;
}

CLegacyByteWriter& CLegacyByteWriter::Number(quint32 value, int size)
{
    m_file.bytes += LittleEndian(value, size);
    for (int back = 1; !m_open.isEmpty() && back <= size; ++back)
        m_open.last().summed += m_file.bytes.size() - back;
    return *this;
}

CLegacyByteWriter& CLegacyByteWriter::Run(const QByteArray& bytes)
{
    for (qsizetype index = 0; !m_open.isEmpty() && index < bytes.size(); ++index)
        m_open.last().summed += m_file.bytes.size() + index;
    m_file.bytes += bytes;
    return *this;
}

CLegacyByteWriter& CLegacyByteWriter::String(const QByteArray& text)
{
    if (text.size() < 0xFF)
        return Byte(text.size()).Run(text);
    if (text.size() < 0xFFFE)
        return Byte(0xFF).Word(text.size()).Run(text);
    return Byte(0xFF).Word(0xFFFF).DWord(text.size()).Run(text);
}

CLegacyByteWriter& CLegacyByteWriter::Open()
{
    m_open.emplaceBack();
    return *this;
}

CLegacyByteWriter& CLegacyByteWriter::Close()
{
    m_file.blocks += m_open.takeLast();
    m_file.blocks.last().checksumAt = m_file.bytes.size();
    return Word(0);
}

CLegacyByteWriter& CLegacyByteWriter::ItemVector(int itemSize, const QByteArray& items)
{
    const int perBlock = kBlockBytes / itemSize;
    const int count = int(items.size() / itemSize);
    Word(0xFD01).Word(0).Open().Word(1).DWord(perBlock).DWord(itemSize).DWord(count).DWord(kBlockBytes);
    return DWord(count / perBlock).DWord(count % perBlock).DWord((count + perBlock - 1) / perBlock).Run(items).Close();
}

CLegacyByteWriter& CLegacyByteWriter::TokenStore(const QByteArrayList& words)
{
    QByteArray index;
    QByteArray heap;
    for (const QByteArray& word : words) {
        const QByteArray stored = (char(word.size()) + word).leftJustified(word.size() / 4 * 4 + 4, '\0');
        if (const qsizetype room = kBlockBytes - heap.size() % kBlockBytes; room < stored.size())
            heap.append(room, '\0');
        index += LittleEndian(heap.size() / 4, 2);
        heap += stored;
    }
    Word(0xFD02).Word(1).Word(words.size());
    return ItemVector(2, index).ItemVector(2, QByteArray(index.size(), '\0')).ItemVector(4, heap);
}

SLegacyFile CLegacyByteWriter::File() const
{
    SLegacyFile file = m_file;
    file.RepairChecksums();
    return file;
}
