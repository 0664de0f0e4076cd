#include "pedigreeforms/ancestry/panel.h"

#include "breeding/animalreg.h"
#include "breeding/fieldcontexts.h"
#include "breeding/terminology.h"
#include "foundation/text/fill.h"

namespace {

constexpr double kHighlightOpacity = 0.7;
constexpr int kSireNode = 0;
constexpr int kDamNode = 1;

int CellCount(int generation)
{
    return 2 << generation;
}

/// The earlier generations have two cells fewer, all told, than this one.
int NodeIndex(int generation, int index)
{
    return CellCount(generation) - 2 + index;
}

} // namespace

CBioRegAncestryPanelCellBoxGrab::CBioRegAncestryPanelCellBoxGrab(int generationCount, int generation)
    : CBioRegThemedFormIndividualBoxGrab(BioRegAncestorsGenFieldContext(generation), true),
      m_generationCount(generationCount), m_generation(generation)
{}

void CBioRegAncestryPanelCellBoxGrab::GrabFromTheme(const SCmnThemeSource& source, const QString& cellDataKey)
{
    SetData(source.Find<CBioThemedFormWithAncestryPanelsCellData>(cellDataKey).Gen(m_generationCount, m_generation));
}

CCmnThemeReaders CBioRegAncestryPanelCellBoxGrab::Readers(const SCmnThemeSource& source, const QString& cellLayoutKey,
                                                          const CCmnThemedFormConfig&) const
{
    return BioCellSpecificGenOfGensBoxReaders(source, cellLayoutKey, m_generationCount, m_generation);
}

CBioRegAncestryPanel::CBioRegAncestryPanel(CCmnThemedForm& form, CCmnFormBox& box, const SBioPanelKeys& keys,
                                           const SCmnThemeSource& source, int generationCount,
                                           const CCmnFormBoxPropSplit& columns)
    : m_form(form), m_id(box.Id()), m_keys(keys), m_generationCount(generationCount)
{
    const CCmnMetric gap =
        BioCellSpecificGensBoxReaders(source, keys.cellLayoutKey, generationCount).ThemeBoxgap().value;
    box.SetExplicitSplit(columns.WithGap(gap));
    box.SetInteraction(kCmnContainerBox);
    for (int generation = 0; generation < generationCount; ++generation)
        AddGeneration(box, generation, gap);
}

void CBioRegAncestryPanel::AddGeneration(CCmnFormBox& panelBox, int generation, const CCmnMetric& gap)
{
    CCmnFormBox& column = m_form.AddNextBox(panelBox, kCmnContainerBox);
    column.SetExplicitSplit(CCmnFormBoxPropSplit::Defaults().WithGap(gap));
    m_genBoxIds.append(column.Id());

    for (int index = 0; index < CellCount(generation); ++index) {
        CCmnFormBox& cell = m_form.AddNextBox(column, kCmnContentBox);
        m_nodes.push_back({&cell, generation, index, {m_generationCount, generation}});
        const QString prompt = CmnFill("Click to set %1", BioAncestorTerm(generation, m_nodes.back().Sex()));
        cell.SetPromptText(CCmnHtml::FromText(prompt).ToString());
    }
}

const CBioRegAncestryPanel::CNode* CBioRegAncestryPanel::ChildOf(const CNode& node) const
{
    return node.generation == 0 ? nullptr : &m_nodes[NodeIndex(node.generation - 1, node.index / 2)];
}

void CBioRegAncestryPanel::SetGen0Ancestor(EBioSex side, int recNo)
{
    if (side != EBioSex::Unknown)
        m_nodes[side == EBioSex::Male ? kSireNode : kDamNode].recNo = recNo;
}

void CBioRegAncestryPanel::SetGen0Ancestors(int sire, int dam)
{
    SetGen0Sire(sire);
    SetGen0Dam(dam);
}

