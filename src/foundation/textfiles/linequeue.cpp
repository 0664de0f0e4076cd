#include "foundation/textfiles/linequeue.h"

void CCmnLineQueue::Append(QStringView line)
{
    m_text += line;
    AppendLength(line.size());
}

void CCmnLineQueue::Append(QString&& line)
{
    if (!IsEmpty()) {
        Append(QStringView(line));
        return;
    }
    // An empty queue holds no text, and its text begins at the back.
    const qint64 length = line.size();
    m_text = std::move(line);
    AppendLength(length);
}

void CCmnLineQueue::AppendLength(qint64 characters)
{
    for (quint64 length = quint64(characters);; length >>= 7) {
        const char low = char(length & 0x7f);
        if (length < 0x80) {
            m_lengths += low;
            m_back.lengthByte += 1;
            break;
        }
        m_lengths += char(low | 0x80);
        m_back.lengthByte += 1;
    }
    m_back.character += characters;
    ++m_back.line;
}

QStringView CCmnLineQueue::Next(SCursor& cursor) const
{
    qint64 length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(m_lengths[cursor.lengthByte++ - m_start.lengthByte]);
        length |= qint64(byte & 0x7f) << shift;
        if (byte < 0x80)
            break;
    }
    const QStringView line = QStringView(m_text).sliced(cursor.character - m_start.character, length);
    cursor.character += length;
    ++cursor.line;
    return line;
}

QString CCmnLineQueue::TakeFront()
{
    // The only line held, at the start of the text, is all of the text, which goes with it uncopied.
    const bool wholeText = Size() == 1 && m_front.character == m_start.character;
    const QStringView front = Next(m_front);
    QString line = wholeText ? std::move(m_text) : front.toString();
    Compact();
    return line;
}

void CCmnLineQueue::DropBefore(const SCursor& cursor)
{
    if (cursor.line <= m_front.line)
        return;
    m_front = cursor;
    Compact();
}

/// Lets go of what stands before the front once it is half of what is held, so that a queue read as it fills stays
/// small, and each character is moved once at most on average.
void CCmnLineQueue::Compact()
{
    if (IsEmpty()) {
        // A line taken whole leaves no text to let go of; the text may be shared with the line last read.
        m_text.clear();
        m_lengths.resize(0);
        m_start = m_back;
        return;
    }
    if (const qint64 characters = m_front.character - m_start.character; 2 * characters >= m_text.size()) {
        m_text.remove(0, characters);
        m_start.character = m_front.character;
    }
    if (const qint64 bytes = m_front.lengthByte - m_start.lengthByte; 2 * bytes >= m_lengths.size()) {
        m_lengths.remove(0, bytes);
        m_start.lengthByte = m_front.lengthByte;
    }
}
