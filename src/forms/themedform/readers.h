#pragma once

#include "forms/themedform/config.h"
#include "forms/themes/genericlayout.h"
#include "forms/themes/theme.h"

class CCmnFormBox;

/// Tells the value of each property of one box: the one set in the box's own layout, or else the automatic value,
/// which it inherits. The page and the box's properties dialog ask the same readers, so they cannot disagree.
/// A snapshot: later changes of the theme do not show.
class CCmnThemeReaders
{
public:
    /// The built-in values, in which every chain of inheritance ends.
    static CCmnThemeReaders BuiltIn();

    /// The readers of a box with the layout `own`, which inherits the values that these readers give.
    CCmnThemeReaders Inherit(const CCmnThemedFormBoxGenericLayout& own) const;
    /// The same for the layout element of the key. Only ancestor cells have a text scale, so that is not read.
    CCmnThemeReaders Inherit(const SCmnThemeSource& source, const QString& layoutKey) const;
    /// The same for a box that never shows a picture, whatever its element says.
    CCmnThemeReaders InheritTextOnly(const SCmnThemeSource& source, const QString& layoutKey) const;

    /// Readers that give these values instead: a link in a chain of inheritance.
    template<class... Props>
    CCmnThemeReaders With(const Props&... values) const
    {
        CCmnThemedFormBoxGenericLayout layout;
        (layout.Set(values), ...);
        return Inherit(layout);
    }
    CCmnThemeReaders WithTextsizeScaled(int percentage) const;
    /// A picture covers everything inside the border.
    CCmnThemeReaders WithBleedingPic() const;
    /// No padding, no border and a bleeding picture, for a box that lies behind others.
    CCmnThemeReaders AsBackground() const;

    /// With `automatic`, the value that the box would have if its own layout did not set the property.
    template<class Prop>
    const Prop& Read(bool automatic = false) const
    {
        return (automatic ? m_automatic : m_inForce).Property<Prop>().value;
    }

    auto ThemePadding(bool automatic = false) const { return Read<CCmnFormBoxPropPadding>(automatic); }
    auto ThemeBordercolor(bool automatic = false) const { return Read<CCmnFormBoxPropBordercolor>(automatic); }
    auto ThemeBorderstyle(bool automatic = false) const { return Read<CCmnFormBoxPropBorderstyle>(automatic); }
    auto ThemeFillcolor(bool automatic = false) const { return Read<CCmnFormBoxPropFillcolor>(automatic); }
    auto ThemeFillstyle(bool automatic = false) const { return Read<CCmnFormBoxPropFillstyle>(automatic); }
    auto ThemeTextface(bool automatic = false) const { return Read<CCmnFormBoxPropTextface>(automatic); }
    auto ThemeTextsize(bool automatic = false) const { return Read<CCmnFormBoxPropTextsize>(automatic); }
    auto ThemeTextscale(bool automatic = false) const { return Read<CCmnFormBoxPropTextscale>(automatic); }
    auto ThemeTextcolor(bool automatic = false) const { return Read<CCmnFormBoxPropTextcolor>(automatic); }
    auto ThemeTextalign(bool automatic = false) const { return Read<CCmnFormBoxPropTextalign>(automatic); }
    auto ThemePicpos(bool automatic = false) const { return Read<CCmnFormBoxPropPicpos>(automatic); }
    auto ThemeBoxgap(bool automatic = false) const { return Read<CCmnFormBoxPropSinglemetric>(automatic); }

    void ApplyTo(CCmnFormBox& box) const;

private:
    CCmnThemeReaders() = default;

    CCmnThemedFormBoxGenericLayout m_automatic;
    CCmnThemedFormBoxGenericLayout m_inForce;
};

// The readers of the three shared elements.
CCmnThemeReaders CmnDefaultBoxReaders(const SCmnThemeSource& source);
CCmnThemeReaders CmnHeaderBoxReaders(const SCmnThemeSource& source);
CCmnThemeReaders CmnFooterBoxReaders(const SCmnThemeSource& source);

/// What a box in the header of that form inherits.
CCmnThemeReaders CmnHeaderRegionReaders(const SCmnThemeSource& source, const CCmnThemedFormConfig& config);

/// A kind of box is the function that makes its readers.
using TCmnBoxKind = CCmnThemeReaders(const SCmnThemeSource& source, const QString& layoutKey,
                                     const CCmnThemedFormConfig& config);

TCmnBoxKind CmnRootBoxReaders;
TCmnBoxKind CmnHeaderOrnamentBoxReaders;
TCmnBoxKind CmnFooterOrnamentBoxReaders;
