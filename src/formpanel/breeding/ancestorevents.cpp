#include "formpanel/breeding/breedinginterface.h"
#include "formpanel/themed/boxmenu.h"
#include "foundation/text/fill.h"
#include "foundation/text/textutils.h"
#include "widgets/messages/messagebox.h"

namespace {

using CButton = CCmnMessageBoxEx::CCustomButton;

// The answers to the questions about a cell.
constexpr auto kEdit = QMessageBox::Open;
constexpr auto kSelect = QMessageBox::Yes;
constexpr auto kAddNew = QMessageBox::Save;
constexpr auto kRemove = QMessageBox::No;

/// `choices` is HTML with %1 for "sire" or "dam", and follows `heading`. The first button is the default one.
QMessageBox::StandardButton AskAboutCell(QWidget* parent, const QPoint& point, EBioSex side, const QString& heading,
                                         const QString& choices, QList<CButton> buttons)
{
    buttons.front().isDefault = true;
    buttons.append({{}, QMessageBox::Cancel, QMessageBox::RejectRole});
    return CmnAskCustomButtonsDontAsk(QMessageBox::Question, parent, CmnFill("Set %1", BioParentTerm(side)),
                                      heading +
                                          CmnFill(choices, CmnEscapeHtml(BioParentTerm(side, EBioTermFlag::LowerCase))),
                                      {.position = point}, buttons);
}

/// Whether the register has an animal, other than the child, whose sex suits the cell.
bool HasAnimalOfSuitableSex(const CBioReg& reg, const SBioAncestorCell& cell)
{
    const bool sire = cell.sex == EBioSex::Male;
    const int candidates = reg.RecordCount() - reg.IndexByType(sire ? EBioIndex::Females : EBioIndex::Males)->Count();
    const CBioRegRecord* child = reg.FindRecord(cell.childRecNo);
    const bool childIsCandidate = child && (child->sex == EBioSex::Female) != sire;
    return candidates > (childIsCandidate ? 1 : 0);
}

} // namespace

bool CBioRegThemedFormInterface::AncestryBoxEvent(const CCmnFormBoxEvent& event, const CPanelsForm& form)
{
    if (const std::optional<SBioAncestorCell> cell = form.FindAncestorCell(event.boxId))
        return AncestorCellBoxEvent(event, *cell);

    std::optional<int> generation;
    if (const std::optional<SBioGenerationBox> column = form.FindPanelForBox(event.boxId))
        generation = column->generation;
    else if (!form.HasPanel(event.boxId))
        return false;

    if (event.type == CCmnFormBoxEvent::EType::ContextMenu)
        ExecBoxMenu(event.screenPos, [&](QMenu& menu) { AddCellSettingsActions(menu, generation); });
    else if (generation)
        ThemedFormWithAncestryPanels_SpecificGenOfGensProperties(event.screenPos, *generation);
    else
        ThemedFormWithAncestryPanels_CellDefaultProperties(event.screenPos);
    return true;
}

bool CBioRegThemedFormInterface::IsUnrootedParent(const SBioAncestorCell& cell) const
{
    return cell.generation == 0 && !PanelsForm()->PanelIsRooted(cell.panelId);
}

bool CBioRegThemedFormInterface::AncestorCellBoxEvent(const CCmnFormBoxEvent& event, const SBioAncestorCell& cell)
{
    const bool settable = m_reg->HasRecord(cell.childRecNo) || IsUnrootedParent(cell);
    if (event.type == CCmnFormBoxEvent::EType::ContextMenu) {
        ExecBoxMenu(event.screenPos, [&](CCmnBoxMenu& menu) {
            if (settable) {
                AddAncestorEntries(menu, cell);
                menu.addSeparator();
            }
            AddCellSettingsActions(menu, cell.generation);
        });
        return true;
    }
    if (m_reg->HasRecord(cell.recNo))
        AskAboutAncestor(event.screenPos, cell);
    else if (settable)
        AskAboutEmptyCell(event.screenPos, cell);
    return settable;
}

