#pragma once

#include "analysis/ancestors.h"
#include "pedigreeforms/formsettings.h"

/// What the document stores about a form with ancestry panels: how many generations they show, and how wide.
class CBioRegThemedFormWithAncestryPanelsSettings : public CBioRegThemedFormSettings
{
public:
    /// Such a form starts with its left logo shown.
    CBioRegThemedFormWithAncestryPanelsSettings(double headerProportion, double footerProportion);

    int GenerationCount() const { return m_generationCount; }
    /// Held between 1 and kBioMaxGenerations.
    void SetGenerationCount(int count);

    /// A panel's columns, for the current generation count and orientation. One generation has no stored split.
    CCmnFormBoxPropSplit PanelSplit(int panelIndex) const;
    void SetPanelSplit(int panelIndex, const CCmnFormBoxPropSplit& split);

    void WriteToStream(QDataStream& stream) const override;
    bool ReadFromStream(QDataStream& stream) override;

private:
    struct CPanelSplitProperties : TCmnStreamed<CPanelSplitProperties>
    {
        CPanelSplitProperties();
        void Write(QDataStream& stream) const;
        [[nodiscard]] bool Read(QDataStream& stream);

        /// Portrait and landscape for two generations, then for three, and so on.
        QList<CCmnFormBoxPropSplit> splits;
    };

    int SplitIndex() const;

    int m_generationCount = 4;
    QMap<int, CPanelSplitProperties> m_panelSplits;
};

class CBioRegThemedFormWithAncestryPanelsStickyState : public CBioRegThemedFormStickyState
{
public:
    bool IsEqualTo(const CBioRegThemedFormStickyState& other) const override;
    void CopyFrom(const CBioRegThemedFormStickyState& other) override;
    void Clear() override;
    void HiddenPreferencesExchange(bool load, const QString& prefix) override;

    EBioAncestorHighlight highlightMode = EBioAncestorHighlight::None;
};
