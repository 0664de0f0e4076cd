#pragma once

#include <QStringList>

#include <functional>

class CBioImportCols;

// What the header of a column may stand for. Each takes it trimmed and in upper case. A bare "SIRE" or "DAM" passes
// both the ID test and the name test.

bool BioImportHeaderIsAnimalId(const QString& header);
bool BioImportHeaderIsAnimalName(const QString& header);
/// Holds the sire's word ("Sire Reg", "Sire's Dam"), or the dam's.
bool BioImportHeaderHoldsSireWord(const QString& header);
bool BioImportHeaderHoldsDamWord(const QString& header);
/// Holds both parents' words, in either order ("sire_dam_id", "Sire's Dam", "Dam Sire"): it names a grandparent, and is
/// the column of neither parent.
bool BioImportHeadingNamesAGrandparent(const QString& header);
/// Holds the word NAME and no parent's word, as "Registered Name" does.
bool BioImportHeaderHoldsName(const QString& header);
bool BioImportHeaderIsSireId(const QString& header);
bool BioImportHeaderIsSireName(const QString& header);
bool BioImportHeaderIsDamId(const QString& header);
bool BioImportHeaderIsDamName(const QString& header);
bool BioImportHeaderIsSex(const QString& header);
bool BioImportHeaderIsBirthDate(const QString& header);
bool BioImportHeaderIsDeathDate(const QString& header);
bool BioImportHeaderIsIgnore(const QString& header);
bool BioImportHeaderIsTitle(const QString& header);
bool BioImportHeaderIsNameSuffix(const QString& header);
/// The figure that the program works out itself, as its export heads it.
bool BioImportHeaderIsInbreeding(const QString& header);

/// Some header, as the file writes it, passes the test.
bool BioImportAnyHeaderIs(const QStringList& headers, bool (*test)(const QString&));
/// Whether the column at a position holds the animals' names, by its cells.
using CBioImportHoldsNames = std::function<bool(qsizetype)>;
/// The heading of the animals' names: the first that is a name word itself, or else, where none is, the first that
/// holds NAME and no parent's word and whose column `holdsNames`; -1 for none.
qsizetype BioImportNameHeading(const QStringList& headers, const CBioImportHoldsNames& holdsNames);
/// Where the columns were deduced: the one taken for the IDs or the names. It reads the columns, which must outlive it.
CBioImportHoldsNames BioImportNamesColumnOf(const CBioImportCols& deduced);
/// The columns are deduced from the headers when one of them names the animals' IDs or names, else from the cells.
bool BioImportHeadersNameTheColumns(const QStringList& headers, const CBioImportHoldsNames& holdsNames);
/// Some heading names the sires, by their IDs or names, and another the dams, as the deduction takes them: also the
/// single letters S and D, but no heading of a grandparent. Where they do, the cells do not decide the parents'
/// columns, and the line that holds them is the header line, whatever stands above it.
bool BioImportHeadingsFindTheParents(const QStringList& headings);
