#pragma once

#include <QMultiHash>
#include <QPair>
#include <QVector>

/// A sire and a dam, as record numbers or as rows of a parent table; 0 is an unknown parent.
using CBioParents = QPair<int, int>;

/// The sire and dam of every animal by record number: all that pedigree computations need of a register.
/// Entry 0 stands for an unknown animal. The links may form loops.
class CBioPop
{
public:
    void Pop_Reset() { *this = {}; }
    /// Grows the population to hold the record number.
    void Pop_SetParents(int recNo, int sire, int dam);

    int HighestRecNo() const { return m_highestRecNo; }
    /// The record number, or 0 when it lies outside the population.
    int Known(int recNo) const { return recNo > 0 && recNo <= HighestRecNo() ? recNo : 0; }
    /// An animal or a parent outside the population counts as unknown.
    CBioParents Parents(int recNo) const
    {
        const auto [sire, dam] = Stored(Known(recNo));
        return {Known(sire), Known(dam)};
    }
    /// Those of which at least one parent is known, ascending.
    QList<int> AnimalsWithParents() const;

    /// The coefficient of inbreeding (0..1) of an offspring of the pair, who are its generation 1.
    double Pop_ComputeInbreeding(int sire, int dam, int generations) const;

    QMultiHash<int, int> ChildrenByParent() const;
    /// Each group of animals that all descend from one another, and so from themselves, by ascending record number.
    QList<QList<int>> Loops() const;

    bool operator==(const CBioPop& other) const;
    /// Changes with every change of a parent, and differs between populations that were built apart.
    quint64 Revision() const { return m_revision; }

private:
    static quint64 NextRevision();

    static constexpr int kPageSize = 1024;

    CBioParents Stored(int recNo) const { return m_pages[recNo / kPageSize].value(recNo % kPageSize); }

    /// A page is filled on first use, so that a high record number costs next to nothing.
    QVector<QVector<CBioParents>> m_pages = QVector<QVector<CBioParents>>(1);
    int m_highestRecNo = 0;
    quint64 m_revision = NextRevision();
};

/// A parent table in the order that the inbreeding computation needs: every animal after its parents.
struct CBioSubPop
{
    /// The pair's ancestry within the generation limit (negative for none), with every link between two of its
    /// members. Its last row is an offspring of the pair. The cost depends on the distinct ancestors only.
    static CBioSubPop Create(const CBioPop& population, int sire, int dam, int generations);
    /// Reorders a table whose rows stand in any order. A link that closes a loop, or names no row, counts as missing.
    static CBioSubPop FromTable(const QVector<CBioParents>& table);

    int Count() const { return int(parents.size()) - 1; }

    QVector<CBioParents> parents; ///< Row 0 holds no animal.
    QVector<int> rows;            ///< For each row of the original table, its row here.
};
