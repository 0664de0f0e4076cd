#include "registerui/records/recorddialog.h"

#include "register/reg.h"
#include "registerui/fieldeditor.h"
#include "widgets/controls/accelerators.h"
#include "widgets/controls/label.h"
#include "widgets/layouts/geometry.h"

#include <QFormLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr int kColumnGap = 18;

/// As large as its contents, unless the window would then not fit on the screen.
class CFittingScrollArea : public QScrollArea
{
public:
    explicit CFittingScrollArea(QWidget* contents)
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setWidget(contents);
        contents->setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
        // The controls keep their distance from the scroll bar.
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
                [this](int minimum, int maximum) { setViewportMargins(0, 0, maximum > minimum ? Gap() : 0, 0); });
    }

    QSize sizeHint() const override
    {
        constexpr QSize kRestOfWindow(60, 170);
        const QSize room = CmnAvailableScreenSize() - kRestOfWindow;
        QSize size = widget()->sizeHint();
        if (size.height() > room.height())
            size.rwidth() += verticalScrollBar()->sizeHint().width() + Gap();
        return size.boundedTo(room);
    }

    /// Qt would otherwise hold a new window to two thirds of the screen.
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int Gap() const { return style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing); }
};

} // namespace

class CCmnRegRecordDialog::CDetailsTab : public CCmnTab
{
public:
    CDetailsTab(CCmnRegRecordDialog& dialog, const QString& helpPage) : m_dialog(dialog) { SetHelpPage(helpPage); }

    void AddField(int fieldId) { m_columns.last().append(fieldId); }
    void AddColumn() { m_columns.emplaceBack(); }

    void CreateTabLayout() override
    {
        auto* contents = new QWidget;
        auto* columns = new QHBoxLayout(contents);
        columns->setContentsMargins({});
        columns->setSpacing(kColumnGap);
        for (const QList<int>& fieldIds : std::as_const(m_columns)) {
            if (!fieldIds.isEmpty())
                columns->addLayout(CreateColumn(fieldIds), 1);
        }
        m_scrollArea = new CFittingScrollArea(contents);
        TabLayout()->addWidget(m_scrollArea);
        if (!m_editedRows.isEmpty())
            SetInitialFocus(m_editedRows.first().widget);
        FinalizeLayout();
    }

    bool DoDataExchange(CCmnDataExchange* dx) override
    {
        for (const SCmnRegRecordRow& row : std::as_const(m_editedRows)) {
            if (!row.exchange(dx)) {
                m_scrollArea->ensureWidgetVisible(row.widget);
                return false;
            }
        }
        return MixinDoDataExchange(dx);
    }

private:
    QLayout* CreateColumn(const QList<int>& fieldIds)
    {
        auto* form = new QFormLayout;
        form->setVerticalSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
        form->setHorizontalSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
        for (const int fieldId : fieldIds) {
            const SCmnRegRecordRow row = m_dialog.CreateRow(fieldId);
            const QString caption = m_dialog.m_reg.FieldLabel(fieldId) + ':';
            CCmnLabel* label =
                row.exchange ? CmnNewBuddyLabel(CmnLiteralCaption(caption), row.widget) : new CCmnLabel(caption);
            label->setTextFormat(Qt::PlainText);
            if (row.labelAbove) {
                form->addRow(label);
                form->addRow(row.widget);
            } else {
                form->addRow(label, row.widget);
            }
            ApplyWhatsThis(row.widget, row.whatsThisId);
            if (row.exchange)
                m_editedRows.append(row);
        }
        return form;
    }

    CCmnRegRecordDialog& m_dialog;
    QList<QList<int>> m_columns{{}};
    QList<SCmnRegRecordRow> m_editedRows;
    QScrollArea* m_scrollArea = nullptr;
};

CCmnRegRecordDialog::CCmnRegRecordDialog(const CCmnReg& reg, QWidget* parent) : CCmnTabDialog(parent), m_reg(reg) {}

void CCmnRegRecordDialog::accept()
{
    RevertEditedRecord();
    if (ExchangeTabs(ECmnExchangeDirection::Save) && ConfirmEditedRecord())
        QDialog::accept(); // NOLINT(bugprone-parent-virtual-call): the tabs are saved
}

void CCmnRegRecordDialog::AddDetailsTabs(const QList<int>& leadingFieldIds, const QString& helpPage)
{
    CDetailsTab* tab = nullptr;
    const auto addTab = [&](const QString& title) {
        AddTab(tab = new CDetailsTab(*this, helpPage), CmnLiteralCaption(title));
    };
    addTab("Details");
    SetInitialTitle("Details");
    for (const int fieldId : leadingFieldIds)
        tab->AddField(fieldId);
    for (const CCmnRegDetailsItem& item : m_reg.FieldsSettings().DetailsLayout()) {
        switch (item.kind) {
        case CCmnRegDetailsItem::EKind::Field: tab->AddField(item.fieldId); break;
        case CCmnRegDetailsItem::EKind::ColumnBreak: tab->AddColumn(); break;
        case CCmnRegDetailsItem::EKind::TabBreak: addTab(item.tabTitle); break;
        }
    }
}

SCmnRegRecordRow CCmnRegRecordDialog::CreateRow(int fieldId)
{
    const CCmnRegFieldConf& conf = m_reg.FieldsSettings().FindField(fieldId)->conf;
    const std::shared_ptr editor =
        CCmnRegFieldEditor::Create(conf, m_reg.FieldLabel(fieldId), m_reg.LookupList(fieldId));
    const auto exchange = [this, editor, fieldId, kind = conf.ValueKind()](CCmnDataExchange* dx) {
        QVariant value = EditedRecord().Value(fieldId, kind);
        if (dx->IsLoading()) {
            editor->Load(value);
        } else if (editor->IsChanged()) { // which leaves a value of the field's earlier type in place
            if (!editor->Save(dx, value))
                return false;
            EditedRecord().SetValue(fieldId, kind, value);
        }
        return true;
    };
    return {editor->Widget(), exchange, conf.type == ECmnRegFieldType::Date ? "DateField" : "Field",
            conf.type == ECmnRegFieldType::MultilineText && conf.Has(ECmnRegFieldConfFlag::LabelAbove)};
}
