#pragma once

#include "tableimport/columns/importcols.h"

#include <QHash>
#include <QSet>

#include <optional>

/// Reads the ID cells of a whole table, as its deduced columns place them, for what only the whole file shows: the
/// words that stand for an unknown parent, and IDs of rows that are one ID but for their case or their zeros.
class CBioImportIdCells
{
public:
    explicit CBioImportIdCells(const CBioImportCols& deduced);

    void Add(const QStringList& row);

    /// The parent cells, as first written, that name no row and stand both as a sire and as a dam, and 0 wherever no
    /// row has the ID 0. Sorted.
    QStringList WordsForUnknown() const;
    /// The cell names a row: it is the ID of one, without its case, or the same number.
    bool NamesRow(const QString& cell) const;
    /// Every ID cell is a whole number, but for the words.
    bool AreIntegersBesides(const QStringList& words) const;
    /// Two IDs of rows, as written, that are one but for their case, or else empty.
    QStringList CaseTwins() const { return m_caseTwins; }
    /// Two IDs of rows, as written, that are the same number, such as 7 and 007, or else empty.
    QStringList NumberTwins() const { return m_numberTwins; }

private:
    struct SParent
    {
        QString written;
        bool sire = false;
        bool dam = false;
    };

    void AddRowId(const QString& id);
    void AddParent(const QString& cell, bool isSire);

    qsizetype m_idPosition = -1;
    qsizetype m_sirePosition = -1;
    qsizetype m_damPosition = -1;
    QHash<QString, QString> m_rowIds;    ///< As written, by their upper case; of those that are no number only.
    QHash<qint64, QString> m_rowNumbers; ///< As written, by the number that they read as.
    QHash<QString, SParent> m_parents;   ///< By their upper case; of those that are not whole numbers only.
    QHash<qint64, SParent> m_numberParents;
    QSet<QString> m_nonIntegers; ///< In upper case; only a few are kept.
    bool m_manyNonIntegers = false;
    QStringList m_caseTwins;
    QStringList m_numberTwins;
};

/// The texts that stand in two of the columns or more.
QSet<QString> BioImportTextsOfTwoColumns(const QList<QSet<QString>>& columns);

/// The number that an ID cell reads as, or nothing.
std::optional<qint64> BioImportWholeNumber(const QString& cell);
