#pragma once
// What a table's pedigree says against the table itself, counted before and after the import.

#include "breeding/sex.h"
#include "tableimport/decide/survey/surveyfacts.h"

#include <optional>

// What the pedigree that a table's columns make says against the table itself: parents whose own rows are of the other
// sex, animals that are sire in one row and dam in another, and one parent without a row that would father a herd.
// The Columns page counts them before the import and asks where they are too many to be slips of the pen; the import
// counts them anew from the animals it made, with the same rules and words.

/// One different parent of the table, as the Columns page or the import sees it.
struct SBioImportParentUse
{
    bool hasRow = false;
    std::optional<EBioSex> sexOfRow; ///< Where its own row has a sex word.
    qint64 cellsAsSire = 0;          ///< The rows that name it so.
    qint64 cellsAsDam = 0;
    qint64 rowsAsBoth = 0;   ///< Of those, the rows that name it as both their sire and their dam.
    int firstLineAsSire = 0; ///< 0 where the lines are not known.
    int firstLineAsDam = 0;
    QString written; ///< As the file writes it, or in upper case.
    size_t key = 0;  ///< Where the Columns page weighs it, as BioImportLinkKey gives it.
};

/// The contradictions, each with the first line that shows it (0 where the lines are not known).
struct SBioImportContradictions
{
    bool operator==(const SBioImportContradictions&) const = default;

    struct SCount
    {
        bool operator==(const SCount&) const = default;

        qsizetype count = 0;
        qsizetype of = 0;
        int firstLine = 0;
    };
    /// Of the sires that have rows of their own, those whose rows are female; and the reverse.
    SCount femaleSires;
    SCount maleDams;
    /// Of the different sires, those that stand as dams too.
    SCount siresAlsoDams;
    /// Of the rows, those that name their own animal as its sire or as its dam, whose link is not made.
    SCount ownParents;
    /// The parent without a row of its own that the most rows name, and the rows of the table.
    SBioImportParentUse herdParent;
    qint64 rows = 0;
};

/// Counts the contradictions one different parent at a time.
class CBioImportContradictionCount
{
public:
    void Add(const SBioImportParentUse& parent);
    /// A row that names its own animal as its sire or its dam.
    void AddOwnParent(int line);
    SBioImportContradictions Result(qint64 rows) const;

private:
    SBioImportContradictions m_counts;
};

/// The contradictions of the pedigree that the columns, as the page shows them, make of the whole table.
SBioImportContradictions BioImportContradictions(const SBioImportTableFacts& facts, const CBioImportCols& cols);

/// Another column than the IDs by which the columns link the parents, which some of the parents that name no row name;
/// nothing where there is none, or where the cells decide the columns.
std::optional<SBioImportOtherParentsColumn> BioImportOtherColumnOfParents(const SBioImportTableFacts& facts,
                                                                          const CBioImportCols& cols);

/// Where the IDs are whole numbers, which take 0 for no animal: the row whose ID is 0, and the rows that name 0 as a
/// parent, which would lose that parent. The lines are 0 where they are not known.
struct SBioImportAnimalZero
{
    bool operator==(const SBioImportAnimalZero&) const = default;

    int line = 0;
    qint64 rowsNamingIt = 0;
    int firstLineNamingIt = 0;
};
/// The row, whose ID is 0, holds an animal rather than a database's stand-in for an unknown parent: a cell besides
/// its ID says something, and its name, where the columns have names, is no word for an unknown parent.
bool BioImportZeroRowIsAnAnimal(const QStringList& row, const CBioImportCols& cols);
/// Where the columns take 0 for no animal, and the table's row of 0 is an animal, which the import would drop.
std::optional<SBioImportAnimalZero> BioImportAnimalZero(const SBioImportTableFacts& facts, const CBioImportCols& cols);

/// The rows that name the parent, each once.
qint64 BioImportOffspring(const SBioImportParentUse& parent);
/// The earlier of two lines, where either is known (0 where not).
int BioImportEarlierLine(int a, int b);

/// Which contradictions are too many to be slips of the pen: more than one in ten parents of the other sex, or named
/// on both sides, and at least five; and one parent without a row of its own that a herd's rows name.
struct SBioImportTooManyContradictions
{
    bool femaleSires = false;
    bool maleDams = false;
    bool siresAlsoDams = false;
    bool ownParents = false;
    bool herdParent = false;
};
SBioImportTooManyContradictions BioImportTooMany(const SBioImportContradictions& contradictions);
