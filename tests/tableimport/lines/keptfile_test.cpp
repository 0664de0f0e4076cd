#include "tableimport/lines/keptfile.h"

#include "foundation/textfiles/textencoding.h"
#include "foundation/textfiles/textfile.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <limits>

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

const CCmnTextEncoding kUtf8{"UTF-8", "LF", false};

QStringList ReadLines(QIODevice& device)
{
    device.seek(0);
    CCmnTextFileReader reader;
    EXPECT_EQ(reader.Open(kUtf8, &device), "");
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
    CCmnTextFileReader reader;
    ASSERT_EQ(kept.OpenLastLines(reader, kUtf8), "");
    CCountedFile direct(bytes);
    EXPECT_EQ(reader.ReadAllLines(), ReadLines(direct));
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

TEST(KeptFile, LinesAreDecodedOnceForEachEncoding_AndTheLastReadingReadsThoseKept)
{
    // The name past the first blocks reads otherwise in each character set.
    const QByteArray bytes = Lines(kFileBytes) + "\nCh\xC3\xA9ri\n";
    const CCmnTextEncoding latin1{"ISO-8859-1", "LF", false};
    CCountedFile file(bytes);
    CBioImportKeptFile kept(file);
    // Whether a reading read the lines kept or decoded the bytes, by where it leaves the kept file.
    const auto read = [&kept](const CCmnTextEncoding& encoding, bool last = false) {
        kept.seek(0);
        CCmnTextFileReader reader;
        EXPECT_EQ(last ? kept.OpenLastLines(reader, encoding) : kept.OpenLines(reader, encoding), "");
        const QStringList lines = reader.ReadAllLines();
        EXPECT_EQ(reader.Error(), "");
        return std::pair(lines.value(lines.size() - 1), kept.pos() == kept.size() ? "decoded" : "kept");
    };
    using TRead = std::pair<QString, const char*>;
    EXPECT_EQ(read(kUtf8), TRead("Chéri", "decoded"));
    EXPECT_EQ(read(kUtf8), TRead("Chéri", "kept"));
    EXPECT_EQ(read(kUtf8), TRead("Chéri", "kept"));
    EXPECT_EQ(read(latin1), TRead("ChÃ©ri", "decoded"));
    EXPECT_EQ(read(latin1), TRead("ChÃ©ri", "kept"));
    EXPECT_EQ(read(kUtf8), TRead("Chéri", "decoded"));
    EXPECT_EQ(read(kUtf8, true), TRead("Chéri", "kept"));
    kept.seek(0);
    char byte = 0;
    EXPECT_EQ(kept.read(&byte, 1), -1) << "the last reading lets go of the bytes too";
    EXPECT_EQ(file.bytesRead, bytes.size());
}

TEST(KeptFile, ReadingThatStopsBeforeTheEnd_KeepsNoLines)
{
    CCountedFile file(Lines(kFileBytes));
    CBioImportKeptFile kept(file);
    const auto decodes = [&kept](int lines) {
        kept.seek(0);
        CCmnTextFileReader reader;
        EXPECT_EQ(kept.OpenLines(reader, kUtf8), "");
        for (int line = 0; line < lines && reader.HasMore(); ++line)
            reader.ReadLine();
        return kept.pos() != 0;
    };
    EXPECT_TRUE(decodes(10));
    EXPECT_TRUE(decodes(std::numeric_limits<int>::max())) << "ten lines are not the file's";
    EXPECT_FALSE(decodes(10));
}
