#pragma once

#include "forms/streamed.h"
#include "foundation/lengths/metric.h"
#include "foundation/streams/color.h"

#include <QColor>
#include <QSizeF>
#include <QString>

// The visual properties of a form box. Each is a payload, which holds the fields, inside TCmnFormBoxProp, which adds
// the stream form. A payload names the tag of its empty form; the full form has the next tag.

/// A payload of one field, which counts as empty while it has its default.
template<class T, ECmnStreamTag kTag, auto... kDefault>
struct TCmnSimplePayload
{
    static constexpr ECmnStreamTag kEmptyTag = kTag;
    T value = T(kDefault...);

    bool IsEmpty() const { return value == T(kDefault...); }
    void WritePayload(QDataStream& stream) const { stream << value; }
    void ReadPayload(QDataStream& stream)
    {
        if constexpr (std::is_same_v<T, QColor>)
            value = CmnReadColor(stream);
        else
            stream >> value;
    }
    bool operator==(const TCmnSimplePayload&) const = default;
};

struct SCmnLengthPayload
{
    static constexpr ECmnStreamTag kEmptyTag = ECmnStreamTag::BoxLengthEmpty;
    CCmnMetric value;

    bool IsEmpty() const;
    void WritePayload(QDataStream& stream) const;
    void ReadPayload(QDataStream& stream);
    bool operator==(const SCmnLengthPayload&) const = default;
};

struct CCmnFormBoxPropRectmetrics
{
    static constexpr ECmnStreamTag kEmptyTag = ECmnStreamTag::BoxSidesEmpty;
    CCmnMetric left;
    CCmnMetric top;
    CCmnMetric right;
    CCmnMetric bottom;

    bool IsEmpty() const;
    void WritePayload(QDataStream& stream) const;
    void ReadPayload(QDataStream& stream);
    bool operator==(const CCmnFormBoxPropRectmetrics&) const = default;
};

enum class ECmnBoxRoundness { Square = 0, Small = 1, Medium = 2, Large = 3 };

struct SCmnBorderstylePayload
{
    static constexpr ECmnStreamTag kEmptyTag = ECmnStreamTag::BoxBorderstyleEmpty;
    CCmnMetric thickness;
    ECmnBoxRoundness roundness = ECmnBoxRoundness::Square;
    /// A Qt::PenStyle as stored, which need not be a valid one.
    int penStyle = Qt::NoPen;

    /// The pen style to draw with: none for an unknown one.
    Qt::PenStyle PenStyle() const;
    /// In dots, for a frame of that size.
    double CornerRadius(const QSizeF& frame, double dpiX) const;

    bool IsEmpty() const;
    void WritePayload(QDataStream& stream) const;
    void ReadPayload(QDataStream& stream);
    bool operator==(const SCmnBorderstylePayload&) const = default;
};

struct SCmnFillstylePayload
{
    static constexpr ECmnStreamTag kEmptyTag = ECmnStreamTag::BoxFillstyleEmpty;
    /// A Qt::BrushStyle as stored, which need not be a valid one.
    int brushStyle = Qt::NoBrush;
    /// Percent.
    int opacity = 100;

    /// The brush style to draw with: none for an unknown one.
    Qt::BrushStyle BrushStyle() const;

    bool IsEmpty() const { return *this == SCmnFillstylePayload(); }
    void WritePayload(QDataStream& stream) const;
    void ReadPayload(QDataStream& stream);
    bool operator==(const SCmnFillstylePayload&) const = default;
};

enum class ECmnBoxVAlign { Middle = 0, Top = 1, Bottom = 2 };
enum class ECmnBoxHAlign { Centered = 0, Left = 1 };

struct SCmnTextalignPayload
{
    static constexpr ECmnStreamTag kEmptyTag = ECmnStreamTag::BoxTextalignEmpty;
    ECmnBoxVAlign vertical = ECmnBoxVAlign::Middle;
    ECmnBoxHAlign horizontal = ECmnBoxHAlign::Centered;

    bool IsEmpty() const { return *this == SCmnTextalignPayload(); }
    void WritePayload(QDataStream& stream) const;
    void ReadPayload(QDataStream& stream);
    bool operator==(const SCmnTextalignPayload&) const = default;
};

enum class ECmnBoxPicMode {
    None = 0,
    Normal = 1,  ///< Fitted inside its share of the content area.
    Stretch = 2, ///< Covering its share of the content area.
    Bleed = 3,   ///< Covering everything inside the border.
};
/// Only a Normal picture stands beside the text; the others lie centred behind it.
enum class ECmnBoxPicAlign { Center = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };

struct SCmnPicposPayload
{
    static constexpr ECmnStreamTag kEmptyTag = ECmnStreamTag::BoxPicposEmpty;
    ECmnBoxPicMode mode = ECmnBoxPicMode::None;
    ECmnBoxPicAlign alignment = ECmnBoxPicAlign::Center;
    /// The picture's share of the content area, in percent.
    int scaling = 100;
    /// Between the picture and the text beside it.
    CCmnMetric gap;

    bool IsEmpty() const;
    void WritePayload(QDataStream& stream) const;
    void ReadPayload(QDataStream& stream);
    bool operator==(const SCmnPicposPayload&) const = default;
};

/// Writes what precedes a payload, or the whole of an empty value.
void CmnWriteValueFormHeader(QDataStream& stream, ECmnStreamTag emptyTag, bool empty);
/// Returns whether a payload follows. Refuses a wrong tag, version or reserved byte.
bool CmnReadValueFormHeader(QDataStream& stream, ECmnStreamTag emptyTag);

