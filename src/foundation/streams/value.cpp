#include "foundation/streams/value.h"

#include "foundation/dates/date.h"
#include "foundation/streams/datastream.h"

#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

// A register holds a million values. So the usual types are taken apart here rather than by QVariant, which looks up
// every type, and the small fields of a value reach the device together.

namespace {

constexpr quint8 kValueVersion = 0;

// Type ids of stream version 12 that differ from today's QMetaType ids.
constexpr quint32 kStoredUserType = 127;
constexpr quint32 kStoredFloat = 135;
constexpr char kDateTypeName[] = "CCmnDate";

/// Single values that the program itself does not store, and whose stored id is their QMetaType id.
bool IsOtherPlainType(quint32 type)
{
    constexpr quint32 kTypes[] = {QMetaType::UInt,  QMetaType::ULongLong, QMetaType::QChar,    QMetaType::QByteArray,
                                  QMetaType::QDate, QMetaType::QTime,     QMetaType::QDateTime};
    return std::ranges::count(kTypes, type) > 0;
}

/// Gathers big-endian fields, to write them in one go.
class CFields
{
public:
    template<class T>
    CFields& operator<<(T number)
    {
        qToBigEndian(number, Extend(sizeof number));
        return *this;
    }

    CFields& operator<<(double number) { return *this << std::bit_cast<quint64>(number); }

    CFields& operator<<(const QString& text)
    {
        if (text.isNull())
            return *this << qint32(-1);
        const qsizetype size = text.size() * qsizetype(sizeof(quint16));
        *this << quint32(size);
        qToBigEndian<quint16>(text.constData(), text.size(), Extend(size));
        return *this;
    }

    void AppendCString(QByteArrayView textWithNul)
    {
        *this << quint32(textWithNul.size());
        m_bytes.append(textWithNul.data(), textWithNul.size());
    }

    void WriteTo(QDataStream& stream) const { stream.writeRawData(m_bytes.constData(), int(m_bytes.size())); }

private:
    char* Extend(qsizetype size)
    {
        m_bytes.resize(m_bytes.size() + size);
        return m_bytes.end() - size;
    }

    QVarLengthArray<char, 256> m_bytes;
};

template<class T>
const T& Held(const QVariant& variant)
{
    return *static_cast<const T*>(variant.constData());
}

/// False, with nothing appended, for a type that is not a text, a number or a boolean.
bool AppendSimpleVariant(CFields& fields, const QVariant& variant)
{
    const auto type = quint32(variant.typeId());
    const quint8 isNull = variant.isNull();
    switch (type) {
    case QMetaType::QString: fields << type << isNull << Held<QString>(variant); return true;
    case QMetaType::Bool: fields << type << isNull << quint8(Held<bool>(variant)); return true;
    case QMetaType::Int: fields << type << isNull << Held<qint32>(variant); return true;
    case QMetaType::LongLong: fields << type << isNull << Held<qint64>(variant); return true;
    case QMetaType::Double: fields << type << isNull << Held<double>(variant); return true;
    case QMetaType::Float: fields << kStoredFloat << isNull << double(Held<float>(variant)); return true;
    default: return false;
    }
}

/// Writes the fields gathered so far, and then the variant.
void WriteVariant(QDataStream& stream, CFields& fields, const QVariant& variant)
{
    if (AppendSimpleVariant(fields, variant)) {
        fields.WriteTo(stream);
    } else if (variant.metaType() == QMetaType::fromType<CCmnDate>()) {
        fields << kStoredUserType << quint8(variant.isNull());
        fields.AppendCString({kDateTypeName, sizeof kDateTypeName});
        fields.WriteTo(stream);
        stream << Held<CCmnDate>(variant);
    } else if (!variant.isValid() || IsOtherPlainType(variant.typeId())) {
        fields.WriteTo(stream);
        stream << variant;
    } else {
        stream.setStatus(QDataStream::WriteFailed);
    }
}

template<int size>
std::array<char, size> ReadBytes(QDataStream& stream)
{
    std::array<char, size> bytes{};
    if (stream.readRawData(bytes.data(), size) != size)
        stream.setStatus(QDataStream::ReadPastEnd);
    return bytes;
}

QVariant ReadUserType(QDataStream& stream)
{
    const auto name = ReadBytes<sizeof(quint32) + sizeof kDateTypeName>(stream);
    if (qFromBigEndian<quint32>(name.data()) != sizeof kDateTypeName ||
        std::memcmp(name.data() + sizeof(quint32), kDateTypeName, sizeof kDateTypeName) != 0) {
        CmnRefuse(stream);
        return {};
    }
    return QVariant::fromValue(CmnRead<CCmnDate>(stream));
}

QVariant ReadOtherType(QDataStream& stream, quint32 type)
{
    if (IsOtherPlainType(type)) {
        QVariant variant{QMetaType(int(type))};
        if (variant.metaType().load(stream, variant.data()))
            return variant;
    }
    CmnRefuse(stream);
    return {};
}

QVariant ReadPayload(QDataStream& stream, quint32 type)
{
    switch (type) {
    case QMetaType::UnknownType: CmnRead<QString>(stream); return {};
    case QMetaType::QString: return CmnRead<QString>(stream);
    case QMetaType::Bool: return CmnRead<bool>(stream);
    case QMetaType::Int: return CmnRead<qint32>(stream);
    case QMetaType::LongLong: return CmnRead<qint64>(stream);
    case QMetaType::Double: return CmnRead<double>(stream);
    case kStoredFloat: return CmnRead<float>(stream);
    case kStoredUserType: return ReadUserType(stream);
    case QMetaType::QByteArray: return CmnRead<QByteArray>(stream);
    default: return ReadOtherType(stream, type);
    }
}

QVariant ReadTypedVariant(QDataStream& stream, quint32 type)
{
    QVariant variant = ReadPayload(stream, type);
    if (!CmnIsOk(stream))
        variant.clear();
    return variant;
}

/// Reads variants that may hold containers, counting the values and the depth of nesting.
class CBoundedVariantReader
{
public:
    explicit CBoundedVariantReader(QDataStream& stream) : m_stream(stream) {}

