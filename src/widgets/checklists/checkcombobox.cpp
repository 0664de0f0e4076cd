#include "widgets/checklists/checkcombobox.h"

#include "widgets/checklists/checkcomboboximpl.h"
#include "widgets/controls/comboboxes.h"

#include <QApplication>

using enum ECmnCheckComboBoxImplFlag;

CCmnCheckComboBox::CCmnCheckComboBox(QWidget* parent)
    : CCmnComboBox(parent), m_model(new CCmnCheckComboBoxImplModel(this))
{
    CmnComboBoxSetReadOnlyLineEdit(this);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setModel(m_model);
    setMinimumWidth(100);
    connect(new CCmnCheckComboBoxImplView(this), &QListView::clicked, this, &CCmnCheckComboBox::Slot_clicked_View);
    connect(this, &QComboBox::currentIndexChanged, this, &CCmnCheckComboBox::Slot_currentIndexChanged);
}

int CCmnCheckComboBox::AddNormalItem(const QString& text, const QString& lineEditText, const QString& tooltip,
                                     bool checked)
{
    return m_model->Append(text, {lineEditText, tooltip, Enabled}, checked);
}

int CCmnCheckComboBox::AddSeparatorItem()
{
    return m_model->Append("-", {.flags = Separator});
}

int CCmnCheckComboBox::AddSpecialItem(const QString& text, const QString& lineEditText, const QList<int>& rows)
{
    QList<int> sorted = rows;
    std::ranges::sort(sorted);
    return m_model->Append(text, {lineEditText, {}, Special | Enabled, sorted});
}

void CCmnCheckComboBox::SetItemEnabled(int row, bool enabled)
{
    m_model->SetEnabled(row, enabled);
}

void CCmnCheckComboBox::EnableLineEditUpdates()
{
    m_lineEditUpdates = true;
    UpdateLineEdit();
}

void CCmnCheckComboBox::UpdateLineEdit()
{
    if (!m_lineEditUpdates)
        return;

    const QList<int> checkedRows = ItemIndexes(true, true);
    QStringList texts;
    QString specialText;
    for (int row = 0; row < count(); ++row) {
        const auto entry = m_model->Entry(row);
        if (m_model->IsSpecial(row)) {
            m_model->SetChecked(row, entry.specialIndexes == checkedRows);
            if (IsItemChecked(row))
                specialText = entry.lineEditText;
        } else if (checkedRows.contains(row)) {
            texts.append(entry.lineEditText);
        }
    }

    const QString summary = specialText.isEmpty() ? texts.join(", ") : specialText;
    setEditText(summary);
    lineEdit()->setCursorPosition(0);
    setToolTip(summary);
}

QList<int> CCmnCheckComboBox::ItemIndexes(bool onlyChecked, bool includeDisabled) const
{
    QList<int> rows;
    for (int row = 0; row < count(); ++row)
        if (m_model->IsNormal(row) && (!onlyChecked || IsItemChecked(row)) &&
            (includeDisabled || m_model->Entry(row).flags.testFlag(Enabled)))
            rows.append(row);
    return rows;
}

bool CCmnCheckComboBox::IsItemChecked(int row) const
{
    return itemData(row, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void CCmnCheckComboBox::SetItemChecked(int row, bool checked)
{
    if (m_model->IsNormal(row)) {
        m_model->SetChecked(row, checked);
        OnNormalItemChanged(row, checked);
        UpdateLineEdit();
    } else if (m_model->IsSpecial(row) && checked) {
        SetCheckedIndexes(m_model->Entry(row).specialIndexes);
    }
}

void CCmnCheckComboBox::SetCheckedIndexes(const QList<int>& rows)
{
    for (const int row : ItemIndexes(true, true))
        m_model->SetChecked(row, false);
    CheckIndexes(rows);
}

void CCmnCheckComboBox::SetChecked(const QList<int>& rows, bool checked)
{
    for (const int row : rows)
        if (m_model->IsNormal(row))
            m_model->SetChecked(row, checked);
    UpdateLineEdit();
}

QSize CCmnCheckComboBox::sizeHint() const
{
    const QStyle* style = QApplication::style();
    const int checkBoxWidth =
        style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_FocusFrameHMargin);
    return CCmnComboBox::sizeHint() + QSize(2 * checkBoxWidth + 2, 0);
}

void CCmnCheckComboBox::Slot_clicked_View(const QModelIndex& index)
{
    const int row = index.row();
    if (m_model->IsSpecial(row) && !IsItemChecked(row))
        UncheckIndexes(m_model->Entry(row).specialIndexes);
    else
        SetItemChecked(row, IsItemChecked(row));
}

/// No item stays current, because the text of a current item would replace the summary.
void CCmnCheckComboBox::Slot_currentIndexChanged(int row)
{
    if (row < 0)
        return;
    setCurrentIndex(-1);
    UpdateLineEdit();
}
