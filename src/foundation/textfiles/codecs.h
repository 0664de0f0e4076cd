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
