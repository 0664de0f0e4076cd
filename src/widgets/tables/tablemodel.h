#pragma once

#include "widgets/controls/bitmatrix.h"

#include <QAbstractTableModel>

/// The base of table models: it learns from CCmnStyledItemDelegate which cells could show their text in full.
class CCmnTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    /// As of the cell's last painting.
    bool TextFits(int row, int column) const { return m_textFits.Test(row, column); }

private:
    friend class CCmnStyledItemDelegate;

    mutable CCmnBitMatrix m_textFits;
};
