#include "output/printing/printdialogs.h"

#include "foundation/text/fill.h"
#include "widgets/controls/buttons.h"
#include "widgets/controls/factories.h"
#include "widgets/controls/label.h"
#include "widgets/exchange/exchange.h"
#include "widgets/printercreator.h"

#include <QMenu>

namespace {

constexpr int kMostCopies = 99;

} // namespace

CCmnPrintDialog::CCmnPrintDialog(QPrinter* printer, QWidget* parent) : TCmnWidget(printer, parent)
{
    CmnSetPrinterCreator(printer);
}

CCmnScenePrintDialog::CCmnScenePrintDialog(QPrinter* printer, QWidget* parent)
    : CCmnDialogEx(parent), m_printer(printer), m_printerLabel(new CCmnLabel), m_paperLabel(new CCmnLabel),
      m_copiesBox(CmnNewSpinBox(1, kMostCopies))
{
    setWindowTitle("Print");
    m_printerLabel->setTextFormat(Qt::PlainText);
    auto* grid = new QGridLayout;
    grid->addWidget(new CCmnLabel("Printer:"), 0, 0);
    grid->addWidget(m_printerLabel, 0, 1);
    grid->addWidget(new CCmnLabel("Paper size:"), 1, 0);
    grid->addWidget(m_paperLabel, 1, 1);
    grid->addWidget(CmnNewBuddyLabel("#Copies:", m_copiesBox), 2, 0);
    grid->addWidget(m_copiesBox, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    DialogLayout()->addLayout(grid);
}

int CCmnScenePrintDialog::DoModal()
{
    const int result = CCmnDialogEx::DoModal();
    if (result == Accepted)
        m_printer->setCopyCount(m_copies);
    return result;
}

bool CCmnScenePrintDialog::DoDataExchange(CCmnDataExchange* dx)
{
    if (dx->IsLoading()) {
        const QString name = m_printer->printerName();
        m_printerLabel->setText(name.isEmpty() ? "None (print to a PDF file)" : name);
        m_paperLabel->setText(
            CmnPaperSizeName(CmnPaperSizeFromPageSizeId(m_printer->pageLayout().pageSize().id()), true));
    }
    return CmnExchangeSpinBoxInt(dx, m_copies, m_copiesBox) && MixinDoDataExchange(dx);
}

bool CmnRunPrintDialog(bool scenePrintDialog, QPrinter* printer, QWidget* parent, const QString& title)
{
    const auto entitle = [&](QDialog& dialog) {
        if (!title.isEmpty())
            dialog.setWindowTitle(title);
    };
    if (scenePrintDialog) {
        CCmnScenePrintDialog dialog(printer, parent);
        entitle(dialog);
        return dialog.DoModal() == QDialog::Accepted;
    }
    CCmnPrintDialog dialog(printer, parent);
    entitle(dialog);
    return dialog.exec() == QDialog::Accepted;
}

CCmnPrintMarginsDialog::CCmnPrintMarginsDialog(const CCmnPrintMargins& initial, QWidget* parent)
    : CCmnDialogEx(parent), margins(initial)
{
    setWindowTitle("Margins");
    SetHelpPage("CCmnPrintMarginsDialog.html");
    auto* grid = new QGridLayout;
    m_useDefaultsBox = AddCheckBox(grid, 0, "Use printer default margins", "UsePrinterDefaults");
    m_fullPageBox = AddCheckBox(grid, 1, "Full page", "UseFullPage");
    AddLengthRow(grid, "Left:", &margins.left);
    AddLengthRow(grid, "Right:", &margins.right);
    AddLengthRow(grid, "Top:", &margins.top);
    AddLengthRow(grid, "Bottom:", &margins.bottom);
    grid->setColumnStretch(1, 1);
    DialogLayout()->addLayout(grid);
    EnableControls();
}

CCmnCheckBox* CCmnPrintMarginsDialog::AddCheckBox(QGridLayout* grid, int row, const QString& caption,
                                                  const QString& helpId)
{
    auto* box = new CCmnCheckBox(caption);
    ApplyWhatsThis(box, helpId);
    connect(box, &QCheckBox::stateChanged, this, &CCmnPrintMarginsDialog::EnableControls);
    grid->addWidget(box, row, 0, 1, 2);
    return box;
}

void CCmnPrintMarginsDialog::AddLengthRow(QGridLayout* grid, const QString& caption, CCmnMetric* length)
{
    auto* box = new CCmnMetricWidget;
    ApplyWhatsThis(box, "LeftRightTopBottom");
    m_rows.append({length, CmnNewBuddyLabel(caption, box), box});
    const int row = grid->rowCount();
    grid->addWidget(m_rows.last().label, row, 0);
    grid->addWidget(box, row, 1);
}

void CCmnPrintMarginsDialog::EnableControls()
{
    m_useDefaultsBox->setEnabled(!m_fullPageBox->isChecked());
    const bool lengthsApply = !m_fullPageBox->isChecked() && !m_useDefaultsBox->isChecked();
    for (const SLengthRow& row : m_rows) {
        row.label->setEnabled(lengthsApply);
        row.box->setEnabled(lengthsApply);
    }
}

bool CCmnPrintMarginsDialog::DoDataExchange(CCmnDataExchange* dx)
{
    const auto exchangeLength = [dx](const SLengthRow& row) {
        return CmnExchangeMetricSpinBox(row.box, dx, *row.length);
    };
    return CmnExchangeCheckBox(dx, margins.usePrinterDefaults, m_useDefaultsBox) &&
           CmnExchangeCheckBox(dx, margins.fullPage, m_fullPageBox) && std::ranges::all_of(m_rows, exchangeLength) &&
           MixinDoDataExchange(dx);
}

CCmnPushButton* CCmnPrintMenuButton::Create(QWidget* parent, QObject* receiver, const std::function<void()>& print,
                                            const std::function<void()>& preview)
{
    m_button = new CCmnPushButton(QString(), parent);
    auto* menu = new QMenu(m_button);
    m_printAction = menu->addAction("Print...", receiver, print);
    m_previewAction = menu->addAction("Print Preview...", receiver, preview);
    m_button->setMenu(menu);
    return m_button;
}

void CCmnPrintMenuButton::SetEnabled(bool enabled)
{
    if (!m_button)
        return;
    m_button->setEnabled(enabled);
    m_printAction->setEnabled(enabled);
    m_previewAction->setEnabled(enabled);
}

void CCmnPrintMenuButton::SetSubjectName(const QString& name)
{
    SetButtonText(CmnFill("Print %1", name));
    SetPrintStatusTip(CmnFill("Print the %1", name.toLower()));
    SetPreviewStatusTip(CmnFill("Print preview the %1", name.toLower()));
}

void CCmnPrintMenuButton::SetButtonText(const QString& text)
{
    if (m_button)
        m_button->setText(text);
}

void CCmnPrintMenuButton::SetPrintStatusTip(const QString& tip)
{
    if (m_printAction)
        m_printAction->setStatusTip(tip);
}

void CCmnPrintMenuButton::SetPreviewStatusTip(const QString& tip)
{
    if (m_previewAction)
        m_previewAction->setStatusTip(tip);
}
