#pragma once

#include <QTextCodec>

// Qt registers and owns a codec from its construction on, so each exists once: use Instance().

/// ANSEL (ANSI/NISO Z39.47), in which diacritical marks come before their letter. Characters that it lacks are
/// approximated or dropped. A decoder with state holds back the marks that end its input until more arrives.
class CCmnAnselCodec : public QTextCodec
{
public:
    static CCmnAnselCodec* Instance();

    QByteArray name() const override { return "ANSEL"; }
    int mibEnum() const override { return 2000; }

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
    int mibEnum() const override { return 2001; }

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

/// For a file in which lines of two character sets stand: UTF-8 on each line that is UTF-8 throughout, and
/// Windows-1252 (on lines ended by LF) or Mac Roman (on lines ended by CR) on the others. It decides line by line, so
/// it is given whole lines: a line that the bytes of one call cut is decided by the part it gets, so CCmnTextFileReader
/// hands it no more than up to the last line end of a block. It writes UTF-8.
class CCmnMixedUtf8Codec : public QTextCodec
{
public:
    static CCmnMixedUtf8Codec* WithWindowsLatin();
    static CCmnMixedUtf8Codec* WithMacRoman();

    QByteArray name() const override { return m_name; }
    int mibEnum() const override { return m_mib; }
    /// The byte that ends its lines.
    char LineEnd() const { return m_lineEnd; }
    /// The character set of the other lines.
    const QTextCodec& Other() const { return *m_other; }

protected:
    QString convertToUnicode(const char* bytes, int length, ConverterState* state) const override;
    QByteArray convertFromUnicode(const QChar* characters, int length, ConverterState* state) const override;

private:
    CCmnMixedUtf8Codec(const char* name, int mib, const char* other, char lineEnd);

    QByteArray m_name;
    int m_mib;
    const QTextCodec* m_other;
    char m_lineEnd;
};

/// The bytes are UTF-8 throughout and hold a character beyond ASCII.
bool CmnHoldsUtf8BeyondAscii(QByteArrayView bytes);
