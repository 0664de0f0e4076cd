#include "foundation/streams/compressor.h"
#include "support/files.h"
#include "support/printers.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <zlib.h>

namespace {

/// Takes a few bytes at a time until its room is used up, and then answers `refusal`.
class CFillingDevice : public QIODevice
{
public:
    CFillingDevice(qint64 room, qint64 refusal) : m_room(room), m_refusal(refusal) {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        const qint64 taken = std::min({size, m_room, qint64(5)});
        m_room -= taken;
        return taken > 0 ? taken : m_refusal;
    }

private:
    qint64 m_room;
    qint64 m_refusal;
};

QByteArray Letters(int size)
{
    QRandomGenerator random(1);
    QByteArray bytes(size, 0);
    std::ranges::generate(bytes, [&] { return char('a' + random.bounded(26)); });
    return bytes;
}

QByteArray Deflated(const QByteArray& plain)
{
    QByteArray packed(qsizetype(compressBound(plain.size())), 0);
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
             plain.size());
    return packed.left(qsizetype(size));
}

QByteArray Inflated(const QByteArray& packed, qsizetype room)
{
    QByteArray plain(room, 0);
    uLongf size = room;
    const int result = uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                                  reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    return result == Z_OK ? plain.left(qsizetype(size)) : QByteArray();
}

} // namespace

