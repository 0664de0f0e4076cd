#include "legacy/reader/archive.h"

#include <QIODevice>
#include <QTextCodec>

#include <array>
#include <bit>

namespace {

constexpr qint64 kBufferSize = 0x20000;
constexpr quint32 kMaxStringLength = 1'000'000;
constexpr quint32 kMaxStringPairs = 1'000'000;
constexpr quint8 kWordFollows = 0xFF;
constexpr quint16 kDWordFollows = 0xFFFF;
constexpr quint16 kWideStringFollows = 0xFFFE;

/// This resembles the table of CRC-16/KERMIT, but differs from entry 16 on. Files verify with no other.
constexpr auto kChecksumTable = [] {
    constexpr quint16 kFirstEntry = 0x1189;
    std::array<quint16, 256> table{};
    for (unsigned index = 0; index < table.size(); ++index) {
        for (int bit = 0; bit < 8; ++bit)
            table[index] ^= index >> bit & 1 ? std::rotl(kFirstEntry, bit) : 0;
    }
    return table;
}();

QString WithoutEscapes(const QString& text)
{
    QString plain;
    bool inEscape = false;
    for (const QChar character : text) {
        if (inEscape)
            inEscape = character != u'}';
        else if (character == u'{')
            inEscape = true;
        else
            plain += character;
    }
    return plain;
}

} // namespace

QString BioLegacyDataImport_ToQString(const CBioLegacyDataImport_MFCString& string, bool stripEscapes)
{
    static const QTextCodec* const codec = QTextCodec::codecForName("Windows-1252");
    const QString text = codec->toUnicode(string.constData(), int(qstrnlen(string.constData(), string.size())));
    return stripEscapes && text.contains(u'{') ? WithoutEscapes(text) : text;
}

bool BioLegacyDataImport_SetTimeOfDay(int& minutes, unsigned hour, unsigned minute, QString* error)
{
    const bool validHour = hour < kBioLegacyHoursPerDay;
    if (!validHour || minute >= kBioLegacyMinutesPerHour) {
        if (error)
            *error = validHour ? "Invalid minute" : "Invalid hour";
        return false;
    }
    minutes = int(hour * kBioLegacyMinutesPerHour + minute);
    return true;
}

bool CBioLegacyDataImport_Archive::ReadCount(quint32& count)
{
    return ReadNumber(count, sizeof(quint16)) && (count != kDWordFollows || ReadDWord(count));
}

bool CBioLegacyDataImport_Archive::ReadBytes(QByteArray& bytes, quint64 count)
{
    bytes.clear();
    if (!MayHold(count))
        return false;
    while (quint64(bytes.size()) < count) {
        if (!FillBuffer())
            return false;
        const auto piece = qsizetype(std::min<quint64>(count - bytes.size(), m_buffer.size() - m_position));
        bytes.append(m_buffer.constData() + m_position, piece);
        m_position += piece;
    }
    for (const char byte : std::as_const(bytes))
        AddToChecksum(quint8(byte));
    return true;
}

bool CBioLegacyDataImport_Archive::ReadString(CBioLegacyDataImport_MFCString& string)
{
    quint32 length = 0;
    if (!ReadNumber(length, sizeof(quint8)))
        return false;
    if (length == kWordFollows) {
        if (!ReadNumber(length, sizeof(quint16)) || length == kWideStringFollows)
            return false;
        if (length == kDWordFollows && !ReadDWord(length))
            return false;
    }
    return length <= kMaxStringLength && ReadBytes(string, length);
}

bool CBioLegacyDataImport_Archive::ReadStringVector(QList<CBioLegacyDataImport_MFCString>& strings)
{
    strings.clear();
    quint32 count = 0;
    return ReadCount(count) && MayHold(count) &&
           Repeat(count, [&](auto&) { return ReadString(strings.emplaceBack()); });
}

bool CBioLegacyDataImport_Archive::ReadStringPairList(CBioLegacyStringPairs& pairs)
{
    quint32 count = 0;
    return ReadCount(count) && count <= kMaxStringPairs && Repeat(count, [&](auto&) {
               auto& [first, second] = pairs.emplaceBack();
               return ReadString(first) && ReadString(second);
           });
}

bool CBioLegacyDataImport_Archive::ReadDate(SBioLegacyDate& date)
{
    bool present = false;
    quint16 year = 0;
    quint8 month = 0;
    quint8 day = 0;
    if (!ReadPresence(present) || (present && !(ReadWord(year) && ReadByte(month) && ReadByte(day))))
        return false;
    date = {};
    if (year != 0)
        BioLegacyDataImport_SetDate(date, year, month, day);
    return true;
}

