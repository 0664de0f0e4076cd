#pragma once

#include "forms/themes/genericdata.h"
#include "forms/themes/genericlayout.h"

#include <QMap>

// What a theme stores about ancestor cells. A panel shows 1 to kBioMaxGenerations generations, which are numbered
// from 0, the parents.

constexpr int kBioMaxGenerations = 6;

/// The generation whose cells have that field usage context, or -1.
int BioAncestorGenFromFieldContext(int context);

/// The generation count of a panel, and one of its generations.
using TBioCellPosition = std::pair<int, int>;

/// The look of ancestor cells at three levels. Editing a level adds it; reading one that was never added gives a layout
/// that sets nothing.
class CBioThemedFormWithAncestryPanelsCellLayout : public TCmnStreamed<CBioThemedFormWithAncestryPanelsCellLayout>
{
public:
    using CLayout = CCmnThemedFormBoxGenericLayout;

    CLayout& Default() { return m_default; }
    const CLayout& Default() const { return m_default; }
    CLayout& Gens(int generationCount) { return m_byCount[generationCount]; }
    CLayout Gens(int generationCount) const { return m_byCount.value(generationCount); }
    CLayout& Gen(int generationCount, int generation) { return m_byPosition[{generationCount, generation}]; }
    CLayout Gen(int generationCount, int generation) const { return m_byPosition.value({generationCount, generation}); }

    void Write(QDataStream& stream) const;
    [[nodiscard]] bool Read(QDataStream& stream);
    bool operator==(const CBioThemedFormWithAncestryPanelsCellLayout&) const = default;

private:
    CLayout m_default;
    QMap<int, CLayout> m_byCount;
    QMap<TBioCellPosition, CLayout> m_byPosition;
};

/// The text template of every cell position. They start as the animal's name followed by its fields.
class CBioThemedFormWithAncestryPanelsCellData : public TCmnStreamed<CBioThemedFormWithAncestryPanelsCellData>
{
public:
    using CData = CCmnThemedFormBoxGenericData;

    CBioThemedFormWithAncestryPanelsCellData() { SetToDefaults(); }

    /// Resets the texts and leaves the pictures.
    void SetToDefaults();
    /// Resets both.
    void Clear();

    CData& Gen(int generationCount, int generation) { return m_byPosition[{generationCount, generation}]; }
    CData Gen(int generationCount, int generation) const { return m_byPosition.value({generationCount, generation}); }

    void Write(QDataStream& stream) const;
    [[nodiscard]] bool Read(QDataStream& stream);
    bool operator==(const CBioThemedFormWithAncestryPanelsCellData&) const = default;

private:
    QMap<TBioCellPosition, CData> m_byPosition;
};

using CBioThemedFormWithAncestryPanelsCellLayoutElt = TCmnThemeElt<CBioThemedFormWithAncestryPanelsCellLayout>;
using CBioThemedFormWithAncestryPanelsCellDataElt = TCmnThemeElt<CBioThemedFormWithAncestryPanelsCellData>;

/// The four theme elements of an ancestry panel.
struct SBioPanelKeys
{
    explicit SBioPanelKeys(const QString& panelKey);

    QString layoutKey;
    QString dataKey;
    QString cellLayoutKey;
    QString cellDataKey;
};
