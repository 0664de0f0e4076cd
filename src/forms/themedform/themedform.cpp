#include "forms/themedform/themedform.h"

#include "foundation/text/fill.h"

namespace {

// Order keys. What derived forms add has the key 0, between these two.
constexpr int kFirst = -1;
constexpr int kLast = 1;

bool Holds(const CCmnFormBox* parent, const CCmnFormBox& box)
{
    return parent && std::ranges::count(parent->Children(), &box) > 0;
}

} // namespace

CCmnThemedForm::CCmnThemedForm(const QPointF& origin, const QSizeF& pageSize, const QSizeF& resolution,
                               std::shared_ptr<CCmnThemedFormSettings> settings,
                               std::shared_ptr<CCmnThemedFormStickyState> stickyState, QWidget* sidePage)
    : CCmnForm(origin, pageSize, resolution), m_settings(std::move(settings)), m_stickyState(std::move(stickyState)),
      m_sidePage(sidePage)
{}

CCmnFormBox& CCmnThemedForm::AddNextBox(CCmnFormBox& parent, const SCmnBoxInteraction& interaction, int orderKey)
{
    return AddBox(m_nextBoxId++, parent, interaction, orderKey);
}

void CCmnThemedForm::BuildLayout(const SCmnThemeSource& source, QGraphicsItem* parentItem)
{
    const CCmnMetric gap = CmnDefaultBoxReaders(source).ThemeBoxgap().value;

    m_rootId = m_nextBoxId++;
    CCmnFormBox& root = AddRootBox(m_rootId, parentItem);
    root.SetExplicitSplit(m_settings->PageSplit(m_config).WithGap(gap));
    root.SetInteraction(kCmnRegionBox);
    if (m_config.root.Exists())
        AddGrab<CCmnThemedFormRootBoxGrab>(root, m_config.root);

    if (!m_settings->HeaderLayout(m_config).isEmpty())
        m_headerId = AddRegion(kFirst, m_settings->HeaderSplit(m_config).WithGap(gap));
    m_contentId = AddNextBox(root, {}).Id();
    if (!m_settings->FooterLayout(m_config).isEmpty())
        m_footerId = AddRegion(kLast, m_settings->FooterSplit(m_config).WithGap(gap));

    for (const ECmnOrnament ornament : kCmnOrnaments) {
        if (m_settings->ShowsOrnament(m_config, ornament))
            AddOrnament(ornament);
    }
}

int CCmnThemedForm::AddRegion(int orderKey, const CCmnFormBoxPropSplit& split)
{
    CCmnFormBox& region = AddNextBox(*Box(m_rootId), kCmnRegionBox, orderKey);
    region.SetExplicitSplit(split);
    return region.Id();
}

void CCmnThemedForm::AddOrnament(ECmnOrnament ornament)
{
    const SCmnThemedBox& keys = m_config.ornaments[ornament];
    const bool inHeader = CmnIsHeaderOrnament(ornament);
    const bool left = ornament == ECmnOrnament::LeftHeader || ornament == ECmnOrnament::LeftFooter;

    CCmnFormBox& box = AddNextBox(*Box(inHeader ? m_headerId : m_footerId), kCmnContentBox, left ? kFirst : kLast);
    box.SetPromptText(CCmnHtml::FromText(CmnFill("Click to set %1", keys.name.toLower())).ToString());
    m_ornamentIds[ornament] = box.Id();
    if (inHeader)
        AddGrab<CCmnThemedFormHeaderOrnamentBoxGrab>(box, keys);
    else
        AddGrab<CCmnThemedFormFooterOrnamentBoxGrab>(box, keys);
}

const CCmnFormBox* CCmnThemedForm::InheritingRegion(const QString& key) const
{
    if (key == kCmnHeaderKey && m_config.headerInherits)
        return Box(m_headerId);
    if (key == kCmnFooterKey && m_config.footerInherits)
        return Box(m_footerId);
    return nullptr;
}

bool CCmnThemedForm::ApplyThemeElt(const QString& key, const SCmnThemeSource& source, const QVariant&)
{
    const bool all = key.isEmpty() || key == kCmnDefaultKey;
    const CCmnFormBox* region = InheritingRegion(key);
    for (const auto& [boxId, keys, grab] : m_grabs) {
        CCmnFormBox& box = *Box(boxId);
        if (all || key == keys.layoutKey || Holds(region, box))
            grab->ApplyTheme(source, keys.layoutKey, box, m_config);
        if (all || key == keys.dataKey)
            grab->GrabFromTheme(source, keys.dataKey);
    }
    return false;
}

void CCmnThemedForm::ApplyGrabs()
{
    for (const SGrab& entry : m_grabs)
        entry.grab->ApplyToForm(*this, entry.boxId);
}

void CCmnThemedForm::ReapplyGrabs(int hint)
{
    if (hint == 0)
        CCmnThemedForm::ApplyGrabs();
}

void CCmnThemedForm::BoxSplit(int boxId)
{
    const CCmnFormBox* box = Box(boxId);
    if (!box)
        return;
    if (boxId == m_rootId)
        m_settings->SetPageSplit(m_config, box->Split());
    else if (boxId == m_headerId)
        m_settings->SetHeaderSplit(m_config, box->Split());
    else if (boxId == m_footerId)
        m_settings->SetFooterSplit(m_config, box->Split());
}