void CBioRegAncestryPanel::Refresh(const CBioReg& reg, EBioAncestorHighlight highlight)
{
    TraceLines(reg);
    const QHash<int, QString> colours = HighlightColours(reg, highlight);
    for (CNode& node : m_nodes)
        FillCell(node, reg, colours.value(node.recNo));
}

void CBioRegAncestryPanel::TraceLines(const CBioReg& reg)
{
    for (CNode& node : m_nodes) {
        if (const CNode* child = ChildOf(node)) {
            const CBioRegRecord* record = reg.FindRecord(child->recNo);
            node.recNo = record ? record->Parent(node.Sex()) : 0;
        }
        if (!reg.HasRecord(node.recNo))
            node.recNo = 0;
    }
}

QHash<int, QString> CBioRegAncestryPanel::HighlightColours(const CBioReg& reg, EBioAncestorHighlight highlight) const
{
    QList<CBioAncestor> ancestors;
    QVector<int> ids;
    if (highlight == EBioAncestorHighlight::None ||
        !BioTraceAncestors(reg.Population(), nullptr, nullptr, m_generationCount, m_nodes[kSireNode].recNo,
                           m_nodes[kDamNode].recNo, &ancestors, &ids))
        return {};
    return BioAncestorHighlightColours(reg.Population(), highlight, ancestors, ids);
}

void CBioRegAncestryPanel::FillCell(CNode& node, const CBioReg& reg, const QString& highlightColour)
{
    const CNode* child = ChildOf(node);
    node.box->SetPromptEnabled(m_promptsAllowed && node.recNo == 0 && (!child || child->recNo != 0));

    std::optional<SCmnBoxFill> highlight;
    if (!highlightColour.isEmpty())
        highlight = {Qt::SolidPattern, QColor(highlightColour), kHighlightOpacity};
    node.grab.SetFillOverride(highlight);
    node.grab.FillFromRecord(reg, node.recNo);
    node.grab.ApplyToForm(m_form, node.box->Id());
}

bool CBioRegAncestryPanel::ApplyThemeElt(const CBioReg& reg, const QString& key, const SCmnThemeSource& source,
                                         const QVariant& detail)
{
    const int generation = key.isEmpty() || !detail.isValid() ? kBioAllCellsDetail : detail.toInt();
    if (key == kCmnDefaultKey || (key == m_keys.cellLayoutKey && generation == kBioSpecificGensDetail))
        return true;

    const bool allGenerations = generation < 0 || generation >= kBioMaxGenerations;
    for (CNode& node : m_nodes) {
        if (!allGenerations && node.generation != generation)
            continue;
        if (key.isEmpty() || key == m_keys.cellLayoutKey)
            node.grab.ApplyTheme(source, m_keys.cellLayoutKey, *node.box, m_form.Config());
        if (key.isEmpty() || key == m_keys.cellDataKey) {
            node.grab.GrabFromTheme(source, m_keys.cellDataKey);
            node.grab.FillFromRecord(reg, node.recNo);
        }
    }
    return false;
}

void CBioRegAncestryPanel::ApplyCellGrabs()
{
    for (CNode& node : m_nodes)
        node.grab.ApplyToForm(m_form, node.box->Id());
}

std::optional<SBioAncestorCell> CBioRegAncestryPanel::FindCell(int boxId) const
{
    const auto node = std::ranges::find(m_nodes, m_form.Box(boxId), &CNode::box);
    if (node == m_nodes.end())
        return std::nullopt;

    const CNode* child = ChildOf(*node);
    SBioAncestorCell cell{m_id, node->generation, node->Sex(), 0, node->recNo, child ? child->recNo : 0};
    for (const CNode* step = &*node; step; step = ChildOf(*step))
        cell.pathCode |= step->Sex() == EBioSex::Male ? 1 << step->generation : 0;
    return cell;
}

std::optional<int> CBioRegAncestryPanel::FindGenBox(int boxId) const
{
    const int generation = int(m_genBoxIds.indexOf(boxId));
    return generation < 0 ? std::nullopt : std::optional(generation);
}
