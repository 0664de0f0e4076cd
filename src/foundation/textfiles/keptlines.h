#pragma once
// The lines of a text as a reader decoded them, kept for the readings after the first.

#include "foundation/textfiles/codecs.h"
#include "foundation/textfiles/linequeue.h"

#include <QStringList>

#include <vector>

/// The lines of a file in a character set that mixes UTF-8 with another (CCmnMixedUtf8Codec) that hold bytes read in
/// the other, counted from 1.
struct SCmnLinesInOtherSet
{
    QList<qint64> lines;
    QString firstWord; ///< the word around the first of those bytes, as read
};

/// The lines that a CCmnTextFileReader decoded and split (CCmnTextFileReader::Keep), kept in blocks of about a million
/// characters, each of which holds its lines in one text with a byte or so each for their lengths. A reader opened on
/// them (CCmnTextFileReader::OpenKept) gives the same lines, and ends with the same error, as the reading that kept
/// them, without decoding a byte.
class CCmnKeptLines
{
public:
    /// A place at the start of a line.
    struct SCursor
    {
        size_t block = 0;
        CCmnLineQueue::SCursor at;
    };

    /// The reading that kept the lines read to the end of its text, and no block has been let go of since.
    bool Whole() const { return m_whole; }
    /// The memory ran out as they were kept: they were all let go of, and are never whole. The reading went on.
    bool RanOutOfMemory() const { return m_ranOut; }
    /// Of all the lines, the line ends counted as one each.
    qint64 Characters() const { return m_characters; }

    /// As the reader that kept them told them at their end.
    const QString& Error() const { return m_error; }
    const CCmnUnreadBytes& UnreadBytes() const { return m_unreadBytes; }
    const SCmnLinesInOtherSet& LinesInOtherSet() const { return m_linesInOther; }

    bool AtEnd(const SCursor& cursor) const;
    /// The line at the cursor, which must not be at the end, and the cursor moved past it.
    QStringView Next(SCursor& cursor) const;

    /// The reading that follows is the last: each block that it has passed is let go of.
    void LetGoOfWhatIsRead() { m_letsGo = true; }
    /// A reading has come to the cursor.
    void Passed(const SCursor& cursor);

private:
    friend class CCmnTextFileReader;
    /// Keeps the line, where the memory lets it.
    void Append(QStringView line);
    /// The reading that kept them ended before the end of its text: no reading reads them, and their memory is freed.
    void LetGoOfAll() { std::vector<CCmnLineQueue>().swap(m_blocks); }
    void AppendLine(QStringView line);
    void End(const QString& error, const CCmnUnreadBytes& unreadBytes, const SCmnLinesInOtherSet& linesInOther);

    std::vector<CCmnLineQueue> m_blocks; ///< None is empty, but for those let go of.
    qint64 m_characters = 0;
    QString m_error;
    CCmnUnreadBytes m_unreadBytes;
    SCmnLinesInOtherSet m_linesInOther;
    size_t m_firstHeld = 0; ///< The blocks before it are let go of.
    bool m_whole = false;
    bool m_letsGo = false;
    bool m_ranOut = false;
};
