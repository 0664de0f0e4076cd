#pragma once

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

/// The IDs of a table's rows and parents that are whole numbers, as most are. They are gathered by appending and
/// sorted once they are asked about, which a table of a million rows reaches far sooner than a hash of them; a cell
/// keeps its text only where it is written otherwise than as the number.
class CBioImportNumberIds
{
public:
    /// Where a parent stands: as a sire, as a dam, and so in rows that have the header's number of cells.
    enum ESide : quint8 { Sire = 1, Dam = 2, SireInWholeRow = 4, DamInWholeRow = 8 };

    struct SParent
    {
        qint64 number = 0;
        QString written; ///< As first written.
        quint8 sides = 0;
        bool namesRow = false;
    };

    void AddRow(qint64 number, const QString& written);
    void AddParent(qint64 number, const QString& written, quint8 sides);
    /// The IDs of the rows of another, read from the same rows, in place of these.
    void TakeRowsOf(const CBioImportNumberIds& other);

    bool IsRow(qint64 number) const;
    /// Nothing where no parent cell is that number.
    std::optional<SParent> Parent(qint64 number) const;
    /// Hands each different parent to the visitor until it returns false; false when it did.
    bool ForEachParent(const std::function<bool(const SParent&)>& visit) const;
    /// Two IDs of rows, as first written, that are the same number, such as 7 and 007, or else empty.
    QStringList Twins() const;

private:
    struct SCell
    {
        qint64 number = 0;
        qint64 order = 0; ///< Of the cell among those of its kind, which keys its text.
        quint8 sides = 0;
        bool namesRow = false;
    };

    /// Sorts the cells by number and keeps the first of each number, with the sides of them all.
    void Sort() const;
    SParent ParentOf(const SCell& cell) const;
    static QString Written(const QHash<qint64, QString>& texts, const SCell& cell);

    mutable QList<SCell> m_rows;
    mutable QList<SCell> m_parents;
    mutable bool m_sorted = true;
    mutable std::optional<std::pair<qint64, QStringList>> m_twins; ///< The first, by the order of its second cell.
    QHash<qint64, QString> m_rowTexts;    ///< By order; only those written otherwise than as the number.
    QHash<qint64, QString> m_parentTexts; ///< Likewise.
    qint64 m_rowCount = 0;
    qint64 m_parentCount = 0;
};
