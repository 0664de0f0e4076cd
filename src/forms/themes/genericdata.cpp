#include "forms/themes/genericdata.h"

CCmnHtml CCmnFormBoxDataText::ToHtml() const
{
    return isHtml ? CCmnHtml::FromHtml(text) : CCmnHtml::FromText(text);
}

void CCmnFormBoxDataText::Write(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::BoxDataText, 0);
    stream << text << isHtml;
}

bool CCmnFormBoxDataText::Read(QDataStream& stream)
{
    return CmnReadHeader(stream, ECmnStreamTag::BoxDataText, 0) && CmnIsOk(stream >> text >> isHtml);
}

void CCmnFormBoxDataPic::Write(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::BoxDataPic, 0);
    stream << pic;
}

bool CCmnFormBoxDataPic::Read(QDataStream& stream)
{
    return CmnReadHeader(stream, ECmnStreamTag::BoxDataPic, 0) && CmnIsOk(stream >> pic);
}

CCmnThemedFormBoxGenericData CCmnThemedFormBoxGenericData::FromText(const QString& markup)
{
    CCmnThemedFormBoxGenericData data;
    data.text.text = markup;
    return data;
}

void CCmnThemedFormBoxGenericData::Write(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::GenericData, 0);
    stream << picture << text;
}

bool CCmnThemedFormBoxGenericData::Read(QDataStream& stream)
{
    *this = {};
    return CmnReadHeader(stream, ECmnStreamTag::GenericData, 0) && CmnIsOk(stream >> picture >> text);
}