void CBioRegThemedFormInterface::AskAboutAncestor(const QPoint& point, const SBioAncestorCell& cell)
{
    const QString term = BioParentTerm(cell.sex);
    const QString heading =
        CmnFill("<p>%1: <b>%2</b></p>", CmnEscapeHtml(term), CmnEscapeHtml(m_reg->RecordFullName(cell.recNo)));
    QString choices = "Do you want to:<br/>- <b>Edit</b> this %1<br/>- <b>Select</b> a different (existing) %1<br/>"
                      "- <b>Add</b> a completely <b>New</b> %1";
    QList<CButton> buttons{{"Edit", kEdit}, {"Select", kSelect}, {"Add New", kAddNew}};
    if (!IsUnrootedParent(cell)) {
        choices += "<br/>- or <b>Remove</b> the %1";
        buttons.append({"Remove", kRemove, QMessageBox::NoRole});
    }

    switch (AskAboutCell(Interface_ContentWidget(), point, cell.sex, heading, choices + "?", buttons)) {
    case kEdit: EditRecord(point, term, cell.recNo); break;
    case kSelect: SelectAncestor(point, cell); break;
    case kAddNew: NewAncestor(point, cell); break;
    case kRemove: RemoveAncestor(point, cell); break;
    default: break;
    }
}

void CBioRegThemedFormInterface::AskAboutEmptyCell(const QPoint& point, const SBioAncestorCell& cell)
{
    QMessageBox::StandardButton answer = kAddNew;
    if (HasAnimalOfSuitableSex(*m_reg, cell) && ImpossibleAncestors(cell).size() < m_reg->RecordCount()) {
        answer = AskAboutCell(
            Interface_ContentWidget(), point, cell.sex, {},
            "Do you want to:<br/>- <b>Select</b> an existing %1 in your file<br/>OR<br/>- <b>Add</b> a <b>New</b> %1?",
            {{"Select", kSelect}, {"Add New", kAddNew}});
    }
    if (answer == kSelect)
        SelectAncestor(point, cell);
    else if (answer == kAddNew)
        NewAncestor(point, cell);
}

void CBioRegThemedFormInterface::AddAncestorEntries(CCmnBoxMenu& menu, const SBioAncestorCell& cell)
{
    const QPoint point = menu.OpenPoint();
    const QString term = BioParentTerm(cell.sex);
    const QString name = m_reg->RecordFullName(cell.recNo);
    const bool filled = m_reg->HasRecord(cell.recNo);
    const auto select = [=, this] { SelectAncestor(point, cell); };

    if (filled) {
        menu.AddCommand(CmnFill("Edit %1 - %2...", term, name), [=, this] { EditRecord(point, term, cell.recNo); });
        if (IsOnShow(m_pedigree)) {
            menu.AddCommand(CmnFill("Display %1 Of %2 - %3", m_pedigree.name, term, name),
                            [=, this] { SetPedigreeRecNo(cell.recNo); });
        }
        menu.addSeparator();
        menu.AddCommand(CmnFill("Select Different (Existing) %1...", term), select);
    } else if (IsUnrootedParent(cell) || ImpossibleAncestors(cell).size() < m_reg->RecordCount()) {
        menu.AddCommand(CmnFill("Select %1...", term), select);
    }
    menu.AddCommand(CmnFill("New %1...", term), [=, this] { NewAncestor(point, cell); });
    if (filled && !IsUnrootedParent(cell))
        menu.AddCommand(CmnFill("Remove %1 - %2...", term, name), [=, this] { RemoveAncestor(point, cell); });
}

void CBioRegThemedFormInterface::AddCellSettingsActions(QMenu& menu, std::optional<int> generation) const
{
    if (generation)
        menu.addAction(m_generationSettings[*generation]);
    menu.addActions({m_generationCountSettings, m_cellDefaultSettings, m_panelSettings});
}
