#pragma once
// A column's texts with their rows, gathered compactly for the survey of a large table.

#include "tableimport/decide/survey/idcells.h"

#include <QList>
#include <QString>
#include <QStringList>

/// The texts of a column of a table, each with the row that holds it, gathered by appending and sorted in as they
/// come, once as many have come as were kept, and once they are asked about: a table of a million rows reaches that
/// far sooner than a hash of them, and lets them go at once. The texts stand in one block; each different one is kept
/// once, with the first row that holds it and its number of cells.
class CBioImportTextKeys
{
public:
    struct SKey
    {
        /// Orders the keys; texts of the same hash are told apart by their own order.
        quint32 hash = 0;
        qint32 row = 0; ///< The first that holds it.
        qint32 cells = 1;
        quint32 length = 0;
        qsizetype offset = 0; ///< Of the text in the block.
    };

    /// The rows come in their order.
    void Add(QStringView text, qint32 row);
    bool IsEmpty() const { return m_keys.isEmpty(); }
    /// The different texts, in the order of their hashes. The first question after more texts sorts those in.
    const QList<SKey>& Keys() const;
    qsizetype Size() const { return Keys().size(); }
    QStringView Text(const SKey& key) const { return QStringView(m_texts).sliced(key.offset, key.length); }
    /// Nothing where no cell is that text.
    const SKey* Find(QStringView text) const;
    bool Contains(QStringView text) const { return Find(text) != nullptr; }
    /// Hands each different text to the visitor with the same text among the others, or nothing, in one walk over both,
    /// until the visitor returns false; false when it did.
    template<typename TVisit>
    bool ForEachMatch(const CBioImportTextKeys& others, TVisit visit) const;

private:
    /// Sorts the texts added since the last question in among the others.
    void Sort() const;
    /// Sorts them in, and keeps each different text once in the block.
    void Compact();
    /// Sorts those texts among themselves, keeping each once.
    void SortAdded() const;
    int Compare(const SKey& key, const CBioImportTextKeys& others, const SKey& other) const;

    mutable QList<SKey> m_keys;
    mutable qsizetype m_sorted = 0; ///< The keys before this are sorted and different.
    QString m_texts;
};

/// The sires' and the dams' texts, either of which may be missing, that name no row, each its own key and value.
SBioImportStrangers BioImportStrangers(const CBioImportTextKeys* sires, const CBioImportTextKeys* dams,
                                       const CBioImportTextKeys& rows);
/// The different parents in the sires' and the dams' texts, either of which may be missing, but for the words, which
/// are written as the texts are, and those of them that name a row.
SBioImportParentCount BioImportParentCount(const CBioImportTextKeys* sires, const CBioImportTextKeys* dams,
                                           const CBioImportTextKeys& rows, const QStringList& words);

template<typename TVisit>
bool CBioImportTextKeys::ForEachMatch(const CBioImportTextKeys& others, TVisit visit) const
{
    const QList<SKey>& mine = Keys();
    const QList<SKey>& theirs = others.Keys();
    qsizetype j = 0;
    for (const SKey& key : mine) {
        int order = 1;
        while (j < theirs.size() && (order = others.Compare(theirs[j], *this, key)) < 0)
            ++j;
        if (!visit(key, j < theirs.size() && order == 0 ? &theirs[j] : nullptr))
            return false;
    }
    return true;
}
