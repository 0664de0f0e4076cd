#pragma once

#include <QList>
#include <QObject>

#include <optional>

/// Whether indexes created from now on treat accented letters as their base letters.
void CmnRegSetFoldAccentsInIndexes(bool fold);
bool CmnRegFoldsAccentsInIndexes();

struct CCmnRegIndexElt
{
    static CCmnRegIndexElt FromName(const QString& name, int recNo, bool foldAccents = CmnRegFoldsAccentsInIndexes());

    bool operator==(const CCmnRegIndexElt&) const = default;
    bool operator<(const CCmnRegIndexElt& other) const
    {
        const int order = key.compare(other.key);
        return order != 0 ? order < 0 : recNo < other.recNo;
    }

    QString key; ///< The name without its case, its extra blanks and perhaps its accents.
    QString name;
    int recNo = 0;
};

Q_DECLARE_TYPEINFO(CCmnRegIndexElt, Q_RELOCATABLE_TYPE);

/// Records in the order of their names. Each change is announced by a pair of signals, for the list models.
class CCmnRegIndex : public QObject
{
    Q_OBJECT

public:
    const QList<CCmnRegIndexElt>& Elements() const { return m_elements; }
    int Count() const { return int(m_elements.size()); }
    /// 0 outside the index.
    int RecordIdAt(int row) const { return row >= 0 && row < Count() ? m_elements[row].recNo : 0; }
    /// -1 when the index does not list the record under that name.
    int RowOf(const QString& name, int recNo) const;
    /// The first row whose name does not sort before this one; Count() when there is none.
    int LowerBound(const QString& name) const;
    /// The records whose names differ from this one at most in what keys ignore.
    QList<int> RecordsNamed(const QString& name) const;

    CCmnRegIndexElt MakeElement(const QString& name, int recNo) const;
    /// The elements must be sorted.
    void Assign(QList<CCmnRegIndexElt> elements);
    /// Adds, renames or removes a record; no name means that the index does not list it.
    void Update(int recNo, const std::optional<QString>& oldName, const std::optional<QString>& newName);

signals:
    void SignalAboutToReset();
    void SignalReset();
    void SignalAboutToInsert(int row);
    void SignalInserted();
    void SignalAboutToRemove(int row);
    void SignalRemoved();
    /// The element moves to before the one that is now at `destination`.
    void SignalAboutToMove(int row, int destination);
    void SignalMoved();
    void SignalRenamed(int row);

private:
    int Position(const CCmnRegIndexElt& element) const;
    void Insert(const CCmnRegIndexElt& element);
    void Remove(int row);
    void Rename(int row, const CCmnRegIndexElt& element);

    const bool m_foldAccents = CmnRegFoldsAccentsInIndexes();
    QList<CCmnRegIndexElt> m_elements;
};
