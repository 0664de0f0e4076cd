#include "pedigreeforms/ancestry/panelform.h"

#include "foundation/containers/uniqueidentifier.h"
#include "pedigreeforms/defaulttheme.h"
#include "register/reg.h"

CBioRegThemedFormWithAncestryPanels::CBioRegThemedFormWithAncestryPanels(
    const QString& panelKey, const QPointF& origin, const QSizeF& pageSize, const QSizeF& resolution,
    std::shared_ptr<CBioReg> reg, std::shared_ptr<CBioRegThemedFormWithAncestryPanelsSettings> settings,
    std::shared_ptr<CBioRegThemedFormWithAncestryPanelsStickyState> stickyState, QWidget* sidePage)
    : CBioRegThemedForm(origin, pageSize, resolution, std::move(reg), std::move(settings), std::move(stickyState),
                        sidePage),
      m_keys(panelKey)
{}

int CBioRegThemedFormWithAncestryPanels::StickyStateChangeHint_AncestorHighlightChange()
{
    static const int hint = CCmnUniqueIdentifier::Alloc();
    return hint;
}

CCmnThemedFormConfig CBioRegThemedFormWithAncestryPanels::ConfigWithLogos(const SCmnThemedBox& root)
{
    CCmnThemedFormConfig config;
    config.root = root;
    config.headerInherits = true;
    config.ornaments[ECmnOrnament::LeftHeader] = kBioLeftLogoBox;
    config.ornaments[ECmnOrnament::RightHeader] = kBioRightLogoBox;
    return config;
}

CBioRegThemedFormWithAncestryPanelsSettings& CBioRegThemedFormWithAncestryPanels::PanelSettings() const
{
    return static_cast<CBioRegThemedFormWithAncestryPanelsSettings&>(Settings());
}

CBioRegThemedFormWithAncestryPanelsStickyState& CBioRegThemedFormWithAncestryPanels::PanelStickyState() const
{
    return static_cast<CBioRegThemedFormWithAncestryPanelsStickyState&>(StickyState());
}

void CBioRegThemedFormWithAncestryPanels::AddPanel(const SCmnThemeSource& source, int boxId, bool rooted)
{
    CCmnFormBox& box = *Box(boxId);
    AddGrab<CBioRegAncestryPanelBoxGrab>(box, {{}, m_keys.layoutKey, m_keys.dataKey});
    const CCmnFormBoxPropSplit columns = PanelSettings().PanelSplit(int(m_panels.size()));
    m_panels.push_back({{*this, box, m_keys, source, PanelSettings().GenerationCount(), columns}, rooted});
}

const CBioRegThemedFormWithAncestryPanels::CPanel* CBioRegThemedFormWithAncestryPanels::FindPanel(int panelId) const
{
    const auto found = std::ranges::find(m_panels, panelId, [](const CPanel& entry) { return entry.panel.Id(); });
    return found == m_panels.end() ? nullptr : &*found;
}

const CBioRegAncestryPanel* CBioRegThemedFormWithAncestryPanels::Panel(int panelId) const
{
    const CPanel* entry = FindPanel(panelId);
    return entry ? &entry->panel : nullptr;
}

bool CBioRegThemedFormWithAncestryPanels::PanelIsRooted(int panelId) const
{
    const CPanel* entry = FindPanel(panelId);
    return entry && entry->rooted;
}

std::optional<SBioGenerationBox> CBioRegThemedFormWithAncestryPanels::FindPanelForBox(int boxId) const
{
    for (const CPanel& entry : m_panels) {
        if (const auto generation = entry.panel.FindGenBox(boxId))
            return SBioGenerationBox{entry.panel.Id(), *generation};
    }
    return std::nullopt;
}

std::optional<SBioAncestorCell> CBioRegThemedFormWithAncestryPanels::FindAncestorCell(int boxId) const
{
    for (const CPanel& entry : m_panels) {
        if (const auto cell = entry.panel.FindCell(boxId))
            return cell;
    }
    return std::nullopt;
}

int CBioRegThemedFormWithAncestryPanels::Gen0Ancestor(int, EBioSex) const
{
    return 0;
}

bool CBioRegThemedFormWithAncestryPanels::ChangeUnrootedGen0Ancestor(int, EBioSex, int)
{
    return false;
}

bool CBioRegThemedFormWithAncestryPanels::ApplyThemeElt(const QString& key, const SCmnThemeSource& source,
                                                        const QVariant& detail)
{
    const std::unique_ptr<CCmnRegBatch> batch = BeginFill();
    return CBioRegThemedForm::ApplyThemeElt(key, source, detail) || std::ranges::any_of(m_panels, [&](CPanel& entry) {
               return entry.panel.ApplyThemeElt(Reg(), key, source, detail);
           });
}

void CBioRegThemedFormWithAncestryPanels::ApplyGrabs()
{
    CBioRegThemedForm::ApplyGrabs();
    for (CPanel& entry : m_panels)
        entry.panel.ApplyCellGrabs();
}

void CBioRegThemedFormWithAncestryPanels::Refill()
{
    const std::unique_ptr<CCmnRegBatch> batch = BeginFill();
    CBioRegThemedForm::Refill();
    for (CPanel& entry : m_panels) {
        FeedPanel(entry.panel);
        entry.panel.Refresh(Reg(), PanelStickyState().highlightMode);
    }
}

void CBioRegThemedFormWithAncestryPanels::BoxSplit(int boxId)
{
    CBioRegThemedForm::BoxSplit(boxId);
    if (const CPanel* entry = FindPanel(boxId))
        PanelSettings().SetPanelSplit(int(entry - m_panels.data()), Box(boxId)->Split());
}
