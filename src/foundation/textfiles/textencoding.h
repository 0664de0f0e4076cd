#pragma once

#include "foundation/textfiles/lineending.h"

#include <QByteArray>
#include <QString>

class QTextCodec;

/// How a text file's bytes stand for its lines.
class CCmnTextEncoding
{
public:
    /// As a character set, the locale's; as a line ending, the default.
    static constexpr char kLocale[] = "LOCALE";

    /// The stored form, "charset,lineending,1 or 0". A text of more or fewer parts is refused and changes nothing.
    QString ToString() const;
    bool FromString(const QString& text);

    /// Deduces all three members from a file's first bytes: the character set from its mark, else UTF-32 or UTF-16
    /// where the zero bytes show it, else the locale's; the line ending from the one that is commonest.
    void FromByteArray(const QByteArray& bytes);

    /// "Charset: UTF-16 (with BOM), line endings: CR+LF".
    QString Description() const;

    bool operator==(const CCmnTextEncoding&) const = default;

    QString charset = kLocale;
    QString lineEnding = kLocale; ///< a name for CmnLineEndingFromName
    bool byteOrderMark = true;    ///< without effect for a character set that has no mark
};

/// Null for an unknown name. Besides Qt's names there are "LOCALE", "ANSEL" and "ASCII"; "UTF-16" is little-endian.
QTextCodec* CmnTextCodecForEncodingName(const QString& charset);
/// The name of the codec that "LOCALE" or "UTF-16" stands for; other names unchanged.
QString CmnTextCodecNameForEncodingName(const QString& charset);
/// Empty for a character set that has no mark.
QByteArray CmnByteOrderMarkForCharset(const QString& charset);
