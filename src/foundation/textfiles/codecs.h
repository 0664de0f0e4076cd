#pragma once

#include <QTextCodec>

#include <array>
#include <vector>

/// Tells the characters that a codec gives for bytes that no character of its set reads: the replacement character,
/// half of a surrogate pair without the other, and what it gives for a byte beyond ASCII alone where that is no
/// character of the set, as the U+0080 of Big5's 80 and the U+F8F7 of EUC-KR's FF: a control or a private one.
class CCmnUnreadBytes
{
public:
    /// Without a codec, only the replacement character and the halves of pairs.
    explicit CCmnUnreadBytes(const QTextCodec* codec = nullptr);

    bool In(QStringView text) const;

private:
    QString m_lonely; ///< what the codec gives for a lone byte that no character reads
};

/// The numbers of the program's own codecs begin here, beyond those of the registered character sets: Qt finds a
/// set by its number among the codecs made first, so that one of the registered numbers would hide that set, as 2009
/// hid IBM850.
constexpr int kCmnOwnCodecsFirstMib = 3000;

// Qt registers and owns a codec from its construction on, so each exists once: use Instance().

/// ANSEL (ANSI/NISO Z39.47), in which diacritical marks come before their letter. Characters that it lacks are
/// approximated or dropped. A decoder with state holds back the marks that end its input until more arrives.
class CCmnAnselCodec : public QTextCodec
{
public:
    static CCmnAnselCodec* Instance();

    QByteArray name() const override { return "ANSEL"; }
    int mibEnum() const override { return kCmnOwnCodecsFirstMib; }

protected:
    QString convertToUnicode(const char* bytes, int length, ConverterState* state) const override;
    QByteArray convertFromUnicode(const QChar* characters, int length, ConverterState* state) const override;

private:
    CCmnAnselCodec() = default;
};

/// Carries bytes one to one; characters beyond U+00FF become "?".
class CCmnAsciiCodec : public QTextCodec
{
public:
    static CCmnAsciiCodec* Instance();

    QByteArray name() const override { return "ASCII"; }
    int mibEnum() const override { return kCmnOwnCodecsFirstMib + 1; }

protected:
    QString convertToUnicode(const char* bytes, int length, ConverterState* state) const override;
    QByteArray convertFromUnicode(const QChar* characters, int length, ConverterState* state) const override;

private:
    CCmnAsciiCodec() = default;
};

/// Follows bytes as Qt's decoder reads UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
class CCmnUtf8Check
{
public:
    /// False for a byte that cannot stand where it does; what follows it is then checked as if it began anew.
    bool Add(uchar byte) { return (byte < 0x80 && m_due == 0) || AddBeyondAscii(byte); }
    /// No sequence is left unfinished.
    bool Complete() const { return m_due == 0; }

private:
    bool AddBeyondAscii(uchar byte);

    int m_due = 0; ///< the continuation bytes still due
    uchar m_lowest = 0x80;
    uchar m_highest = 0xBF;
};

/// For a file in which text of two character sets stands, as where stray bytes or rows pasted from another program
/// stand in a UTF-8 file: each valid UTF-8 sequence is read as UTF-8, and each other byte in Windows-1252, Mac Roman,
/// or one of the Cyrillic and Central European sets; with the last, a whole run of bytes beyond ASCII that is not UTF-8
/// throughout is read in that set, for their letters make valid sequences by chance. A decoder with state holds back a
/// sequence, or a short run, that ends its input until more arrives. It writes UTF-8.
class CCmnMixedUtf8Codec : public QTextCodec
{
public:
    static CCmnMixedUtf8Codec* WithWindowsLatin() { return All().front(); }
    static CCmnMixedUtf8Codec* WithMacRoman() { return All()[1]; }
    /// Null where the other set is none of those.
    static CCmnMixedUtf8Codec* With(const QTextCodec& other);
    /// Windows-1252 and Mac Roman first.
    static const std::vector<CCmnMixedUtf8Codec*>& All();

    QByteArray name() const override { return m_name; }
    int mibEnum() const override { return m_mib; }
    /// The character set of the bytes that are no UTF-8.
    const QTextCodec& Other() const { return *m_other; }
    /// As toUnicode with a state, and appends to `otherAt` the position in the text of each run of characters that it
    /// read in the other set.
    QString ToUnicode(QByteArrayView bytes, ConverterState* state, QList<qsizetype>& otherAt) const;

protected:
    QString convertToUnicode(const char* bytes, int length, ConverterState* state) const override;
    QByteArray convertFromUnicode(const QChar* characters, int length, ConverterState* state) const override;

private:
    CCmnMixedUtf8Codec(const char* name, int mib, const char* other);
    QString Decode(QByteArrayView bytes, ConverterState* state, QList<qsizetype>* otherAt) const;

    QByteArray m_name;
    int m_mib;
    const QTextCodec* m_other;
    /// Whether bytes that would be UTF-8 are read in the other set where the run of bytes beyond ASCII that holds them
    /// is not UTF-8 throughout, as where KOI8-R writes the вё of вёдра as a valid sequence.
    bool m_wordsInOther;
    std::array<char16_t, 128> m_upperHalf{}; ///< the other set's characters of the bytes from 80 on
};
