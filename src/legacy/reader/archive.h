#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

class QIODevice;

/// Text as the earlier products store it: Windows-1252, ending at the first zero byte if there is one.
using CBioLegacyDataImport_MFCString = QByteArray;
using CBioLegacyStringPairs = QList<std::pair<CBioLegacyDataImport_MFCString, CBioLegacyDataImport_MFCString>>;

/// With `stripEscapes`, everything from a "{" to the next "}", or to the end, is left out.
QString BioLegacyDataImport_ToQString(const CBioLegacyDataImport_MFCString& string, bool stripEscapes = false);

/// Unchecked. All zero for no date; a month or day of 0 is one that is not known.
struct SBioLegacyDate
{
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const SBioLegacyDate&) const = default;
};

constexpr int kBioLegacyMinutesPerHour = 60;
constexpr int kBioLegacyHoursPerDay = 24;
constexpr int kBioLegacyMinutesPerDay = kBioLegacyHoursPerDay * kBioLegacyMinutesPerHour;

inline void BioLegacyDataImport_SetDate(SBioLegacyDate& date, int year, int month, int day)
{
    date = {year, month, day};
}

/// Gives the minutes since midnight. False, with the reason in `error`, for a time that no day has.
bool BioLegacyDataImport_SetTimeOfDay(int& minutes, unsigned hour, unsigned minute, QString* error = nullptr);

enum class EBioLegacyItem { Byte, Word, DWord, String };

/// Reads the little-endian values of a legacy file in order, and verifies its checksummed blocks. After any read has
/// returned false, the file is to be given up. No count in the file allocates more than the file really holds.
class CBioLegacyDataImport_Archive
{
public:
    /// The device is open, at the start of the file, and outlives the archive.
    explicit CBioLegacyDataImport_Archive(QIODevice& device) : m_device(device) {}

    bool ReadByte(quint8& value) { return Read(value); }
    bool ReadWord(quint16& value) { return Read(value); }
    bool ReadDWord(quint32& value) { return Read(value); }
    /// A WORD, or 0xFFFF and a DWORD.
    bool ReadCount(quint32& count);
    bool ReadBytes(QByteArray& bytes, quint64 count);
    bool ReadString(CBioLegacyDataImport_MFCString& string);
    bool ReadStringVector(QList<CBioLegacyDataImport_MFCString>& strings);
    /// Appends.
    bool ReadStringPairList(CBioLegacyStringPairs& pairs);
    bool ReadDate(SBioLegacyDate& date);
    bool ReadOptionalCurrency(std::optional<quint32>& amount);
    /// Since midnight; -1 for no time.
    bool ReadTimeOfDay(int& minutes);

    bool ExpectByte(quint8 expected);
    bool ExpectWord(quint16 expected);
    /// The marker and version that open a structure, as two BYTEs or two WORDs.
    bool ReadByteHeader(quint8 marker, int maxVersion = 0, int* version = nullptr);
    bool ReadWordHeader(quint16 marker, int maxVersion = 0, int* version = nullptr);
    /// Items must be skipped as what they are, since their width decides how they enter the checksum.
    bool Skip(std::initializer_list<EBioLegacyItem> items);
    bool SkipBytes(quint64 count);
    bool SkipStringPairList();

    /// A count of type `Count`, then that many calls of `readItem(archive)`, each of which must consume something.
    template<class Count, class ReadItem>
    bool ReadEach(ReadItem readItem)
    {
        Count count = 0;
        return Read(count) && Repeat(count, readItem);
    }
    template<class ReadItem>
    bool Repeat(quint32 count, ReadItem readItem)
    {
        while (count > 0 && readItem(*this))
            --count;
        return count == 0;
    }

    void OpenBlock();
    /// Reads the checksum that ends the block and compares it with that of the contents.
    bool CloseBlock();
    template<class ReadContents>
    bool ReadBlock(ReadContents readContents)
    {
        OpenBlock();
        return readContents() && CloseBlock();
    }

    /// 1 in files whose string-pair groups have the long form, else 0.
    int FormatLevel = 0;

private:
    template<class T>
    bool Read(T& value)
    {
        quint32 number = 0;
        const bool ok = ReadNumber(number, sizeof(T));
        value = T(number);
        return ok;
    }
    template<class T>
    bool ReadHeader(T marker, int maxVersion, int* version);
    bool ReadNumber(quint32& value, int size);
    bool ReadPresence(bool& present);
    bool FillBuffer();
    bool MayHold(quint64 count) const;
    void AddToChecksum(quint8 byte);

    QIODevice& m_device;
    QByteArray m_buffer;
    qsizetype m_position = 0;
    bool m_exhausted = false;
    QList<quint16> m_checksums; ///< Of the open blocks, the innermost last.
};
