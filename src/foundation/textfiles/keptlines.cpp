#include "foundation/textfiles/keptlines.h"

#include <new>

namespace {

/// Large enough that the blocks cost nothing to step through, small enough that letting go of one frees memory soon.
constexpr qsizetype kBlockCharacters = 1 << 20;

} // namespace

bool CCmnKeptLines::AtEnd(const SCursor& cursor) const
{
    return cursor.block >= m_blocks.size() || cursor.at.line == m_blocks[cursor.block].Back().line;
}

QStringView CCmnKeptLines::Next(SCursor& cursor) const
{
    const QStringView line = m_blocks[cursor.block].Next(cursor.at);
    if (cursor.at.line == m_blocks[cursor.block].Back().line && cursor.block + 1 < m_blocks.size()) {
        ++cursor.block;
        cursor.at = m_blocks[cursor.block].Front();
    }
    return line;
}

void CCmnKeptLines::Passed(const SCursor& cursor)
{
    if (!m_letsGo)
        return;
    for (; m_firstHeld < cursor.block; ++m_firstHeld) {
        m_blocks[m_firstHeld] = CCmnLineQueue();
        m_whole = false;
    }
}

void CCmnKeptLines::Append(QStringView line)
{
    if (m_ranOut)
        return;
    try {
        AppendLine(line);
    } catch (const std::bad_alloc&) {
        std::vector<CCmnLineQueue>().swap(m_blocks);
        m_ranOut = true;
    }
}

void CCmnKeptLines::AppendLine(QStringView line)
{
    if (m_blocks.empty() || m_blocks.back().Back().character + line.size() > kBlockCharacters) {
        m_blocks.emplace_back();
        m_blocks.back().Reserve(std::max(kBlockCharacters, line.size()));
    }
    m_blocks.back().Append(line);
    m_characters += line.size() + 1;
}

void CCmnKeptLines::End(const QString& error, const CCmnUnreadBytes& unreadBytes,
                        const SCmnLinesInOtherSet& linesInOther)
{
    m_error = error;
    m_unreadBytes = unreadBytes;
    m_linesInOther = linesInOther;
    m_whole = !m_ranOut;
}
