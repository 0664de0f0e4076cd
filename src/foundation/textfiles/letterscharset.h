#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>

#include <array>
#include <bitset>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

class QTextCodec;
struct SCmnLanguageLetters;
struct SCmnScript;
struct uchardet;

/// The script of the letters that a DOS code page writes, as a Western one.
constexpr char kCmnDosScript[] = "Western (DOS)";

/// A character set of eight-bit bytes that the letters of a text show, and the script of those letters.
struct SCmnLettersCharset
{
    QString charset; ///< A codec's name, such as "windows-1251".
    QString script;  ///< Such as "Cyrillic".
};

/// Follows bytes as a character set of several bytes a character builds them: a lead byte beyond ASCII and one trail
/// byte, or in GB18030 also three.
class CCmnMultiByteCheck
{
public:
    enum ESet { ShiftJis, EucJp, Gb18030, Big5, Uhc, kSets };

    explicit CCmnMultiByteCheck(ESet set) : m_set(set) {}
    void Add(QByteArrayView bytes);
    /// Every byte stood where the set allows it, and no character is left unfinished.
    bool Valid() const { return m_valid && m_due == 0; }

private:
    bool Lead(uchar byte);
    bool Trail(uchar byte);

    ESet m_set;
    bool m_valid = true;
    int m_due = 0;           ///< the bytes of the character still due
    bool m_fourByte = false; ///< GB18030's, whose second and fourth bytes are digits
    uchar m_lead = 0;
};

/// Tells from the letters of a whole text of eight-bit bytes, given block by block, whether they are Cyrillic, Greek,
/// Central European, Turkish or Baltic, or Japanese, Chinese or Korean, and in which character set. Western text is not
/// told apart: its sets read most of the same letters with the same bytes, and a detector names one of them as readily
/// as another; but a DOS code page, which puts them at other bytes, is told by the words, however few. The Latin
/// scripts are told from Western also by the letters that each reading gives, where they are those of one language, in
/// the whole text or in each of its words, and stand where that language puts them; an East Asian set is taken where
/// the detector names it and each of its characters is built as the set builds them.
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
    const QTextCodec* Choose(const QTextCodec& named, std::span<const QTextCodec* const> codecs) const;
    /// The DOS code page that spells each word where Windows-1252 does not; null where none does.
    const QTextCodec* Dos() const;
    /// Some word holds a letter beyond ASCII that the set reads as one of the other case than the letters beside it.
    bool BreaksTheCaseOfAWord(const QTextCodec& codec) const;
    /// The East Asian set that the detector names, where the text is built of its characters and is no Western one.
    std::optional<SCmnLettersCharset> EastAsian() const;
    /// The Greek set that spells each word in Greek letters alone; null where none does.
    const QTextCodec* SpeltInGreek(const QTextCodec* named) const;
    /// The Turkish or Baltic set that the letters show.
    std::optional<SCmnLettersCharset> OtherLatin(const QTextCodec* named) const;
    /// The set of a Latin script whose reading is of one of the languages where the Western one is not; null where
    /// none is, or where a Central European reading is of one of its languages too and the detector names no set of
    /// the script.
    const QTextCodec* ByLanguage(const SCmnScript& script, std::span<const SCmnLanguageLetters> alphabets,
                                 const QTextCodec* named) const;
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
    std::array<CCmnMultiByteCheck, CCmnMultiByteCheck::kSets> m_multiByte = {
        CCmnMultiByteCheck(CCmnMultiByteCheck::ShiftJis), CCmnMultiByteCheck(CCmnMultiByteCheck::EucJp),
        CCmnMultiByteCheck(CCmnMultiByteCheck::Gb18030), CCmnMultiByteCheck(CCmnMultiByteCheck::Big5),
        CCmnMultiByteCheck(CCmnMultiByteCheck::Uhc)};
};
