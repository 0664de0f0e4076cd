#pragma once

#include "tableimport/columns/celllinks.h"
#include "tableimport/columns/celltypes.h"
#include "tableimport/columns/dateformat.h"
#include "tableimport/columns/footerrows.h"
#include "tableimport/columns/idcells.h"
#include "tableimport/columns/importcols.h"
#include "tableimport/columns/lateparents.h"
#include "tableimport/columns/namedparents.h"
#include "tableimport/columns/parentsidcolumn.h"
#include "tableimport/columns/sexcodes.h"

#include <QSet>

#include <optional>

/// Where the header words name the ID, name and parents' columns: the cells that tell whether the parents are given
/// by name rather than by ID.
struct SBioImportHeaderNames
{
    /// Nothing unless the header names all four columns, and no separate columns of the parents' names. The parents'
    /// columns may be headed as their names, such as "Sire Name", where no column holds their IDs.
    static std::optional<SBioImportHeaderNames> Of(const CBioImportCols& deduced, const QStringList& headers);
    void Add(const QStringList& row);

    qsizetype idPosition = -1;
    qsizetype namePosition = -1;
    QList<qsizetype> parentPositions;
    // In upper case.
    QSet<QString> ids;
    QSet<QString> names;
    QSet<QString> parents;
    QSet<QString> writtenNames; ///< In their own case.
};

/// What one pass over the whole of a table gathers, for every choice that automatic makes from it. The columns
/// deduced from the start of the table say where the cells stand. Each choice is a function of this in
/// "tableimport/columns/decisions.h".
struct SBioImportTableFacts
{
    /// The headers are those from which the columns were deduced.
    SBioImportTableFacts(const CBioImportCols& deduced, const QStringList& headers);

    /// A row of empty cells, as spreadsheets write them, holds no animal, and the import drops it as such; nor do
    /// lines of totals after the animals, which are held back until a row shows that they were none.
    void Add(const QStringList& row);

    CBioImportCols deduced;
    QStringList headers;
    qint64 rows = 0; ///< Not counting those of empty cells.
    qsizetype idPosition = -1;
    bool idsAreRowNumbers = true; ///< The numbers that the animals receive in any case.
    CBioImportCellTypes types;
    CBioImportIdCells idCells;
    CBioImportParentsIdColumn parentsIdColumn;
    CBioImportSexCodes sexCodes;
    CBioImportDateCells dates;
    std::optional<SBioImportHeaderNames> headerNames;
    /// For columns deduced from the cells, which no header words named.
    std::optional<CBioImportNamedParents> namedParents;
    std::optional<CBioImportLateParents> lateParents;
    CBioImportFooterRows footer;
    /// Where the header words leave the parents' columns open, whatever else they name.
    CBioImportCellLinks cellLinks;
};
