#pragma once
// What the deduction from the headings reads of the sample's cells under them.

#include <QList>
#include <QSet>
#include <QStringList>

// What the deduction from headings reads of the cells under them, in the sample's rows.

/// Every row has a cell there, and each its own, as the animals' names are, unlike those of their owners or breeders.
bool BioImportDifferInEveryRow(const QList<QStringList>& rows, qsizetype position);

/// The columns whose headings name a parent, and their cells: the IDs are in the column that those cells name.
struct SBioImportParentsCells
{
    QList<qsizetype> columns;
    QSet<QString> cells; ///< Trimmed and in upper case.
};
SBioImportParentsCells BioImportParentsCells(const QStringList& headers, const QList<QStringList>& rows);

/// Some cell of the column is one of the parents' cells, which are in upper case.
bool BioImportNamedByParents(const QList<QStringList>& rows, qsizetype position, const QSet<QString>& parents);
