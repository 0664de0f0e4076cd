// The three tabs that put the fields in order.

#include "registerui/fields/settingstabs.h"

#include "foundation/text/fill.h"
#include "register/fields/fieldssettings.h"
#include "widgets/controls/buttons.h"
#include "widgets/dialogs/stringdialog.h"
#include "widgets/layouts/boxlayout.h"
#include "widgets/layouts/geometry.h"

namespace {

constexpr int kFieldIdRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1; ///< Absent, and so 0, for a field.
constexpr int kTabTitleRole = Qt::UserRole + 2;

CCmnRegDetailsItem DetailsItemOf(const QListWidgetItem& item)
{
    return {CCmnRegDetailsItem::EKind(item.data(kKindRole).toInt()), item.data(kFieldIdRole).toInt(),
            item.data(kTabTitleRole).toString()};
}

} // namespace

bool CCmnRegFieldsSettingsOrderTab::DoDataExchange(CCmnDataExchange* dx)
{
    if (dx->IsLoading())
        Load(*m_settings);
    else if (m_changed)
        Store(*m_settings);
    m_changed = false;
    return MixinDoDataExchange(dx);
}

void CCmnRegFieldsSettingsOrderTab::UpdateButtons()
{
    m_up->setEnabled(m_list->currentRow() > 0);
    m_down->setEnabled(m_list->currentRow() >= 0 && m_list->currentRow() < m_list->count() - 1);
}

void CCmnRegFieldsSettingsOrderTab::CreateList(bool canBeAutomatic)
{
    if (canBeAutomatic) {
        m_automatic = new CCmnCheckBox("Automatic");
        ApplyWhatsThis(m_automatic, "Automatic");
        connect(m_automatic, &QCheckBox::clicked, this, &CCmnRegFieldsSettingsOrderTab::Slot_clicked_Automatic);
        TabLayout()->addWidget(m_automatic);
    }
    m_list = new CCmnListWidget;
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    CmnSetMinimumHeightInLines(m_list, 16);
    ApplyWhatsThis(m_list, "List");
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(m_list, &QListWidget::itemChanged, this, [this] { m_changed = true; });
    connect(m_list->model(), &QAbstractItemModel::rowsMoved, this, [this] {
        m_changed = true;
        UpdateButtons();
    });

    m_buttons = CmnBoxLayout(ECmnLayoutFlag::Vertical | ECmnLayoutFlag::TrailingStretch);
    m_editor = new CCmnWidget;
    m_editor->setLayout(
        CmnBoxLayout(ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::ZeroMargins, SCmnLayoutHint{1}, m_list, m_buttons));
    TabLayout()->addWidget(m_editor, 1);
    m_up = AddButton("Up", "Up", [this] { MoveCurrent(-1); });
    m_down = AddButton("Down", "Down", [this] { MoveCurrent(+1); });
}

QPushButton* CCmnRegFieldsSettingsOrderTab::AddButton(const QString& caption, const QString& whatsThisId,
                                                      const std::function<void()>& command)
{
    auto* button = new CCmnPushButton(caption);
    button->setAutoDefault(false);
    ApplyWhatsThis(button, whatsThisId);
    connect(button, &QPushButton::clicked, this, [this, command] {
        command();
        m_changed = true;
        UpdateButtons();
    });
    m_buttons->insertWidget(m_buttons->count() - 1, button);
    return button;
}

QListWidgetItem* CCmnRegFieldsSettingsOrderTab::AddField(int fieldId)
{
    auto* item = new QListWidgetItem(Label(fieldId), m_list);
    item->setData(kFieldIdRole, fieldId);
    return item;
}

QList<int> CCmnRegFieldsSettingsOrderTab::ListedFieldIds() const
{
    QList<int> ids;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem* item = m_list->item(row);
        if (item->checkState() == Qt::Checked || !item->data(Qt::CheckStateRole).isValid())
            ids.append(item->data(kFieldIdRole).toInt());
    }
    return ids;
}

void CCmnRegFieldsSettingsOrderTab::Load(const CCmnRegFieldsSettings& settings)
{
    m_list->clear();
    FillList(settings);
    m_list->setCurrentRow(0);
    if (m_automatic)
        m_automatic->setChecked(IsAutomatic(settings));
    m_editor->setEnabled(!IsAutomaticTicked());
    UpdateButtons();
}

void CCmnRegFieldsSettingsOrderTab::MoveCurrent(int step)
{
    const int row = m_list->currentRow();
    QListWidgetItem* item = m_list->takeItem(row);
    m_list->insertItem(row + step, item);
    m_list->setCurrentItem(item);
}

/// Unticking starts from the automatic layout, which ticking shows again.
void CCmnRegFieldsSettingsOrderTab::Slot_clicked_Automatic()
{
    CCmnRegFieldsSettings settings = *m_settings;
    Store(settings);
    Load(settings);
    m_changed = true;
}

