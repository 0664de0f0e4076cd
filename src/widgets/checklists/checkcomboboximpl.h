#pragma once

#include "widgets/controls/itemviews.h"

#include <QStandardItemModel>
#include <QStyledItemDelegate>

// The model, view and delegate of CCmnCheckComboBox.

enum class ECmnCheckComboBoxImplFlag { Separator = 1, Enabled = 2, Special = 4 };
using ECmnCheckComboBoxImplFlags = QFlags<ECmnCheckComboBoxImplFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnCheckComboBoxImplFlags)

class CCmnCheckComboBoxImplModel : public QStandardItemModel
{
public:
    struct SEntry
    {
        QString lineEditText;
        QString tooltip;
        ECmnCheckComboBoxImplFlags flags;
        QList<int> specialIndexes; ///< Ascending.
    };

    explicit CCmnCheckComboBoxImplModel(QObject* parent) : QStandardItemModel(0, 1, parent) {}

    /// Returns the new row.
    int Append(const QString& text, const SEntry& entry, bool checked = false);
    /// An empty one for a row that was not appended.
    SEntry Entry(int row) const { return m_entries.value(row); }
    bool IsNormal(int row) const;
    bool IsSpecial(int row) const { return Entry(row).flags.testFlag(ECmnCheckComboBoxImplFlag::Special); }
    void SetEnabled(int row, bool enabled);
    void SetChecked(int row, bool checked) { item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QMap<int, SEntry> m_entries;
};

/// Draws an item that reads "-" as a separator line.
class CCmnCheckComboBoxImplViewDelegate : public QStyledItemDelegate
{
public:
    explicit CCmnCheckComboBoxImplViewDelegate(QComboBox* box) : QStyledItemDelegate(box), m_box(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QComboBox* m_box;
};

/// A list that stays open when a check box is clicked, and reports Space as a click.
class CCmnCheckComboBoxImplView : public CCmnListView
{
public:
    /// Becomes the box's view.
    explicit CCmnCheckComboBoxImplView(QComboBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool IsOnCheckIndicator(const QPoint& position) const;
};
