#pragma once

#include <QByteArray>
#include <QString>

/// Lines held in order in one text, with a byte or so each for their lengths, so that millions of empty or short lines
/// held ahead cost little more than their characters. Lines are added at the back and taken from the front; a cursor
/// reads them in order from any line held.
class CCmnLineQueue
{
public:
    /// A place at the start of a line, counted from the first line ever added.
    struct SCursor
    {
        qint64 line = 0;
        qint64 character = 0;
        qint64 lengthByte = 0;
    };

    void Append(QStringView line);
    /// The same, taking the line's own text where the queue is empty, so that lines read one at a time are not copied.
    void Append(QString&& line);
    /// Makes room for the text of lines of that many characters in all, as where their number is known.
    void Reserve(qsizetype characters) { m_text.reserve(characters); }
    bool IsEmpty() const { return m_front.line == m_back.line; }
    qint64 Size() const { return m_back.line - m_front.line; }
    /// The first line held; at the back where none is.
    const SCursor& Front() const { return m_front; }
    /// Past the last line held.
    const SCursor& Back() const { return m_back; }

    /// The line at the cursor, which must be held, and the cursor moved past it.
    QStringView Next(SCursor& cursor) const;
    /// The first line, no longer held. The queue must not be empty.
    QString TakeFront();
    /// Lets go of the lines before the cursor's.
    void DropBefore(const SCursor& cursor);

private:
    void AppendLength(qint64 length);
    void Compact();

    QString m_text;
    /// Seven bits a byte, the first byte the lowest; the high bit says that more follow. Millions of empty lines held
    /// ahead are a byte each, which a QByteArray, as it grows and is taken from the front, holds in less memory than a
    /// standard string does.
    QByteArray m_lengths;
    SCursor m_start; ///< where the text and the lengths begin
    SCursor m_front;
    SCursor m_back;
};
