#pragma once

#include <QByteArrayView>
#include <QString>

#include <bitset>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

class QTextCodec;
struct uchardet;

/// A character set of eight-bit bytes that the letters of a text show, and the script of those letters.
struct SCmnLettersCharset
{
    QString charset; ///< A codec's name, such as "windows-1251".
    QString script;  ///< Such as "Cyrillic".
};

/// Tells from the letters of a whole text of eight-bit bytes, given block by block, whether they are Cyrillic or
/// Central European, and in which character set. Western text is not told apart: its sets read most of the same
/// letters with the same bytes, and a detector names one of them as readily as another. Central European is told from
/// Western also by the letters that each reading gives, where they are those of one language.
class CCmnLettersCharsetDetector
{
public:
    CCmnLettersCharsetDetector();
    ~CCmnLettersCharsetDetector();
    CCmnLettersCharsetDetector(const CCmnLettersCharsetDetector&) = delete;
    CCmnLettersCharsetDetector& operator=(const CCmnLettersCharsetDetector&) = delete;

    void Add(QByteArrayView bytes);
    /// Nothing where the letters are none of those scripts, or too few to tell.
    std::optional<SCmnLettersCharset> Result() const;

private:
    /// True or false where the letters of one language tell Central European from Western; nothing where they do not.
    std::optional<bool> CentralEuropeanByLanguage() const;
    /// Also false where the set reads as a sign some byte within a word that the other reads as a letter.
    bool OfOneLanguage(const QTextCodec& codec, const QTextCodec& other,
                       std::span<const char16_t* const> alphabets) const;
    /// Of the bytes that stand between letters, as a sign such as ³ or ¾ does not, but ł does.
    bool ReadsLettersAsSigns(const QTextCodec& codec, const QTextCodec& other) const;
    const QTextCodec* Choose(const QTextCodec& named, std::initializer_list<const char*> charsets) const;
    /// Of the bytes beyond ASCII that the text holds.
    int Letters(const QTextCodec& codec) const;
    bool ReadsAlike(const QTextCodec& one, const QTextCodec& other) const;

    struct SDelete
    {
        void operator()(uchardet* detector) const;
    };

    std::unique_ptr<uchardet, SDelete> m_detector;
    std::bitset<128> m_upperBytes;  ///< those from 80 on that the text holds
    std::bitset<128> m_withinWords; ///< those of them that stand between two letters somewhere
    qint64 m_upperByteCount = 0;
    mutable std::optional<QString> m_named; ///< what the detector named, once the text is at its end
};
