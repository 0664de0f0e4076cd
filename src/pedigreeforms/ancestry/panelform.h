#pragma once

#include "pedigreeforms/ancestry/panel.h"
#include "pedigreeforms/ancestry/panelsettings.h"
#include "pedigreeforms/breedingform.h"

/// The column of one generation.
struct SBioGenerationBox
{
    int panelId = 0;
    int generation = 0;
};

/// A breeding form with logos in its header and ancestry panels. A panel's id is that of the box which holds it.
/// A rooted panel shows the ancestors of a subject; the sire and dam of an unrooted one are chosen directly.
class CBioRegThemedFormWithAncestryPanels : public CBioRegThemedForm
{
    Q_OBJECT

public:
    CBioRegThemedFormWithAncestryPanels(const QString& panelKey, const QPointF& origin, const QSizeF& pageSize,
                                        const QSizeF& resolution, std::shared_ptr<CBioReg> reg,
                                        std::shared_ptr<CBioRegThemedFormWithAncestryPanelsSettings> settings,
                                        std::shared_ptr<CBioRegThemedFormWithAncestryPanelsStickyState> stickyState,
                                        QWidget* sidePage);

    static int StickyStateChangeHint_AncestorHighlightChange();

    CBioRegThemedFormWithAncestryPanelsSettings& PanelSettings() const;
    CBioRegThemedFormWithAncestryPanelsStickyState& PanelStickyState() const;
    const SBioPanelKeys& PanelKeys() const { return m_keys; }

    bool HasPanel(int panelId) const { return Panel(panelId) != nullptr; }
    /// Null if there is none with that id.
    const CBioRegAncestryPanel* Panel(int panelId) const;
    bool PanelIsRooted(int panelId) const;
    std::optional<SBioGenerationBox> FindPanelForBox(int boxId) const;
    /// In generation 0 the child is the subject of a rooted panel, and 0 in an unrooted one.
    virtual std::optional<SBioAncestorCell> FindAncestorCell(int boxId) const;

    /// The chosen sire or dam of an unrooted panel; 0 for none, and for any other panel.
    virtual int Gen0Ancestor(int panelId, EBioSex side) const;
    /// Chooses that sire or dam, 0 for none, and refills the form. Returns whether anything changed.
    virtual bool ChangeUnrootedGen0Ancestor(int panelId, EBioSex side, int recNo);

    /// For the two cell elements, `detail` is a generation, kBioSpecificGensDetail or kBioAllCellsDetail.
    bool ApplyThemeElt(const QString& key, const SCmnThemeSource& source, const QVariant& detail) override;
    void ApplyGrabs() override;
    void BoxSplit(int boxId) override;

protected:
    /// The configuration of such a form, with the two logos that all of them share.
    static CCmnThemedFormConfig ConfigWithLogos(const SCmnThemedBox& root);

    void AddPanel(const SCmnThemeSource& source, int boxId, bool rooted);
    /// Tells the panel whose ancestors it is to show now.
    virtual void FeedPanel(CBioRegAncestryPanel& panel) const = 0;
    void Refill() override;

private:
    struct CPanel
    {
        CBioRegAncestryPanel panel;
        bool rooted;
    };

    const CPanel* FindPanel(int panelId) const;

    SBioPanelKeys m_keys;
    /// The position of a panel is its index in the settings.
    std::vector<CPanel> m_panels;
};
