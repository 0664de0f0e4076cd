#pragma once

#include "forms/streamed.h"
#include "forms/themes/themeelt.h"
#include "foundation/html/html.h"
#include "widgets/pictures/pic.h"

/// The text of a box, in the markup of the forms.
struct CCmnFormBoxDataText : TCmnStreamed<CCmnFormBoxDataText>
{
    QString text;
    bool isHtml = false;

    /// The markup is still in it.
    CCmnHtml ToHtml() const;

    void Write(QDataStream& stream) const;
    [[nodiscard]] bool Read(QDataStream& stream);
    bool operator==(const CCmnFormBoxDataText&) const = default;
};

struct CCmnFormBoxDataPic : TCmnStreamed<CCmnFormBoxDataPic>
{
    CCmnPic pic;

    void clear() { pic.Clear(); }

    void Write(QDataStream& stream) const;
    [[nodiscard]] bool Read(QDataStream& stream);
    bool operator==(const CCmnFormBoxDataPic&) const = default;
};

/// The content that a theme gives a box.
struct CCmnThemedFormBoxGenericData : TCmnStreamed<CCmnThemedFormBoxGenericData>
{
    CCmnFormBoxDataPic picture;
    CCmnFormBoxDataText text;

    /// Content of a plain text and no picture.
    static CCmnThemedFormBoxGenericData FromText(const QString& markup);

    void Write(QDataStream& stream) const;
    [[nodiscard]] bool Read(QDataStream& stream);
    bool operator==(const CCmnThemedFormBoxGenericData&) const = default;
};

using CCmnThemedFormBoxGenericDataElt = TCmnThemeElt<CCmnThemedFormBoxGenericData>;
