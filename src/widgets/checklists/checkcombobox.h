#pragma once

#include "widgets/controls/widgets.h"

class CCmnCheckComboBoxImplModel;

/// A combo box whose list holds check boxes and whose text sums up the ticked ones. Beside these normal items it can
/// hold separators, and special items that each stand for one exact set of normal items.
class CCmnCheckComboBox : public CCmnComboBox
{
    Q_OBJECT

public:
    explicit CCmnCheckComboBox(QWidget* parent = nullptr);

    // Each returns the new row. The line-edit text stands for the item in the summary.
    int AddNormalItem(const QString& text, const QString& lineEditText, const QString& tooltip, bool checked);
    int AddSeparatorItem();
    int AddSpecialItem(const QString& text, const QString& lineEditText, const QList<int>& rows);
    void SetItemEnabled(int row, bool enabled);

    /// The summary stays empty until this is called.
    void EnableLineEditUpdates();
    void UpdateLineEdit();

    /// The rows of normal items, ascending.
    QList<int> ItemIndexes(bool onlyChecked, bool includeDisabled) const;
    bool IsItemChecked(int row) const;
    /// Ticking a special item ticks exactly its set; unticking one does nothing.
    void SetItemChecked(int row, bool checked);

    // These pass over rows that are not normal items, and do not call OnNormalItemChanged.
    void SetCheckedIndexes(const QList<int>& rows);
    void CheckIndexes(const QList<int>& rows) { SetChecked(rows, true); }
    void UncheckIndexes(const QList<int>& rows) { SetChecked(rows, false); }

    QSize sizeHint() const override;

protected:
    /// Called when the user or SetItemChecked has changed one normal item.
    virtual void OnNormalItemChanged(int /*row*/, bool /*checked*/) {}

private:
    void SetChecked(const QList<int>& rows, bool checked);
    void Slot_clicked_View(const QModelIndex& index);
    void Slot_currentIndexChanged(int row);

    CCmnCheckComboBoxImplModel* m_model;
    bool m_lineEditUpdates = false;
};
