#include "forms/dialogs/propertiespanel.h"

#include "widgets/dialogs/pagemixin.h"
#include "widgets/exchange/buttonexchange.h"
#include "widgets/exchange/textexchange.h"
#include "widgets/layouts/geometry.h"
#include "widgets/layouts/gridlayout.h"
#include "widgets/pictures/picctrl.h"

namespace {

constexpr int kPreviewCharacters = 45;
constexpr int kPreviewLines = 15;

} // namespace

CCmnFormBoxPropertiesPanel::CCmnFormBoxPropertiesPanel(QWidget* parent, CCmnTabOrDialogOrPanelOrPageMixin* helpTarget)
    : m_parent(parent), m_helpTarget(helpTarget), m_grid(new CCmnGridLayoutEx)
{}

void CCmnFormBoxPropertiesPanel::AddPicCtrl(const QString& caption, const CCmnGridCellSpec& cell)
{
    m_picCtrl = new CCmnPicCtrl(m_parent, kPreviewCharacters, kPreviewLines);
    m_picCtrl->SetWhatsThisCtrl(m_helpTarget, "PicCtrl");
    Place(CmnGroupBox(m_picCtrl->Layout(), caption), cell);
    Stretch(cell);
}

void CCmnFormBoxPropertiesPanel::AddTextCtrl(const QString& caption, int minimumLines, bool offerHtml,
                                             const CCmnGridCellSpec& cell)
{
    m_textEdit = new CCmnTextEdit;
    m_textEdit->setAcceptRichText(false);
    m_helpTarget->ApplyWhatsThis(m_textEdit, "TextCtrlText");
    if (minimumLines > 0)
        CmnSetMinimumHeightInLines(m_textEdit, minimumLines);
    if (offerHtml) {
        m_htmlCheckBox = new CCmnCheckBox("HTML");
        m_helpTarget->ApplyWhatsThis(m_htmlCheckBox, "TextCtrlHTML");
    }

    ECmnLayoutFlags flags = ECmnLayoutFlag::Vertical;
    flags.setFlag(ECmnLayoutFlag::ZeroMargins, caption.isEmpty());
    const CCmnWidgetOrLayout column = CmnBoxLayout(flags, SCmnLayoutHint{1, {}}, m_textEdit, m_htmlCheckBox);
    Place(caption.isEmpty() ? column : CmnGroupBox(column, caption), cell);
    Stretch(cell);
    m_grid->setRowStretch(cell.row, 1);
}

void CCmnFormBoxPropertiesPanel::Place(const CCmnWidgetOrLayout& item, const CCmnGridCellSpec& cell)
{
    m_grid->Add(item, cell.row, cell.column, cell.rowSpan, cell.columnSpan, cell.alignment);
}

void CCmnFormBoxPropertiesPanel::Stretch(const CCmnGridCellSpec& cell)
{
    for (int i = 0; cell.rowStretch > 0 && i < cell.rowSpan; ++i)
        m_grid->setRowStretch(cell.row + i, cell.rowStretch);
    for (int i = 0; cell.columnStretch > 0 && i < cell.columnSpan; ++i)
        m_grid->setColumnStretch(cell.column + i, cell.columnStretch);
}

QList<CCmnAutoOrManualCtrl*> CCmnFormBoxPropertiesPanel::RowCtrls() const
{
    auto ctrls = std::apply([](const auto&... rows) { return QList<CCmnAutoOrManualCtrl*>{rows.ctrl...}; }, m_rows);
    ctrls.removeAll(nullptr);
    return ctrls;
}

void CCmnFormBoxPropertiesPanel::PreExec()
{
    for (CCmnAutoOrManualCtrl* ctrl : RowCtrls())
        ctrl->OnPreExec();
}

bool CCmnFormBoxPropertiesPanel::DoDataExchange(CCmnDataExchange* dx)
{
    return (!m_picCtrl || m_picCtrl->DoDataExchange(dx, &pic)) &&
           (!m_textEdit || CmnExchangeTextEdit(dx, text, m_textEdit, ECmnExchangeFlag::Trim)) &&
           (!m_htmlCheckBox || CmnExchangeCheckBox(dx, textIsHtml, m_htmlCheckBox)) &&
           std::ranges::all_of(RowCtrls(), [dx](CCmnAutoOrManualCtrl* ctrl) { return ctrl->DoDataExchange(dx); });
}

bool CCmnFormBoxPropertiesPanel::IsPicAdded() const
{
    return m_picCtrl && m_picCtrl->IsPictureNewlyAdded();
}
