#include "forms/themedform/readers.h"

#include "forms/boxes/fontspec.h"
#include "forms/boxes/formbox.h"

namespace {

constexpr double kBorderInches = 0.01;
constexpr double kBoxGapInches = 0.15;
constexpr int kOrnamentTextPercent = 140;

/// The element without what only boxes with pictures and ancestor cells have.
CCmnThemedFormBoxGenericLayout TextLayout(const SCmnThemeSource& source, const QString& key)
{
    return source.Find<CCmnThemedFormBoxGenericLayout>(key).Without<CCmnFormBoxPropTextscale, CCmnFormBoxPropPicpos>();
}

CCmnThemeReaders RegionReaders(const SCmnThemeSource& source, const QString& key)
{
    return CmnDefaultBoxReaders(source).Inherit(TextLayout(source, key).Without<CCmnFormBoxPropSinglemetric>());
}

CCmnThemeReaders OrnamentReaders(const CCmnThemeReaders& region, const SCmnThemeSource& source,
                                 const QString& layoutKey)
{
    return region.WithTextsizeScaled(kOrnamentTextPercent).WithBleedingPic().Inherit(source, layoutKey);
}

} // namespace

CCmnThemeReaders CCmnThemeReaders::BuiltIn()
{
    return CCmnThemeReaders().With(
        CCmnFormBoxPropPadding::Preset_StdAllRound(), CCmnFormBoxPropTextsize::Preset_11pt(),
        CCmnFormBoxPropBorderstyle(CmnInches(kBorderInches), ECmnBoxRoundness::Medium, int(Qt::SolidLine)),
        CCmnFormBoxPropSinglemetric(CmnInches(kBoxGapInches)));
}

CCmnThemeReaders CCmnThemeReaders::Inherit(const CCmnThemedFormBoxGenericLayout& own) const
{
    CCmnThemeReaders readers;
    readers.m_automatic = m_inForce;
    readers.m_inForce = own.Over(m_inForce);
    return readers;
}

CCmnThemeReaders CCmnThemeReaders::Inherit(const SCmnThemeSource& source, const QString& layoutKey) const
{
    return Inherit(source.Find<CCmnThemedFormBoxGenericLayout>(layoutKey).Without<CCmnFormBoxPropTextscale>());
}

CCmnThemeReaders CCmnThemeReaders::InheritTextOnly(const SCmnThemeSource& source, const QString& layoutKey) const
{
    return Inherit(TextLayout(source, layoutKey));
}

CCmnThemeReaders CCmnThemeReaders::WithTextsizeScaled(int percentage) const
{
    return With(CCmnFormBoxPropTextsize(CmnScaleFontSpec(ThemeTextsize().value, percentage)));
}

CCmnThemeReaders CCmnThemeReaders::WithBleedingPic() const
{
    return With(CCmnFormBoxPropPicpos(ECmnBoxPicMode::Bleed));
}

CCmnThemeReaders CCmnThemeReaders::AsBackground() const
{
    return With(CCmnFormBoxPropPadding(), CCmnFormBoxPropBorderstyle()).WithBleedingPic();
}

void CCmnThemeReaders::ApplyTo(CCmnFormBox& box) const
{
    box.SetExplicitPadding(ThemePadding());
    box.SetExplicitBordercolor(ThemeBordercolor());
    box.SetExplicitBorderstyle(ThemeBorderstyle());
    box.SetExplicitFillcolor(ThemeFillcolor());
    box.SetExplicitFillstyle(ThemeFillstyle());
    box.SetExplicitTextface(ThemeTextface());
    box.SetExplicitTextsize(ThemeTextsize());
    box.SetExplicitTextscale(ThemeTextscale());
    box.SetExplicitTextcolor(ThemeTextcolor());
    box.SetExplicitTextalign(ThemeTextalign());
    box.SetExplicitPicpos(ThemePicpos());
}

CCmnThemeReaders CmnDefaultBoxReaders(const SCmnThemeSource& source)
{
    return CCmnThemeReaders::BuiltIn().Inherit(
        TextLayout(source, kCmnDefaultKey).Without<CCmnFormBoxPropBorderstyle>());
}

CCmnThemeReaders CmnHeaderBoxReaders(const SCmnThemeSource& source)
{
    return RegionReaders(source, kCmnHeaderKey);
}

CCmnThemeReaders CmnFooterBoxReaders(const SCmnThemeSource& source)
{
    return RegionReaders(source, kCmnFooterKey);
}

CCmnThemeReaders CmnHeaderRegionReaders(const SCmnThemeSource& source, const CCmnThemedFormConfig& config)
{
    return config.headerInherits ? CmnHeaderBoxReaders(source) : CmnDefaultBoxReaders(source);
}

CCmnThemeReaders CmnRootBoxReaders(const SCmnThemeSource& source, const QString& layoutKey, const CCmnThemedFormConfig&)
{
    return CmnDefaultBoxReaders(source).AsBackground().With(CCmnFormBoxPropTextalign()).Inherit(source, layoutKey);
}

CCmnThemeReaders CmnHeaderOrnamentBoxReaders(const SCmnThemeSource& source, const QString& layoutKey,
                                             const CCmnThemedFormConfig& config)
{
    return OrnamentReaders(CmnHeaderRegionReaders(source, config), source, layoutKey);
}

CCmnThemeReaders CmnFooterOrnamentBoxReaders(const SCmnThemeSource& source, const QString& layoutKey,
                                             const CCmnThemedFormConfig& config)
{
    return OrnamentReaders(config.footerInherits ? CmnFooterBoxReaders(source) : CmnDefaultBoxReaders(source), source,
                           layoutKey);
}