/// One kind of property. Kinds that share a payload are told apart by a `kPropertyTag` in front of it.
/// Constructed from the payload's fields in their order.
template<class Prop, class Payload, ECmnStreamTag... kPropertyTag>
struct TCmnFormBoxProp : Payload, TCmnStreamed<Prop>
{
    TCmnFormBoxProp() = default;
    template<class... Fields>
    explicit TCmnFormBoxProp(const Fields&... fields) : Payload{fields...}
    {}

    static const Prop& Defaults()
    {
        static const Prop defaults{};
        return defaults;
    }

    void Write(QDataStream& stream) const
    {
        (CmnWriteHeader(stream, kPropertyTag, 0), ...);
        CmnWriteValueFormHeader(stream, Payload::kEmptyTag, this->IsEmpty());
        if (!this->IsEmpty())
            this->WritePayload(stream);
    }

    [[nodiscard]] bool Read(QDataStream& stream)
    {
        *this = Defaults();
        if ((CmnReadHeader(stream, kPropertyTag, 0) && ...) && CmnReadValueFormHeader(stream, Payload::kEmptyTag))
            this->ReadPayload(stream);
        return CmnIsOk(stream);
    }

    bool operator==(const TCmnFormBoxProp&) const = default;
};

using SCmnInkPayload = TCmnSimplePayload<QColor, ECmnStreamTag::BoxBlackEmpty, Qt::black>;
using SCmnPaintPayload = TCmnSimplePayload<QColor, ECmnStreamTag::BoxTransparentEmpty, Qt::transparent>;
using SCmnFontSpecPayload = TCmnSimplePayload<QString, ECmnStreamTag::BoxTextEmpty>;
using SCmnNumberPayload = TCmnSimplePayload<double, ECmnStreamTag::BoxNumberEmpty>;

/// The space outside the border.
struct CCmnFormBoxPropMargins
    : TCmnFormBoxProp<CCmnFormBoxPropMargins, CCmnFormBoxPropRectmetrics, ECmnStreamTag::BoxMargins>
{
    using TCmnFormBoxProp::TCmnFormBoxProp;
};

/// The space between border and content.
struct CCmnFormBoxPropPadding
    : TCmnFormBoxProp<CCmnFormBoxPropPadding, CCmnFormBoxPropRectmetrics, ECmnStreamTag::BoxPadding>
{
    using TCmnFormBoxProp::TCmnFormBoxProp;
    static CCmnFormBoxPropPadding Preset_StdAllRound();
};

struct CCmnFormBoxPropBordercolor
    : TCmnFormBoxProp<CCmnFormBoxPropBordercolor, SCmnInkPayload, ECmnStreamTag::BoxBordercolor>
{
    using TCmnFormBoxProp::TCmnFormBoxProp;
};

struct CCmnFormBoxPropBorderstyle : TCmnFormBoxProp<CCmnFormBoxPropBorderstyle, SCmnBorderstylePayload>
{
    using TCmnFormBoxProp::TCmnFormBoxProp;
};

struct CCmnFormBoxPropFillcolor
    : TCmnFormBoxProp<CCmnFormBoxPropFillcolor, SCmnPaintPayload, ECmnStreamTag::BoxFillcolor>
{
    using TCmnFormBoxProp::TCmnFormBoxProp;
};

struct CCmnFormBoxPropFillstyle : TCmnFormBoxProp<CCmnFormBoxPropFillstyle, SCmnFillstylePayload>
{
    using TCmnFormBoxProp::TCmnFormBoxProp;
};

/// A font spec of family and style.
struct CCmnFormBoxPropTextface
    : TCmnFormBoxProp<CCmnFormBoxPropTextface, SCmnFontSpecPayload, ECmnStreamTag::BoxTextface>
{
    using TCmnFormBoxProp::TCmnFormBoxProp;
};

/// A font spec that supplies what the text face leaves open: the point size.
struct CCmnFormBoxPropTextsize
    : TCmnFormBoxProp<CCmnFormBoxPropTextsize, SCmnFontSpecPayload, ECmnStreamTag::BoxTextsize>
{
    using TCmnFormBoxProp::TCmnFormBoxProp;
    static CCmnFormBoxPropTextsize Preset_11pt();
};

/// The fraction added to the text size: 0.6 draws it at 160 percent.
struct CCmnFormBoxPropTextscale
    : TCmnFormBoxProp<CCmnFormBoxPropTextscale, SCmnNumberPayload, ECmnStreamTag::BoxTextscale>
{
    using TCmnFormBoxProp::TCmnFormBoxProp;
};

struct CCmnFormBoxPropTextcolor : TCmnFormBoxProp<CCmnFormBoxPropTextcolor, SCmnInkPayload, ECmnStreamTag::BoxTextcolor>
{
    using TCmnFormBoxProp::TCmnFormBoxProp;
};

struct CCmnFormBoxPropTextalign : TCmnFormBoxProp<CCmnFormBoxPropTextalign, SCmnTextalignPayload>
{
    using TCmnFormBoxProp::TCmnFormBoxProp;
};

struct CCmnFormBoxPropPicpos : TCmnFormBoxProp<CCmnFormBoxPropPicpos, SCmnPicposPayload>
{
    using TCmnFormBoxProp::TCmnFormBoxProp;
};

/// One length. Themes keep the gap between boxes in it.
struct CCmnFormBoxPropSinglemetric : TCmnFormBoxProp<CCmnFormBoxPropSinglemetric, SCmnLengthPayload>
{
    using TCmnFormBoxProp::TCmnFormBoxProp;
};

CCmnMetric CmnInches(double value);
