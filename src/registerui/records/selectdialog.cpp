#include "registerui/records/selectdialog.h"

#include "foundation/text/fill.h"
#include "register/indexlistmodel.h"
#include "register/reg.h"
#include "widgets/controls/itemviews.h"
#include "widgets/layouts/boxlayout.h"
#include "widgets/layouts/geometry.h"

CCmnRegRecordSelectDialog::CCmnRegRecordSelectDialog(const CCmnReg* reg, const QString& settingsKey, QWidget* parent)
    : CCmnDialogEx(parent), m_reg(reg), m_splitterKey(settingsKey + "/splitterstate"),
      m_model(new CCmnRegIndexListModel(this)), m_list(new CCmnListView), m_summary(new CCmnTextEdit),
      m_splitter(new CCmnSplitter), m_listLayout(CmnBoxLayout(ECmnLayoutFlag::Vertical, m_list)),
      m_summaryLayout(CmnBoxLayout(ECmnLayoutFlag::Vertical, SCmnLayoutHint{3}, m_summary))
{
    m_model->SetIndex(reg->Index());
    m_list->setModel(m_model);
    m_list->SetTypeAhead(true);
    m_list->setUniformItemSizes(true);
    m_list->setAlternatingRowColors(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summary->setReadOnly(true);
    m_summary->setFocusPolicy(Qt::ClickFocus);

    m_splitter->addWidget(CmnWidgetForLayoutWithMargin(m_listLayout, Qt::AlignLeft));
    m_splitter->addWidget(CmnWidgetForLayoutWithMargin(m_summaryLayout, Qt::AlignRight));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setSizes({300, 400});
    CmnRestoreSplitterState(m_splitter, m_splitterKey);
    DialogLayout()->addWidget(m_splitter, 1);
    SetInitialFocus(m_list);

    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ShowSummary(CurrentRecNo()); });
    connect(m_list, &QListView::doubleClicked, this, &QDialog::accept);
}

CCmnRegRecordSelectDialog::~CCmnRegRecordSelectDialog()
{
    CmnSaveSplitterState(m_splitter, m_splitterKey);
    m_list->selectionModel()->disconnect(this);
}

void CCmnRegRecordSelectDialog::SetForbiddenRecords(const QList<int>& recNos, const QString& reason)
{
    m_forbidden = {recNos.begin(), recNos.end()};
    m_reason = reason;
}

int CCmnRegRecordSelectDialog::DoModal()
{
    ApplyWhatsThis(m_list, "List");
    return CCmnDialogEx::DoModal();
}

QString CCmnRegRecordSelectDialog::RefusalText(const QString& reason)
{
    return CmnFill("Sorry, this record cannot be used because %1.", CCmnHtml::FromText(reason).ToString());
}

bool CCmnRegRecordSelectDialog::DoDataExchange(CCmnDataExchange* dx)
{
    if (dx->IsLoading()) {
        Select(m_selectedRecNo);
        return MixinDoDataExchange(dx);
    }
    if (CurrentRecNo() == 0)
        return dx->FailNoSelect("Please select a name from the list.", {}, {}, {}, m_list);
    if (m_forbidden.contains(CurrentRecNo()))
        return dx->FailNoSelect(RefusalText(m_reason), {}, {}, {}, m_list);
    m_selectedRecNo = CurrentRecNo();
    return MixinDoDataExchange(dx);
}

void CCmnRegRecordSelectDialog::ShowIndex(const CCmnRegIndex* index)
{
    const int recNo = CurrentRecNo();
    m_model->SetIndex(index);
    Select(recNo);
}

void CCmnRegRecordSelectDialog::ShowSummary(int recNo)
{
    m_summary->setHtml(recNo > 0 ? SummaryHtml(recNo) : QString());
}

int CCmnRegRecordSelectDialog::CurrentRecNo() const
{
    return m_model->RecordIdAtRow(m_list->selectionModel()->selectedIndexes().value(0).row());
}

void CCmnRegRecordSelectDialog::Select(int recNo)
{
    m_list->setCurrentIndex(m_model->index(m_model->RowOfRecord(m_reg, recNo)));
    ShowSummary(CurrentRecNo());
}

/// The last key field, which names the record, heads the fields of the select layout that have a value.
QString CCmnRegRecordSelectDialog::SummaryHtml(int recNo) const
{
    const auto value = [&](int fieldId) {
        return m_reg->RenderRecordField(recNo, fieldId, {ECmnRegFieldFormat::Html}).html;
    };
    CCmnHtml rows;
    for (const int fieldId : m_reg->FieldsSettings().SelectLayout()) {
        if (const CCmnHtml text = value(fieldId); !text.IsEmpty()) {
            const CCmnHtml label = CCmnHtml::Bold(CCmnHtml::FromText(m_reg->FieldLabel(fieldId) + ':'));
            rows += CCmnHtml::TableRow(CCmnHtml::TableCell(label) + CCmnHtml::TableCell(text));
        }
    }
    return (CCmnHtml::Heading3(value(m_reg->KeyFieldIds().last())) +
            CCmnHtml::TableWithAttrs({"cellpadding", "2"}, rows))
        .ToString();
}
