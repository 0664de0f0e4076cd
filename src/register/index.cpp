#include "register/index.h"

#include "foundation/text/folding.h"

namespace {
bool g_foldAccents = true;
}

void CmnRegSetFoldAccentsInIndexes(bool fold)
{
    g_foldAccents = fold;
}

bool CmnRegFoldsAccentsInIndexes()
{
    return g_foldAccents;
}

CCmnRegIndexElt CCmnRegIndexElt::FromName(const QString& name, int recNo, bool foldAccents)
{
    ECmnIndexTextFlags flags = ECmnIndexTextFlag::ReduceSpaces;
    return {CmnNormaliseIndexText(name, flags.setFlag(ECmnIndexTextFlag::FoldAccents, foldAccents)), name, recNo};
}

int CCmnRegIndex::RowOf(const QString& name, int recNo) const
{
    const int row = Position(MakeElement(name, recNo));
    return recNo > 0 && RecordIdAt(row) == recNo ? row : -1;
}

int CCmnRegIndex::LowerBound(const QString& name) const
{
    return Position(MakeElement(name, 0));
}

QList<int> CCmnRegIndex::RecordsNamed(const QString& name) const
{
    const CCmnRegIndexElt first = MakeElement(name, 0);
    QList<int> recNos;
    for (int row = Position(first); row < Count() && m_elements[row].key == first.key; ++row)
        recNos.append(m_elements[row].recNo);
    return recNos;
}

CCmnRegIndexElt CCmnRegIndex::MakeElement(const QString& name, int recNo) const
{
    return CCmnRegIndexElt::FromName(name, recNo, m_foldAccents);
}

void CCmnRegIndex::Assign(QList<CCmnRegIndexElt> elements)
{
    emit SignalAboutToReset();
    m_elements = std::move(elements);
    emit SignalReset();
}

void CCmnRegIndex::Update(int recNo, const std::optional<QString>& oldName, const std::optional<QString>& newName)
{
    if (oldName == newName)
        return;
    const int row = oldName ? RowOf(*oldName, recNo) : -1;
    if (row >= 0 && newName)
        Rename(row, MakeElement(*newName, recNo));
    else if (row >= 0)
        Remove(row);
    else if (newName)
        Insert(MakeElement(*newName, recNo));
}

int CCmnRegIndex::Position(const CCmnRegIndexElt& element) const
{
    return int(std::lower_bound(m_elements.cbegin(), m_elements.cend(), element) - m_elements.cbegin());
}

void CCmnRegIndex::Insert(const CCmnRegIndexElt& element)
{
    const int row = Position(element);
    emit SignalAboutToInsert(row);
    m_elements.insert(row, element);
    emit SignalInserted();
}

void CCmnRegIndex::Remove(int row)
{
    emit SignalAboutToRemove(row);
    m_elements.removeAt(row);
    emit SignalRemoved();
}

/// A move rather than a removal and an insertion, so that the record stays selected in the lists.
void CCmnRegIndex::Rename(int row, const CCmnRegIndexElt& element)
{
    const int destination = Position(element);
    const int newRow = destination > row ? destination - 1 : destination;
    if (newRow != row) {
        emit SignalAboutToMove(row, destination);
        m_elements.removeAt(row);
        m_elements.insert(newRow, element);
        emit SignalMoved();
    } else {
        m_elements[row] = element;
    }
    emit SignalRenamed(newRow);
}
