#pragma once

#include <QtGlobal>

/// When a pass over a whole file asks whether to go on: after so many records, or after so much text in a few long
/// ones, so that a file of a few hundred long lines can be cancelled as soon as one of many short lines.
class CCmnPassQuestions
{
public:
    explicit CCmnPassQuestions(int recordsPerQuestion) : m_recordsPerQuestion(recordsPerQuestion) {}

    /// Counts a record, read when the pass has read so many characters; true where it should ask now.
    bool Due(qint64 charactersRead)
    {
        if (++m_records % m_recordsPerQuestion != 0 && charactersRead < m_askAt)
            return false;
        m_askAt = charactersRead + kCharactersPerQuestion;
        return true;
    }

private:
    static constexpr qint64 kCharactersPerQuestion = 1 << 20;

    int m_recordsPerQuestion;
    qint64 m_records = 0;
    qint64 m_askAt = kCharactersPerQuestion;
};