bool CBioLegacyDataImport_Archive::ReadOptionalCurrency(std::optional<quint32>& amount)
{
    amount.reset();
    bool present = false;
    return ReadPresence(present) && (!present || ReadDWord(amount.emplace()));
}

bool CBioLegacyDataImport_Archive::ReadTimeOfDay(int& minutes)
{
    quint16 stored = 0;
    const bool ok = ReadWord(stored);
    minutes = stored - 1;
    return ok && minutes < kBioLegacyMinutesPerDay;
}

bool CBioLegacyDataImport_Archive::ExpectByte(quint8 expected)
{
    quint8 value = 0;
    return ReadByte(value) && value == expected;
}

bool CBioLegacyDataImport_Archive::ExpectWord(quint16 expected)
{
    quint16 value = 0;
    return ReadWord(value) && value == expected;
}

template<class T>
bool CBioLegacyDataImport_Archive::ReadHeader(T marker, int maxVersion, int* version)
{
    T storedMarker = 0;
    T storedVersion = 0;
    if (!Read(storedMarker) || storedMarker != marker || !Read(storedVersion))
        return false;
    if (version)
        *version = storedVersion;
    return storedVersion <= maxVersion;
}

bool CBioLegacyDataImport_Archive::ReadByteHeader(quint8 marker, int maxVersion, int* version)
{
    return ReadHeader(marker, maxVersion, version);
}

bool CBioLegacyDataImport_Archive::ReadWordHeader(quint16 marker, int maxVersion, int* version)
{
    return ReadHeader(marker, maxVersion, version);
}

bool CBioLegacyDataImport_Archive::Skip(std::initializer_list<EBioLegacyItem> items)
{
    quint32 number = 0;
    CBioLegacyDataImport_MFCString string;
    return std::ranges::all_of(items, [&](EBioLegacyItem item) {
        switch (item) {
        case EBioLegacyItem::Byte: return ReadNumber(number, sizeof(quint8));
        case EBioLegacyItem::Word: return ReadNumber(number, sizeof(quint16));
        case EBioLegacyItem::DWord: return ReadNumber(number, sizeof(quint32));
        default: return ReadString(string);
        }
    });
}

bool CBioLegacyDataImport_Archive::SkipBytes(quint64 count)
{
    QByteArray bytes;
    return ReadBytes(bytes, count);
}

bool CBioLegacyDataImport_Archive::SkipStringPairList()
{
    CBioLegacyStringPairs pairs;
    return ReadStringPairList(pairs);
}

void CBioLegacyDataImport_Archive::OpenBlock()
{
    m_checksums.append(0);
}

bool CBioLegacyDataImport_Archive::CloseBlock()
{
    // The stored checksum counts towards the enclosing block; the contents do not.
    return ExpectWord(m_checksums.takeLast());
}

bool CBioLegacyDataImport_Archive::ReadNumber(quint32& value, int size)
{
    value = 0;
    for (int index = 0; index < size; ++index) {
        if (!FillBuffer())
            return false;
        value |= quint32(quint8(m_buffer.at(m_position++))) << 8 * index;
    }
    // The checksum takes a number from its high byte down, against the order of the file.
    for (int index = size - 1; index >= 0; --index)
        AddToChecksum(quint8(value >> 8 * index));
    return true;
}

/// A version of 0, then whether a value follows.
bool CBioLegacyDataImport_Archive::ReadPresence(bool& present)
{
    quint8 presence = 0;
    const bool ok = ExpectByte(0) && ReadByte(presence) && presence <= 1;
    present = presence == 1;
    return ok;
}

/// Makes at least one byte available.
bool CBioLegacyDataImport_Archive::FillBuffer()
{
    if (m_position == m_buffer.size() && !m_exhausted) {
        m_buffer = m_device.read(kBufferSize);
        m_position = 0;
        m_exhausted = m_buffer.isEmpty();
    }
    return !m_exhausted;
}

bool CBioLegacyDataImport_Archive::MayHold(quint64 count) const
{
    const auto buffered = quint64(m_buffer.size() - m_position);
    return count <= buffered || m_device.isSequential() || count - buffered <= quint64(m_device.bytesAvailable());
}

void CBioLegacyDataImport_Archive::AddToChecksum(quint8 byte)
{
    if (m_checksums.isEmpty())
        return;
    quint16& sum = m_checksums.last();
    sum = sum >> 8 ^ kChecksumTable[quint8(sum ^ byte)];
}
