#pragma once
// Whether the headings of a table name its columns and find its parents.

#include "tableimport/words/headerwords.h"

#include <QList>

/// Why the headings of a table name its columns, or do not. The first that applies decides, in this order.
enum class EBioImportHeadingsRule : quint8 {
    IdHeading,       ///< A heading passes the ID test.
    NameHeading,     ///< A heading names the animals' names (BioImportNameHeading).
    PedigreeHeading, ///< A heading of more than a letter names a parent's column (BioImportHeadingIsPartOfAPedigree).
    None,            ///< No heading names a column, and the cells decide them.
};

/// What the headings of a table say of its columns: whether they name them, so that the columns are deduced from the
/// headings rather than from the cells, and whether they find the sire and the dam, so that the cells do not decide the
/// parents' columns; each with the headings that said so, by their positions.
struct SBioImportHeadingsDecision
{
    bool nameTheColumns = false;
    EBioImportHeadingsRule rule = EBioImportHeadingsRule::None;
    qsizetype heading = -1; ///< The heading that the rule took; -1 for none.
    bool findTheParents = false;
    QList<qsizetype> sireHeadings; ///< Those that name the sires, as the deduction reads them.
    QList<qsizetype> damHeadings;
    bool operator==(const SBioImportHeadingsDecision&) const = default;
};

/// Decides what the headers say. Whether a column holds names is for `holdsNames` to tell: the deduction asks the
/// cells, the pass over the whole table the columns deduced (BioImportNamesColumnOf), so that the two may differ
/// where a heading holds NAME and only one of them takes its column for the names.
SBioImportHeadingsDecision BioImportDecideHeadings(const QStringList& headers, const CBioImportHoldsNames& holdsNames);
