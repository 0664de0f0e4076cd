#include "pedigreeforms/boxkinds.h"

#include "pedigreeforms/ancestry/celltheme.h"

namespace {

// Automatic text sizes, in percent of the inherited one.
constexpr int kTitlePercent = 160;
constexpr int kPicPercent = 140;
constexpr int kDetailsPercent = 80;

// The cells' share of the form's padding and box gap in a panel of one generation.
constexpr double kCellPaddingShare = 0.6;
constexpr double kCellGapShare = 0.4;

/// What the parents' text gains for each generation that the panel has fewer than the most.
constexpr double kParentTextGain = 0.22;

/// Falls from 1 for one generation to a sixth for six: the more cells, the less room between and inside them.
double Spaciousness(int generationCount)
{
    return double(kBioMaxGenerations + 1 - generationCount) / kBioMaxGenerations;
}

CCmnFormBoxPropPadding Scaled(const CCmnFormBoxPropPadding& padding, double factor)
{
    return CCmnFormBoxPropPadding(padding.left.Scaled(factor), padding.top.Scaled(factor), padding.right.Scaled(factor),
                                  padding.bottom.Scaled(factor));
}

/// Text shrinks evenly from the parents to the oldest generation.
CCmnFormBoxPropTextscale CellTextscale(int generationCount, int generation)
{
    if (generationCount < 2)
        return {};
    const double oldest = generationCount == 2 ? 1 : 0.5 / (generationCount - 2) + 0.5;
    const double parents = (kBioMaxGenerations - generationCount) * kParentTextGain + 1;
    const int last = generationCount - 1;
    return CCmnFormBoxPropTextscale((last - generation) * (parents - oldest) / last + oldest - 1);
}

const CBioThemedFormWithAncestryPanelsCellLayout& CellLayout(const SCmnThemeSource& source, const QString& key)
{
    return source.Find<CBioThemedFormWithAncestryPanelsCellLayout>(key);
}

} // namespace

CCmnThemeReaders BioCoverSheetTitleBoxReaders(const SCmnThemeSource& source, const QString& layoutKey,
                                              const CCmnThemedFormConfig&)
{
    return CmnDefaultBoxReaders(source).WithTextsizeScaled(kTitlePercent).InheritTextOnly(source, layoutKey);
}

CCmnThemeReaders BioCoverSheetTextBoxReaders(const SCmnThemeSource& source, const QString& layoutKey,
                                             const CCmnThemedFormConfig&)
{
    return CmnDefaultBoxReaders(source).InheritTextOnly(source, layoutKey);
}

CCmnThemeReaders BioHeaderTitleBoxReaders(const SCmnThemeSource& source, const QString& layoutKey,
                                          const CCmnThemedFormConfig& config)
{
    return CmnHeaderRegionReaders(source, config).WithTextsizeScaled(kTitlePercent).InheritTextOnly(source, layoutKey);
}

CCmnThemeReaders BioDetailsBoxReaders(const SCmnThemeSource& source, const QString& layoutKey,
                                      const CCmnThemedFormConfig& config)
{
    return CmnHeaderRegionReaders(source, config)
        .WithTextsizeScaled(kDetailsPercent)
        .With(CCmnFormBoxPropTextalign(ECmnBoxVAlign::Top, ECmnBoxHAlign::Left))
        .InheritTextOnly(source, layoutKey);
}

CCmnThemeReaders BioPicBoxReaders(const SCmnThemeSource& source, const QString& layoutKey,
                                  const CCmnThemedFormConfig& config)
{
    return CmnHeaderRegionReaders(source, config)
        .WithTextsizeScaled(kPicPercent)
        .WithBleedingPic()
        .Inherit(source, layoutKey);
}

CCmnThemeReaders BioAncestryPanelBoxReaders(const SCmnThemeSource& source, const QString& layoutKey,
                                            const CCmnThemedFormConfig&)
{
    return CmnDefaultBoxReaders(source).AsBackground().Inherit(source, layoutKey);
}

CCmnThemeReaders BioCellDefaultBoxReaders(const SCmnThemeSource& source, const QString& cellLayoutKey)
{
    const CCmnThemedFormBoxGenericLayout& own = CellLayout(source, cellLayoutKey).Default();
    return CmnDefaultBoxReaders(source)
        .With(CCmnFormBoxPropTextalign())
        .Inherit(own.Without<CCmnFormBoxPropPadding, CCmnFormBoxPropTextscale, CCmnFormBoxPropPicpos,
                             CCmnFormBoxPropSinglemetric>());
}

CCmnThemeReaders BioCellSpecificGensBoxReaders(const SCmnThemeSource& source, const QString& cellLayoutKey,
                                               int generationCount)
{
    const CCmnThemeReaders inherited = BioCellDefaultBoxReaders(source, cellLayoutKey);
    const CCmnMetric gap = inherited.ThemeBoxgap().value.Scaled(Spaciousness(generationCount) * kCellGapShare);
    const CCmnThemedFormBoxGenericLayout own = CellLayout(source, cellLayoutKey).Gens(generationCount);
    return inherited.With(CCmnFormBoxPropSinglemetric(gap))
        .Inherit(own.Without<CCmnFormBoxPropPadding, CCmnFormBoxPropTextscale>());
}

CCmnThemeReaders BioCellSpecificGenOfGensBoxReaders(const SCmnThemeSource& source, const QString& cellLayoutKey,
                                                    int generationCount, int generation)
{
    const CCmnThemeReaders inherited = BioCellSpecificGensBoxReaders(source, cellLayoutKey, generationCount);
    const CCmnThemedFormBoxGenericLayout own = CellLayout(source, cellLayoutKey).Gen(generationCount, generation);
    return inherited
        .With(Scaled(inherited.ThemePadding(), Spaciousness(generationCount) * kCellPaddingShare),
              CellTextscale(generationCount, generation))
        .Inherit(own.Without<CCmnFormBoxPropTextface, CCmnFormBoxPropTextsize, CCmnFormBoxPropSinglemetric>());
}
