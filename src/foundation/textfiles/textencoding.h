#pragma once

#include "foundation/textfiles/codecs.h"
#include "foundation/textfiles/letterscharset.h"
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

    /// Deduces all three members from a file's bytes, as CCmnTextEncodingScan does.
    void FromByteArray(const QByteArray& bytes);

    /// "Charset: UTF-16 (with BOM), line endings: CR+LF".
    QString Description() const;

    bool operator==(const CCmnTextEncoding&) const = default;

    QString charset = kLocale;
    QString lineEnding = kLocale; ///< a name for CmnLineEndingFromName
    bool byteOrderMark = true;    ///< without effect for a character set that has no mark
};

/// The lines of a file that hold characters beyond ASCII, by whether they are UTF-8 throughout. Lines are counted
/// from 1; a first line is 0 where there is none.
struct SCmnLineCharsets
{
    qint64 utf8Lines = 0;
    qint64 otherLines = 0;
    qint64 firstUtf8Line = 0;
    qint64 firstOtherLine = 0;
};

/// Deduces a file's encoding from its bytes, given block by block from the start. The first block decides the character
/// set where it shows one: by its mark, else UTF-32 where its zero bytes show it, or UTF-16 where its line ends and
/// separators are units of one byte order. Any other file is read in the locale's character set, unless some byte of
/// the whole file is no UTF-8: then in the set that the letters of its lines that are not UTF-8 show, of another script
/// or of DOS; else in Windows-1252, or in Mac Roman where its
/// lines end with CR alone. Where most of its lines with characters beyond ASCII are UTF-8 (where any are, for
/// Windows-1252 and Mac Roman), its UTF-8 is read as UTF-8 and only the other bytes so (CCmnMixedUtf8Codec). The line
/// ending is the commonest of the whole file.
class CCmnTextEncodingScan
{
public:
    void Add(QByteArrayView bytes);
    CCmnTextEncoding Result() const;
    /// The line, counted from 1, on which the first byte that is no UTF-8 stands; 0 when there is none, and for a
    /// character set that the bytes show by a mark or zero bytes.
    qint64 FirstLineNotUtf8() const;
    /// Under the line ending of Result(). A sequence that the end of the bytes cuts is not held against its line.
    SCmnLineCharsets LineCharsets() const;
    /// Where Result() reads the file, or the lines of it that are not UTF-8, in the set that their letters show;
    /// nothing where it does not.
    std::optional<SCmnLettersCharset> ReadByItsLetters() const;

private:
    /// The lines as one byte ends them.
    class CLines
    {
    public:
        explicit CLines(char end) : m_end(end) {}
        void Add(uchar byte)
        {
            // Most bytes change nothing here.
            if (byte >= 0x80 || byte == uchar(m_end) || !m_check.Complete())
                AddTelling(byte);
        }
        SCmnLineCharsets Result() const;
        bool Complete() const { return m_check.Complete(); }

    private:
        void AddTelling(uchar byte);
        static void Count(SCmnLineCharsets& charsets, qint64 line, bool utf8);

        char m_end;
        qint64 m_line = 1;
        CCmnUtf8Check m_check;
        bool m_valid = true;
        bool m_beyondAscii = false;
        SCmnLineCharsets m_charsets;
    };

    /// The lines, as LF ends them, that hold bytes beyond ASCII and are not UTF-8 throughout, for the letters detector:
    /// the UTF-8 lines of a file that mixes two character sets tell nothing of the other.
    class COtherLines
    {
    public:
        void Add(QByteArrayView bytes);
        /// Once asked, it takes no more bytes.
        std::optional<SCmnLettersCharset> Result() const;

    private:
        void Check(QByteArrayView part);
        void EndLine(QByteArrayView end);
        void Pass(QByteArrayView line) const;

        CCmnUtf8Check m_check;
        bool m_valid = true;
        bool m_beyondAscii = false;
        mutable QByteArray m_line;  ///< the start of the current line, where an earlier block holds it
        mutable QByteArray m_lines; ///< lines not yet passed on, so that the detector takes them in large blocks
        mutable CCmnLettersCharsetDetector m_letters;
    };

    void Decide(QByteArrayView first);
    void CountUnit(char32_t unit);
    void CheckUtf8(uchar byte);
    /// No line ending and no sequence is under way, so that plain ASCII may be passed over.
    bool Settled() const;
    QString LineEndingName() const;

    bool m_started = false;
    QString m_charset = CCmnTextEncoding::kLocale;
    bool m_byteOrderMark = false;
    int m_unitSize = 1;
    bool m_bigEndian = false;
    QByteArray m_partialUnit;
    // Line endings so far.
    qint64 m_pairs = 0;
    qint64 m_returns = 0;
    qint64 m_feeds = 0;
    bool m_afterReturn = false;
    CCmnUtf8Check m_utf8;
    CLines m_feedLines{'\n'};
    CLines m_returnLines{'\r'};
    bool m_notUtf8 = false;
    COtherLines m_otherLines;
    qint64 m_returnsBeforeNotUtf8 = 0; ///< CRs, and LFs, before the first byte that is no UTF-8
    qint64 m_feedsBeforeNotUtf8 = 0;
};

/// As the pages and messages name a character set: "Windows-1252", "Mac Roman", "UTF-8 and Windows-1252" for a
/// mixed one; others by their names.
QString CmnCharsetTitle(const QString& charset);
/// Null for an unknown name. Besides Qt's names there are "LOCALE", "ANSEL" and "ASCII"; "UTF-16" is little-endian.
QTextCodec* CmnTextCodecForEncodingName(const QString& charset);
/// The name of the codec that "LOCALE" or "UTF-16" stands for; other names unchanged.
QString CmnTextCodecNameForEncodingName(const QString& charset);
/// Empty for a character set that has no mark.
QByteArray CmnByteOrderMarkForCharset(const QString& charset);
