#include "support/datafiles.h"

#include "foundation/streams/datastream.h"

#include <QFile>
#include <QtEndian>

#include <array>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

constexpr qsizetype kMebibyte = 1 << 20;

/// Raw deflate, a piece at a time, each piece ending in a full flush so that what follows refers to nothing before.
class CRawDeflater
{
public:
    CRawDeflater() { deflateInit2(&m_zlib, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY); }
    ~CRawDeflater() { deflateEnd(&m_zlib); }
    CRawDeflater(const CRawDeflater&) = delete;
    CRawDeflater& operator=(const CRawDeflater&) = delete;

    QByteArray Deflate(const QByteArray& bytes, int flush)
    {
        m_zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
        m_zlib.avail_in = uInt(bytes.size());
        QByteArray deflated;
        std::array<char, 1 << 16> block{};
        do {
            m_zlib.next_out = reinterpret_cast<Bytef*>(block.data());
            m_zlib.avail_out = uInt(block.size());
            deflate(&m_zlib, flush);
            deflated.append(block.data(), qsizetype(block.size() - m_zlib.avail_out));
        } while (m_zlib.avail_out == 0);
        return deflated;
    }

private:
    z_stream m_zlib{};
};

uLong Checksum(uLong checksum, const QByteArray& bytes)
{
    return adler32(checksum, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
}

} // namespace

QByteArray InflatedContent(const QByteArray& file)
{
    z_stream zlib{};
    inflateInit(&zlib);
    zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.constData()));
    zlib.avail_in = uInt(file.size());
    QByteArray content;
    std::array<char, 1 << 16> block{};
    int result = Z_OK;
    while (result == Z_OK) {
        zlib.next_out = reinterpret_cast<Bytef*>(block.data());
        zlib.avail_out = uInt(block.size());
        result = inflate(&zlib, Z_NO_FLUSH);
        content.append(block.data(), qsizetype(block.size() - zlib.avail_out));
    }
    inflateEnd(&zlib);
    EXPECT_EQ(result, Z_STREAM_END);
    return content;
}

void WriteDeflatedContent(const QString& path, const std::vector<SContentPiece>& pieces)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    CRawDeflater deflater;
    const QByteArray zeros(kMebibyte, '\0');
    const QByteArray deflatedZeros = deflater.Deflate(zeros, Z_FULL_FLUSH);
    const uLong zerosChecksum = Checksum(adler32(0, nullptr, 0), zeros);
    uLong checksum = adler32(0, nullptr, 0);
    file.write(QByteArray::fromHex("78da"));
    for (const SContentPiece& piece : pieces) {
        file.write(deflater.Deflate(piece.bytes, Z_FULL_FLUSH));
        checksum = Checksum(checksum, piece.bytes);
        for (int count = 0; count < piece.zeroMebibytes; ++count) {
            file.write(deflatedZeros);
            checksum = adler32_combine(checksum, zerosChecksum, kMebibyte);
        }
    }
    file.write(deflater.Deflate({}, Z_FINISH));
    QByteArray trailer(sizeof(quint32), '\0');
    qToBigEndian(quint32(checksum), trailer.data());
    ASSERT_EQ(file.write(trailer), trailer.size());
}

std::vector<SContentPiece> WithNamesOfZeros(const QByteArray& content, const QStringList& names, quint32 claimedBytes,
                                            int zeroMebibytes)
{
    std::vector<SContentPiece> pieces;
    QByteArray length(sizeof(quint32), '\0');
    qToBigEndian(claimedBytes, length.data());
    qsizetype from = 0;
    for (const QString& name : names) {
        const QByteArray stored = CmnToBytes(name);
        const qsizetype at = content.indexOf(stored, from);
        EXPECT_GE(at, from) << qPrintable(name);
        if (at < from)
            return {};
        pieces.push_back({content.mid(from, at - from) + length, zeroMebibytes});
        from = at + stored.size();
    }
    pieces.push_back({content.mid(from)});
    return pieces;
}
