#pragma once
// The import's rows taken and their parents linked as the Columns page's record of them says, where it fits them.

#include "tableimport/decide/linking/linkedrows.h"

#include <unordered_set>

/// The rows' part of the Columns page's record, as the import is handed it.
struct SBioImportRowsRecord
{
    /// Made for the rows and the columns imported; null where the page made none for them.
    const SBioImportRowsLinked* linked = nullptr;
    /// The columns imported end with so many that the record does not count: the empty cells after the separators
    /// that end every line.
    qsizetype trailingEmptyCells = 0;
};

/// Whether the record fits the rows as the import read them by the linker, with the comment lines read as rows among
/// them: it was made of rows of the same digest, the rows are in the order of their lines, each line that the record
/// names is a row read, of the kind that it says (a comment line, a row without an ID, a repeated ID as the row writes
/// it, a litter's row that gives none of its cells, a parent cell read as the ID and the name that it is resolved
/// from), and the rows taken are as many as it says.
bool BioImportRecordFitsRows(const SBioImportRowsLinked& record, const CBioImportRows& rows,
                             const std::unordered_set<int>& commentRows, const SBioImportSkippedLines& skipped,
                             const CBioImportIds& ids, const CBioImportParentLinker& linker);

/// Takes the rows and sets their parent cells as the record says, which fits them; the IDs that it resolves cells to
/// are given keys in `ids`.
void BioImportApplyRowsRecord(const SBioImportRowsLinked& record, CBioImportRows& rows,
                              const std::unordered_set<int>& commentRows, const SBioImportSkippedLines& skipped,
                              const CBioImportCols& cols, CBioImportIds& ids);
