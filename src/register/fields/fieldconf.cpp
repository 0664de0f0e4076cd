#include "register/fields/fieldconf.h"

#include "foundation/streams/datastream.h"

#include <cmath>

namespace {

constexpr int kStreamVersion = 2;

void WriteLimit(QDataStream& stream, const std::optional<double>& limit)
{
    stream << limit.has_value() << limit.value_or(0);
}

std::optional<double> ReadLimit(QDataStream& stream)
{
    const bool present = CmnRead<bool>(stream);
    const double limit = CmnRead<double>(stream);
    return present && std::isfinite(limit) ? std::optional(limit) : std::nullopt;
}

int ReadClamped(QDataStream& stream, int lowest, int highest)
{
    return std::clamp(CmnRead<qint32>(stream), lowest, highest);
}

} // namespace

ECmnDataType CmnRegValueKind(ECmnRegFieldType type)
{
    switch (type) {
    case ECmnRegFieldType::Boolean: return ECmnDataType::Boolean;
    case ECmnRegFieldType::Integer: return ECmnDataType::Int32;
    case ECmnRegFieldType::Number: return ECmnDataType::Double;
    case ECmnRegFieldType::Percentage: return ECmnDataType::Float;
    case ECmnRegFieldType::Date: return ECmnDataType::Date;
    default: return ECmnDataType::String;
    }
}

QVariant CCmnRegFieldConf::InitialValue() const
{
    if (type == ECmnRegFieldType::Choice)
        return defaultChoice >= 0 && defaultChoice < choices.size() ? QVariant(choices[defaultChoice]) : QVariant();
    return defaultValue.kind == ValueKind() ? defaultValue.value : QVariant();
}

void CCmnRegFieldConf::WriteToStream(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::FieldConf, kStreamVersion);
    stream << quint8(type) << quint32(flags.toInt()) << trueLabel << falseLabel;
    CmnWriteList(stream, choices);
    stream << qint32(defaultChoice) << qint32(width) << qint32(lines);
    WriteLimit(stream, minimum);
    WriteLimit(stream, maximum);
    CmnWriteTaggedVariant(stream, defaultValue);
    stream << qint32(precision) << qint32(textCase) << sharedListName;
}

bool CCmnRegFieldConf::ReadFromStream(QDataStream& stream)
{
    *this = {};
    if (CmnReadHeader(stream, ECmnStreamTag::FieldConf, kStreamVersion) != kStreamVersion)
        return CmnRefuse(stream);
    const int storedType = CmnRead<quint8>(stream);
    if (storedType > int(ECmnRegFieldType::MultilineText))
        return CmnRefuse(stream);
    type = ECmnRegFieldType(storedType);
    flags = ECmnRegFieldConfFlags::fromInt(CmnRead<quint32>(stream));
    stream >> trueLabel >> falseLabel;
    CmnReadList(stream, choices);
    defaultChoice = ReadClamped(stream, -1, int(choices.size()) - 1);
    width = ReadClamped(stream, 1, kMaxWidth);
    lines = ReadClamped(stream, 1, kMaxLines);
    minimum = ReadLimit(stream);
    maximum = ReadLimit(stream);
    CmnReadTaggedVariant(stream, defaultValue);
    precision = ReadClamped(stream, kAutomaticPrecision, kMaxPrecision);
    textCase = ECmnTextCase(ReadClamped(stream, 0, int(ECmnTextCase::Sentence)));
    stream >> sharedListName;
    return CmnIsOk(stream);
}
