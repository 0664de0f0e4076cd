#include "register/indexlistmodel.h"

#include "register/reg.h"

void CCmnRegIndexListModel::SetIndex(const CCmnRegIndex* index)
{
    beginResetModel();
    if (m_index)
        m_index->disconnect(this);
    m_index = index;
    if (m_index)
        FollowIndex();
    endResetModel();
}

int CCmnRegIndexListModel::RecordIdAtRow(int row) const
{
    return m_index ? m_index->RecordIdAt(row) : 0;
}

int CCmnRegIndexListModel::RowOfRecord(const CCmnReg* reg, int recNo) const
{
    const CCmnRegRecord* record = reg && m_index ? reg->FindRecordConst(recNo) : nullptr;
    return record ? m_index->RowOf(record->NameForIndex(), recNo) : -1;
}

int CCmnRegIndexListModel::RowOfName(const QString& name) const
{
    return m_index && !name.isEmpty() ? m_index->LowerBound(name) : -1;
}

int CCmnRegIndexListModel::rowCount(const QModelIndex& parent) const
{
    return m_index && !parent.isValid() ? m_index->Count() : 0;
}

QVariant CCmnRegIndexListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || RecordIdAtRow(index.row()) == 0)
        return {};
    return m_index->Elements()[index.row()].name;
}

void CCmnRegIndexListModel::FollowIndex()
{
    connect(m_index, &CCmnRegIndex::SignalAboutToReset, this, [this] { beginResetModel(); });
    connect(m_index, &CCmnRegIndex::SignalReset, this, [this] { endResetModel(); });
    connect(m_index, &CCmnRegIndex::SignalAboutToInsert, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(m_index, &CCmnRegIndex::SignalInserted, this, [this] { endInsertRows(); });
    connect(m_index, &CCmnRegIndex::SignalAboutToRemove, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(m_index, &CCmnRegIndex::SignalRemoved, this, [this] { endRemoveRows(); });
    connect(m_index, &CCmnRegIndex::SignalAboutToMove, this,
            [this](int row, int destination) { beginMoveRows({}, row, row, {}, destination); });
    connect(m_index, &CCmnRegIndex::SignalMoved, this, [this] { endMoveRows(); });
    connect(m_index, &CCmnRegIndex::SignalRenamed, this, [this](int row) { emit dataChanged(index(row), index(row)); });
    connect(m_index, &QObject::destroyed, this, [this] { SetIndex(nullptr); });
}
