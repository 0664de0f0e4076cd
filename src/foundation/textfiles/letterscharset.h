#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>

#include <bitset>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

class QTextCodec;
struct SCmnLanguageLetters;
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
/// Western also by the letters that each reading gives, where they are those of one language, in the whole text or in
/// each of its words, and stand where that language puts them.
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
    /// Also false where the set reads as a sign some byte within a word that the other reads as a letter. With
    /// `placing`, only a language that puts some of the text's letters in few places counts.
    bool OfOneLanguage(const QTextCodec& codec, const QTextCodec& other, std::span<const SCmnLanguageLetters> alphabets,
                       bool placing = false) const;
    /// Of the bytes that stand between letters, as a sign such as ³ or ¾ does not, but ł does.
    bool ReadsLettersAsSigns(const QTextCodec& codec, const QTextCodec& other) const;
    /// Each word that holds bytes beyond ASCII is, as the set reads it, spelt in the letters of one of the languages;
    /// where `ownScript`, in those letters alone, of one case or with a capital first.
    bool EachWordOfALanguage(const QTextCodec& codec, std::span<const SCmnLanguageLetters> alphabets,
                             bool ownScript = false) const;
    /// Every word puts the alphabet's letters where its language does.
    bool PlacedAsIn(const QTextCodec& codec, const SCmnLanguageLetters& alphabet) const;
    /// Some word holds a byte beyond ASCII between two consonants that the set reads as a vowel, and the other as a
    /// consonant.
    bool VowelsBetweenConsonants(const QTextCodec& codec, const QTextCodec& other) const;
    /// Gathers the word around the byte at `at`, and gives the end of it.
    qsizetype AddWord(QByteArrayView bytes, qsizetype at);
    const QTextCodec* Choose(const QTextCodec& named, std::initializer_list<const char*> charsets) const;
    const QTextCodec* ChooseCentralEuropean(const QTextCodec& named) const;
    /// The one of the sets whose reading spells each word in one of the languages; null where none does, or several.
    const QTextCodec* OnlySpelling(std::initializer_list<const char*> charsets,
                                   std::span<const SCmnLanguageLetters> alphabets, bool ownScript = false) const;
    static const QTextCodec* OnlyOne(std::initializer_list<const char*> charsets,
                                     const std::function<bool(const QTextCodec&)>& fits);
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
    QSet<QByteArray>
        m_words; ///< the different words that hold bytes beyond ASCII, the first of them where there are many
    mutable std::optional<QString> m_named; ///< what the detector named, once the text is at its end
};
