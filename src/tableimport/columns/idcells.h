#pragma once

#include "tableimport/columns/importcols.h"

#include <QHash>
#include <QSet>

#include <optional>

/// The cells of the sires' and of the dams' column that name no row of the table, as first written, by their key: the
/// number of a whole number, else the upper case. Among them are the words for an unknown parent.
struct SBioImportStrangers
{
    QHash<QString, QString> sires;
    QHash<QString, QString> dams;
};

/// The different parents of a table but for the words for unknown, and those of them that name a row; each of the
/// others gets a placeholder animal.
struct SBioImportParentCount
{
    bool operator==(const SBioImportParentCount&) const = default;

    qsizetype all = 0;
    qsizetype ofRows = 0;
};

/// Reads the ID cells of a whole table, as its deduced columns place them, for what only the whole file shows: the
/// parent cells that name no row, and IDs of rows that are one ID but for their case or their zeros.
class CBioImportIdCells
{
public:
    explicit CBioImportIdCells(const CBioImportCols& deduced);

    void Add(const QStringList& row);

    SBioImportStrangers Strangers() const;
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

/// The number that an ID cell reads as, or nothing. A whole number may be written with a fraction of zeros, as
/// "1001.0": programs write a column of whole numbers that has a missing value so.
std::optional<qint64> BioImportWholeNumber(const QString& cell);
/// The cell without such a fraction: the ID as a column of whole numbers means it.
QString BioImportWithoutZeroFraction(const QString& cell);
