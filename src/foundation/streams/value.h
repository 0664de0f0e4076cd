#pragma once

#include <QVariant>

class QDataStream;

/// The kind of a stored value. Files depend on these numbers.
enum class ECmnDataType : quint8 {
    String = 0,
    Boolean = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Int64 = 5,
    Float = 6,
    Double = 7,
    Date = 8,
    Age = 9,
};

/// One stored field value of a record. Texts, numbers and dates lie inside the variant, with no allocation of its own.
class CCmnValue
{
public:
    CCmnValue() = default;
    CCmnValue(ECmnDataType valueKind, QVariant valueData) : value(std::move(valueData)), kind(valueKind) {}

    bool operator==(const CCmnValue&) const = default;

    QVariant value;
    ECmnDataType kind = ECmnDataType::String;
};

Q_DECLARE_TYPEINFO(CCmnValue, Q_RELOCATABLE_TYPE);

// All of these need a stream in the format of CCmnDataStream.

/// Writes the bytes that `stream << variant` would. A type that CmnReadPlainVariant() refuses fails the stream.
void CmnWritePlainVariant(QDataStream& stream, const QVariant& variant);
/// Reads a variant from a file that is not trusted: only single values such as texts, numbers and dates. Containers
/// and unknown types mark the stream corrupt. Invalid when the stream fails.
QVariant CmnReadPlainVariant(QDataStream& stream);

/// Reads a table in the stream form of QVariantHash from a store that is not trusted: the values of
/// CmnReadPlainVariant(), and lists, text lists and tables of them nested at most 32 deep, 100,000 values in all.
/// Anything else marks the stream corrupt, and the table is then empty.
bool CmnReadVariantHash(QDataStream& stream, QVariantHash& table);

QDataStream& CmnWriteTaggedVariant(QDataStream& stream, const CCmnValue& value);
/// When the stream fails, `value` is unchanged.
QDataStream& CmnReadTaggedVariant(QDataStream& stream, CCmnValue& value);