    /// The values of the entries are at `depth`.
    template<class Table>
    bool ReadTable(Table& table, int depth)
    {
        return CmnReadCounted(m_stream, [&] {
            const auto key = CmnRead<QString>(m_stream);
            QVariant value = Read(depth);
            if (CmnIsOk(m_stream))
                table.insert(key, std::move(value));
        });
    }

private:
    static constexpr int kDeepest = 32;
    static constexpr int kMostValues = 100'000;

    /// False, with the stream refused, once there are too many values.
    bool Admit() { return ++m_values <= kMostValues || CmnRefuse(m_stream); }

    QVariant Read(int depth)
    {
        if (depth > kDeepest || !Admit()) {
            CmnRefuse(m_stream);
            return {};
        }
        const auto typeAndNullFlag = ReadBytes<sizeof(quint32) + 1>(m_stream);
        switch (const auto type = qFromBigEndian<quint32>(typeAndNullFlag.data())) {
        case QMetaType::QVariantList: return ReadList<QVariantList>([&] { return Read(depth + 1); });
        case QMetaType::QStringList:
            return ReadList<QStringList>([&] { return Admit() ? CmnRead<QString>(m_stream) : QString(); });
        case QMetaType::QVariantMap: return ReadNestedTable<QVariantMap>(depth + 1);
        case QMetaType::QVariantHash: return ReadNestedTable<QVariantHash>(depth + 1);
        default: return ReadTypedVariant(m_stream, type);
        }
    }

    template<class List, class ReadItem>
    QVariant ReadList(ReadItem&& readItem)
    {
        List list;
        const bool read = CmnReadCounted(m_stream, [&] { list.append(readItem()); });
        return read ? QVariant(list) : QVariant();
    }

    template<class Table>
    QVariant ReadNestedTable(int depth)
    {
        Table table;
        return ReadTable(table, depth) ? QVariant(table) : QVariant();
    }

    QDataStream& m_stream;
    int m_values = 0;
};

} // namespace

bool CmnReadVariantHash(QDataStream& stream, QVariantHash& table)
{
    table.clear();
    if (!CBoundedVariantReader(stream).ReadTable(table, 1))
        table.clear();
    return CmnIsOk(stream);
}

void CmnWritePlainVariant(QDataStream& stream, const QVariant& variant)
{
    CFields fields;
    WriteVariant(stream, fields, variant);
}

QVariant CmnReadPlainVariant(QDataStream& stream)
{
    const auto typeAndNullFlag = ReadBytes<sizeof(quint32) + 1>(stream);
    return ReadTypedVariant(stream, qFromBigEndian<quint32>(typeAndNullFlag.data()));
}

QDataStream& CmnWriteTaggedVariant(QDataStream& stream, const CCmnValue& value)
{
    CFields fields;
    fields << kValueVersion << quint8(value.kind);
    WriteVariant(stream, fields, value.value);
    return stream;
}

QDataStream& CmnReadTaggedVariant(QDataStream& stream, CCmnValue& value)
{
    if (CmnRead<quint8>(stream) != kValueVersion) {
        CmnRefuse(stream);
        return stream;
    }
    const auto kind = ECmnDataType(CmnRead<quint8>(stream));
    QVariant variant = CmnReadPlainVariant(stream);
    if (CmnIsOk(stream))
        value = {kind, std::move(variant)};
    return stream;
}
