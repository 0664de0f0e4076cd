#pragma once

#include "register/index.h"

#include <QAbstractListModel>
#include <QPointer>

class CCmnReg;

/// The names of one index as a list that follows its changes. The index is not owned and may go first.
class CCmnRegIndexListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    /// Null empties the list.
    void SetIndex(const CCmnRegIndex* index);

    /// 0 outside the list.
    int RecordIdAtRow(int row) const;
    /// -1 when the record is not listed.
    int RowOfRecord(const CCmnReg* reg, int recNo) const;
    /// The first row whose name does not sort before this one, which may be the row count; -1 for an empty name.
    int RowOfName(const QString& name) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void FollowIndex();

    QPointer<const CCmnRegIndex> m_index;
};