void CCmnRegFieldsSettingsFormFieldOrderTab::CreateTabLayout()
{
    Begin("CCmnRegFieldsSettingsFormFieldOrderTab.html", "The order in which the %2 list the fields:");
    CreateList(false);
    FinalizeLayout();
}

void CCmnRegFieldsSettingsFormFieldOrderTab::FillList(const CCmnRegFieldsSettings& settings)
{
    for (const int fieldId : settings.FormFieldOrder())
        AddField(fieldId);
}

void CCmnRegFieldsSettingsFormFieldOrderTab::Store(CCmnRegFieldsSettings& settings) const
{
    settings.SetFormFieldOrder(ListedFieldIds());
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::CreateTabLayout()
{
    Begin("CCmnRegFieldsSettingsRecordDetailsLayoutTab.html",
          "How the fields are arranged in the window in which you enter each %1:");
    CreateList(true);
    AddButton("New Column", "NewColumn",
              [this] { InsertBreak(m_list->currentRow(), CCmnRegDetailsItem::ColumnBreak()); });
    AddButton("New Tab...", "NewTab", [this] { AskForTab(); });
    m_removeBreak = AddButton("Remove Break", "RemoveBreak", [this] { delete m_list->currentItem(); });
    FinalizeLayout();
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::FillList(const CCmnRegFieldsSettings& settings)
{
    for (const CCmnRegDetailsItem& item : settings.DetailsLayout()) {
        if (item.kind == CCmnRegDetailsItem::EKind::Field)
            AddField(item.fieldId);
        else
            InsertBreak(m_list->count(), item);
    }
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::Store(CCmnRegFieldsSettings& settings) const
{
    CCmnRegDetailsLayout layout;
    for (int row = 0; row < m_list->count(); ++row)
        layout.append(DetailsItemOf(*m_list->item(row)));
    settings.SetDetailsLayout(IsAutomaticTicked() ? std::nullopt : std::optional(layout));
}

bool CCmnRegFieldsSettingsRecordDetailsLayoutTab::IsAutomatic(const CCmnRegFieldsSettings& settings) const
{
    return settings.IsDetailsLayoutAutomatic();
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::UpdateButtons()
{
    CCmnRegFieldsSettingsOrderTab::UpdateButtons();
    const QListWidgetItem* item = m_list->currentItem();
    m_removeBreak->setEnabled(item && DetailsItemOf(*item).kind != CCmnRegDetailsItem::EKind::Field);
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::InsertBreak(int row, const CCmnRegDetailsItem& item)
{
    const bool isTab = item.kind == CCmnRegDetailsItem::EKind::TabBreak;
    auto* entry = new QListWidgetItem(CmnFill("\u2014 %1 \u2014", isTab ? "New tab: " + item.tabTitle : "New column"));
    QFont bold = font();
    bold.setBold(true);
    entry->setFont(bold);
    entry->setData(kKindRole, int(item.kind));
    entry->setData(kTabTitleRole, item.tabTitle);
    m_list->insertItem(qMax(row, 0), entry);
    m_list->setCurrentItem(entry);
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::AskForTab()
{
    CCmnGetStringDialog dialog(this);
    dialog.setWindowTitle("New Tab");
    dialog.SetLabelText("Title of the tab that begins at the selected field:");
    if (dialog.DoModal() == QDialog::Accepted && !dialog.Value().isEmpty())
        InsertBreak(m_list->currentRow(), CCmnRegDetailsItem::TabBreak(dialog.Value()));
}

void CCmnRegFieldsSettingsSelectRecordLayoutTab::CreateTabLayout()
{
    Begin("CCmnRegFieldsSettingsSelectRecordLayoutTab.html",
          "The fields shown for each %1 in the window in which you select one:");
    CreateList(true);
    FinalizeLayout();
}

void CCmnRegFieldsSettingsSelectRecordLayoutTab::FillList(const CCmnRegFieldsSettings& settings)
{
    const QList<int> shown = settings.SelectLayout();
    for (const int fieldId : shown)
        AddField(fieldId)->setCheckState(Qt::Checked);
    for (const int fieldId : settings.FormFieldOrder()) {
        if (!shown.contains(fieldId))
            AddField(fieldId)->setCheckState(Qt::Unchecked);
    }
}

void CCmnRegFieldsSettingsSelectRecordLayoutTab::Store(CCmnRegFieldsSettings& settings) const
{
    settings.SetSelectLayout(IsAutomaticTicked() ? std::nullopt : std::optional(ListedFieldIds()));
}

bool CCmnRegFieldsSettingsSelectRecordLayoutTab::IsAutomatic(const CCmnRegFieldsSettings& settings) const
{
    return settings.IsSelectLayoutAutomatic();
}
