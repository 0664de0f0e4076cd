#include "tableimport/lines/keptfile.h"

#include "foundation/textfiles/textencoding.h"
#include "foundation/textfiles/textfile.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

/// Over a text of several blocks, its size no multiple of theirs.
constexpr qint64 kFileBytes = (5 << 20) / 2 + 7;

/// A file in memory that counts the bytes read from it, and fails once that many have been.
class CCountedFile : public QBuffer
{
public:
    explicit CCountedFile(const QByteArray& bytes, qint64 failAfter = -1) : m_failAfter(failAfter)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }

    qint64 bytesRead = 0;

protected:
    qint64 readData(char* data, qint64 most) override
    {
        if (m_failAfter >= 0 && bytesRead + most > m_failAfter)
            return -1;
        const qint64 count = QBuffer::readData(data, most);
        bytesRead += std::max<qint64>(count, 0);
        return count;
    }

private:
    qint64 m_failAfter;
};

QByteArray Lines(qint64 size)
{
    QByteArray bytes;
    for (int line = 1; bytes.size() < size; ++line)
        bytes += "line " + QByteArray::number(line) + '\n';
    bytes.truncate(size);
    return bytes;
}

QStringList ReadLines(QIODevice& device)
{
    device.seek(0);
    CCmnTextFileReader reader;
    EXPECT_EQ(reader.Open(CCmnTextEncoding{"UTF-8", "LF", false}, &device), "");
    const QStringList lines = reader.ReadAllLines();
    EXPECT_EQ(reader.Error(), "");
    return lines;
}

} // namespace

TEST(KeptFile, ReadingsOfTheLines_ReadTheFileOnce_AndLeaveItsPosition)
{
    const QByteArray bytes = Lines(kFileBytes);
    CCountedFile file(bytes);
    file.seek(3);
    CBioImportKeptFile kept(file);
    EXPECT_EQ(kept.size(), kFileBytes);
    EXPECT_EQ(kept.peek(10), bytes.left(10));
    EXPECT_EQ(kept.read(10), bytes.left(10)) << "a peek leaves the position";
    CCountedFile direct(bytes);
    const QStringList lines = ReadLines(direct);
    EXPECT_EQ(ReadLines(kept), lines);
    EXPECT_EQ(ReadLines(kept), lines);
    // A reading that begins within a block, as the scan of the character set after the sample.
    kept.seek(10000);
    EXPECT_EQ(kept.readAll(), bytes.sliced(10000));
    EXPECT_EQ(file.bytesRead, kFileBytes);
    EXPECT_EQ(file.pos(), 3);
}

TEST(KeptFile, TheLastReading_LetsGoOfWhatItRead_AndCannotReadItAgain)
{
    const QByteArray bytes = Lines(kFileBytes);
    CCountedFile file(bytes);
    CBioImportKeptFile kept(file);
    ReadLines(kept);
    kept.seek(0);
    kept.LetGoOfWhatIsRead();
    EXPECT_EQ(kept.readAll(), bytes);
    kept.seek(0);
    char byte = 0;
    EXPECT_EQ(kept.read(&byte, 1), -1) << "a part let go of gives no other bytes";
    EXPECT_EQ(file.bytesRead, kFileBytes);
}

TEST(KeptFile, FileThatCannotBeReadToItsEnd_EndsTheLinesWithAnError)
{
    CCountedFile file(Lines(kFileBytes), kFileBytes / 2);
    CBioImportKeptFile kept(file);
    CCmnTextFileReader reader;
    ASSERT_EQ(reader.Open(CCmnTextEncoding{"UTF-8", "LF", false}, &kept), "");
    reader.ReadAllLines();
    EXPECT_NE(reader.Error(), "");
}

TEST(KeptFile, FileTooBigForTheFreeMemory_IsReadFromTheFileByEachReading)
{
    const QByteArray bytes = Lines(kFileBytes);
    CCountedFile file(bytes);
    CBioImportKeptFile kept(file, kFileBytes);
    CCountedFile direct(bytes);
    const QStringList lines = ReadLines(direct);
    EXPECT_EQ(ReadLines(kept), lines);
    EXPECT_EQ(ReadLines(kept), lines);
    EXPECT_EQ(file.bytesRead, 2 * kFileBytes);
}
