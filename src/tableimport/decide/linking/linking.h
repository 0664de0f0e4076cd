#pragma once
// How the parent cells name the animals, and the strategy that chose it.

#include "tableimport/decide/deduction/cellrefusal.h"
#include "tableimport/decide/survey/surveyfacts.h"

#include <optional>

/// How the parent cells name the animals.
enum class EBioImportLinking {
    AsDeduced,       ///< By the deduced ID column.
    ByNameColumn,    ///< By the column that the header names the animals' names.
    ByProvenColumns, ///< Without header words: by a column of names, which the sires' and dams' columns name.
    ByLateColumns,   ///< Without header words: by the IDs, in two columns that name parents only further on.
    ByParentsColumn, ///< By another column than the deduced IDs, which is to be read anew as the ID column.
    ByCells,         ///< Where the header words leave the parents open: by the columns that the cells prove.
    Undecided,       ///< Likewise, but the cells prove no parents' columns, and none are taken.
};

/// The strategy that chose how a table is linked. Each proposes a linking from what it reads of the facts, or none.
enum class EBioImportLinkingRule {
    ParentIdsBesideNames, ///< The header gives the parents both by IDs and by names: by the IDs.
    NameColumn,           ///< The header names the names, and the parents name rows by them, not by the IDs.
    Cells,                ///< The columns that the cells prove, where the header words leave the parents open.
    ProvenColumns,        ///< Without header words: a column of names that the sires' and dams' columns name.
    LateColumns,          ///< Without header words: two columns that name parents only further on.
    ParentsColumn,        ///< The parents name rows of another column than the deduced IDs.
    Deduced,              ///< As deduced, where no other strategy holds.
};

/// What the strategy that chose the linking read: the columns, and what it counted of them. A position is -1 where
/// the strategy read no such column.
struct SBioImportLinkingEvidence
{
    bool operator==(const SBioImportLinkingEvidence&) const = default;

    qsizetype ids = -1;       ///< The column whose rows the parents name.
    qsizetype formerIds = -1; ///< The deduced ID column, where another one links the animals.
    qsizetype sires = -1;
    qsizetype dams = -1;
    /// Where the parents are given by their names beside their IDs: the columns of the names.
    qsizetype sireNames = -1;
    qsizetype damNames = -1;
    /// The parents that it counted, as the deduced IDs name them; nothing where it counted none.
    std::optional<SBioImportParentCount> parents;
};

struct SBioImportLinking
{
    bool operator==(const SBioImportLinking&) const = default;

    EBioImportLinking how = EBioImportLinking::AsDeduced;
    CBioImportNamedParents::SLinks proven; ///< For ByProvenColumns.
    qsizetype parentsIdPosition = -1;      ///< For ByParentsColumn.
    /// For ByCells; and for AsDeduced, where the cells prove the deduced columns and a column of sexes beside them,
    /// which the deduction found no sexes in.
    CBioImportCellLinks::SLinks cells;
    /// For ByParentsColumn, where the parents' IDs stand beside their names: the columns of those IDs, which link in
    /// place of the names; else -1.
    qsizetype sireIdPosition = -1;
    qsizetype damIdPosition = -1;
    SBioImportCellRefusal why; ///< For Undecided: why the cells prove no parents' columns.
    /// The sires' and the dams' columns, as the table is linked, are those that the cells took by their order alone,
    /// as nothing told them apart.
    bool parentsByPlace = false;
    /// Or those that the cells took by the sex word of one of them alone, against their order.
    bool parentsByOneSex = false;
    EBioImportLinkingRule rule = EBioImportLinkingRule::Deduced;
    SBioImportLinkingEvidence evidence;
};

/// How the table is linked: the linking of the first strategy that holds, in the order of their ranks, which differ
/// by whether the table has a header line. The costly cells' decision is made only where its strategy is tried.
SBioImportLinking BioImportLinking(const SBioImportTableFacts& facts);
