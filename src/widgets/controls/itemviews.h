#pragma once

#include "widgets/controls/widgets.h"

#include <QHeaderView>
#include <QListView>
#include <QTableView>

/// A list view that can select the first item which starts with all that the user has typed.
class CCmnListView : public TCmnWidget<QListView>
{
    Q_OBJECT

public:
    using TCmnWidget::TCmnWidget;

    void SetTypeAhead(bool typeAhead) { m_typeAhead = typeAhead; }
    /// Beeps when no item matches.
    void SelectTypedPrefix();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_typeAhead = false;
    QString m_typedPrefix;
};

/// A table view that can size a column or row to all its cells, not only the visible ones.
class CCmnTableView : public TCmnWidget<QTableView>
{
    Q_OBJECT

public:
    using TCmnWidget::TCmnWidget;

    void SetSelectRows();
    void SetSelectItems();
    void SetFixedRowHeights();
    void SetColumnHintOverAllRows(bool on) { m_columnHintOverAllRows = on; }
    void SetRowHintOverAllColumns(bool on) { m_rowHintOverAllColumns = on; }

    int sizeHintForColumn(int column) const override;
    int sizeHintForRow(int row) const override;

private:
    int GridWidth() const { return showGrid() ? 1 : 0; }

    bool m_columnHintOverAllRows = false;
    bool m_rowHintOverAllColumns = false;
};

/// A header whose labels CCmnProxyStyleEx can turn by 90 degrees.
class CCmnHeaderView : public TCmnWidget<QHeaderView>
{
    Q_OBJECT

public:
    using TCmnWidget::TCmnWidget;

    void SetVerticalLabels(bool vertical) { m_verticalLabels = vertical; }
    bool HasVerticalLabels() const { return m_verticalLabels; }
    void SetRightAlignedLabels(bool rightAligned) { m_rightAlignedLabels = rightAligned; }
    bool HasRightAlignedLabels() const { return m_rightAlignedLabels; }

private:
    bool m_verticalLabels = false;
    bool m_rightAlignedLabels = false;
};

/// Fixes the view's width so that its widest item fits beside a scroll bar.
void CmnFitItemViewWidth(QAbstractItemView* view);