TEST(Compressor, Writing_StreamsWhatZlibInflates)
{
    const QByteArray plain = Letters(500'000);
    QBuffer buffer;
    {
        CCmnIOCompressor compressor(&buffer, 6, 1000);
        ASSERT_TRUE(compressor.open(QIODevice::WriteOnly));
        compressor.write(plain.left(7));
        compressor.Flush();
        compressor.Flush();
        EXPECT_GT(buffer.size(), 7);
        compressor.write(plain.mid(7));
        EXPECT_GT(buffer.size(), 200'000) << "output must not wait for the close";
        EXPECT_FALSE(compressor.HasError());
    }
    EXPECT_FALSE(buffer.isOpen());
    EXPECT_TRUE(Inflated(buffer.data(), plain.size()) == plain);
}

TEST(Compressor, Reading_StreamsWhatZlibDeflatedAndLeavesWhatFollows)
{
    const QByteArray plain = Letters(500'000);
    QByteArray bytes = Deflated(plain) + "tail";
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnIOCompressor compressor(&buffer);
    ASSERT_TRUE(compressor.open(QIODevice::ReadOnly));
    EXPECT_EQ(compressor.read(10), plain.left(10));
    EXPECT_EQ(buffer.pos(), 65500);
    EXPECT_TRUE(compressor.readAll() == plain.mid(10));
    EXPECT_TRUE(compressor.atEnd());
    compressor.close();
    EXPECT_FALSE(compressor.HasError());
    EXPECT_EQ(buffer.readAll(), "tail");
}

TEST(Compressor, EachFormat_HasItsFramingAndReadsBack)
{
    using enum ECmnIOCompressorStreamFormat;
    for (const auto& [format, start] :
         {std::pair(Zlib, "789c"), std::pair(Gzip, "1f8b"), std::pair(RawDeflate, "4b04")}) {
        QBuffer buffer;
        CCmnIOCompressor compressor(&buffer);
        compressor.SetStreamFormat(format);
        compressor.open(QIODevice::WriteOnly);
        compressor.write("a");
        compressor.close();
        EXPECT_EQ(buffer.data().left(2), QByteArray::fromHex(start));
        compressor.open(QIODevice::ReadOnly);
        EXPECT_EQ(compressor.readAll(), "a");
        EXPECT_FALSE(compressor.HasError());
    }
}

TEST(Compressor, DeviceThatFillsUp_GivesAnErrorWhereverItStops)
{
    const QByteArray plain = Letters(300);
    const qsizetype needed = Deflated(plain).size();
    for (const qint64 refusal : {-1, 0}) {
        for (qint64 room = 0; room <= needed; ++room) {
            CFillingDevice device(room, refusal);
            CCmnIOCompressor compressor(&device, 6, 64);
            compressor.open(QIODevice::WriteOnly);
            compressor.write(plain);
            compressor.close();
            ASSERT_EQ(compressor.HasError(), room < needed) << room;
            ASSERT_EQ(compressor.errorString().startsWith("Error writing to underlying device: "), room < needed);
        }
    }
}

TEST(Compressor, FullDisk_ShowsAlthoughTheFileBuffers)
{
    QFile full("/dev/full");
    ASSERT_TRUE(full.exists());
    CCmnIOCompressor compressor(&full);
    ASSERT_TRUE(compressor.open(QIODevice::WriteOnly));
    compressor.write("a");
    compressor.close();
    EXPECT_TRUE(compressor.HasError());
}

TEST(Compressor, FileSizeLimit_IsNamedAsTheReason)
{
    // As the program does at its start.
    std::signal(SIGXFSZ, SIG_IGN);
    const QTemporaryDir folder;
    // Small enough to stay in the file's buffer until the end, or large enough to pass it by.
    for (const int size : {300, 100'000}) {
        QFile file(folder.filePath(QString::number(size)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        CCmnIOCompressor compressor(&file);
        ASSERT_TRUE(compressor.open(QIODevice::WriteOnly));
        {
            const CFileSizeLimit limit(100);
            compressor.write(Letters(size));
            compressor.close();
        }
        EXPECT_EQ(compressor.errorString(), "Error writing to underlying device: File too large") << size;
        EXPECT_EQ(file.errorString(), "File too large") << size;
    }
}

TEST(Compressor, StreamCutShort_GivesWhatItHoldsAndThenAnError)
{
    const QByteArray plain = Letters(300);
    const QByteArray packed = Deflated(plain);
    for (qsizetype size = 0; size < packed.size(); ++size) {
        QByteArray bytes = packed.left(size);
        QBuffer buffer(&bytes);
        CCmnIOCompressor compressor(&buffer, 6, 64);
        compressor.open(QIODevice::ReadOnly);
        const QByteArray read = compressor.readAll();
        ASSERT_TRUE(size >= packed.size() - 4 ? read == plain : plain.startsWith(read)) << size;
        char next = 0;
        ASSERT_EQ(compressor.read(&next, 1), size == 0 ? 0 : -1) << size;
    }
}

TEST(Compressor, DamageAndReadErrors_AreReported)
{
    QByteArray bytes = Deflated(Letters(300));
    bytes.back() ^= 1;
    QBuffer damaged(&bytes);
    CFillingDevice unreadable(0, -1);
    const std::pair<QIODevice*, const char*> cases[] = {
        {&damaged, "Internal zlib error when decompressing: data error"},
        {&unreadable, "Error reading data from underlying device: "}};
    for (const auto& [device, text] : cases) {
        CCmnIOCompressor compressor(device);
        compressor.open(QIODevice::ReadOnly);
        EXPECT_EQ(compressor.readAll(), "");
        EXPECT_TRUE(compressor.errorString().startsWith(text)) << compressor.errorString();
    }
}

TEST(Compressor, Opening_RefusesMisuse)
{
    QBuffer buffer;
    EXPECT_FALSE(CCmnIOCompressor(&buffer).open(QIODevice::ReadWrite));
    EXPECT_FALSE(buffer.isOpen());
    EXPECT_TRUE(CCmnIOCompressor(&buffer).open(QIODevice::WriteOnly));
    EXPECT_EQ(buffer.size(), 0) << "nothing written, no stream";
    EXPECT_FALSE(CCmnIOCompressor(&buffer, 10).open(QIODevice::WriteOnly));
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    EXPECT_FALSE(CCmnIOCompressor(&buffer).open(QIODevice::WriteOnly));
}
