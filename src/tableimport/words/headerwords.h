#pragma once
// The tests of a heading, each asked of its classification by the vocabulary.

#include <QStringList>

#include <functional>
#include <utility>

class CBioImportCols;
enum class EBioImportColKind;
enum class EBioTerm;

// The tests of a heading, each asked of its classification by the vocabulary (vocabulary.h).

/// The word, in upper case, is one of either parent's words, or the same with a final S.
bool BioImportIsParentWord(QStringView word);

// What the header of a column may stand for. Each takes it trimmed and in upper case. A bare "SIRE" or "DAM" passes
// both the ID test and the name test.

bool BioImportHeaderIsAnimalId(const QString& header);
bool BioImportHeaderIsAnimalName(const QString& header);
/// Holds, as a whole word, an ID word of registries and herd programs or of the ID test, and neither a parent's word
/// nor NAME: "Tag No", "Lamb Tag", "Visual ID", "Reg No", "Microchip". Where no heading passes the ID test itself, such
/// a heading may head the IDs.
bool BioImportHeaderHoldsAnIdWord(const QString& header);
/// "Registered Name" and the like: where another heading holds NAME too, as "Call Name" does, this one names the
/// animals.
bool BioImportHeaderIsRegisteredName(const QString& header);
/// As the file writes it: the heading names the animals' IDs or names, or a parent's (not a grandparent's).
bool BioImportHeadingIsPartOfAPedigree(const QString& header);
/// Holds the sire's word ("Sire Reg", "Sire's Dam"), or the dam's.
bool BioImportHeaderHoldsSireWord(const QString& header);
bool BioImportHeaderHoldsDamWord(const QString& header);
/// Holds both parents' words, in either order ("sire_dam_id", "Sire's Dam", "Dam Sire"): it names a grandparent, and is
/// the column of neither parent.
bool BioImportHeadingNamesAGrandparent(const QString& header);
/// Holds the word NAME and neither a parent's word nor a person's, as "Registered Name" does and "Owner Name" does not.
bool BioImportHeaderHoldsName(const QString& header);
bool BioImportHeaderIsSireId(const QString& header);
bool BioImportHeaderIsSireName(const QString& header);
bool BioImportHeaderIsDamId(const QString& header);
bool BioImportHeaderIsDamName(const QString& header);
bool BioImportHeaderIsSex(const QString& header);
/// Besides the words of the ID test, a parent's word beside an ID word of registries and herd programs, as whole
/// words: "Sire Tag", "Dam EID". The deduction takes such a heading where no heading passes the parent's own tests.
bool BioImportHeaderIsSireByRegistryWords(const QString& header);
bool BioImportHeaderIsDamByRegistryWords(const QString& header);
/// The heading passes one of the parent's tests, by the registries' words too.
bool BioImportHeaderNamesTheSire(const QString& header);
bool BioImportHeaderNamesTheDam(const QString& header);
/// Whether the registries' words head the sires' and the dams' IDs: where no heading passes that parent's own tests,
/// and none is a parent's name such as "Sire Name", beside which the cells find the parents' IDs.
std::pair<bool, bool> BioImportParentsByRegistryWords(const QStringList& headers);
/// The heading at that position is taken for a parent's, by the tests as the deduction takes them; no grandparent's.
bool BioImportHeadingNamesAParent(const QStringList& headers, qsizetype position);
/// The positions of the headings that BioImportHeadingNamesAParent takes, in one pass.
QList<qsizetype> BioImportHeadingsThatNameAParent(const QStringList& headers);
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
/// The heading of the animals' names: the first that is a name word itself, or else the first registered name, or else
/// the first that holds NAME and no parent's word and whose column `holdsNames`; -1 for none.
qsizetype BioImportNameHeading(const QStringList& headers, const CBioImportHoldsNames& holdsNames);
/// The heading of the IDs, of the deduction from headings: the first that passes the ID test; or else, of those that
/// hold an ID word, one whose cells in the rows differ in every row, and of several the first that the parents' cells
/// name; or else, where the names do not stand in for the IDs, the first column whose cells differ in every row and
/// are named by the parents' cells; -1 for none.
qsizetype BioImportIdHeading(const QStringList& headers, const QList<QStringList>& rows, bool namesStandIn);
/// Where the columns were deduced: the one taken for the IDs or the names. It reads the columns, which must outlive it.
CBioImportHoldsNames BioImportNamesColumnOf(const CBioImportCols& deduced);
/// One of the headers passes the ID test or names the animals' names.
bool BioImportHeadersNameTheAnimals(const QStringList& headers, const CBioImportHoldsNames& holdsNames);
/// The headings that name the sires, by their IDs or names, and those that name the dams, as the deduction takes them:
/// also the single letters S and D, but no heading of a grandparent.
struct SBioImportParentHeadings
{
    QList<qsizetype> sires;
    QList<qsizetype> dams;
    /// Some heading names the sires and another the dams. Where they do, the cells do not decide the parents' columns,
    /// and the line that holds them is the header line, whatever stands above it.
    bool FindTheParents() const;
};
SBioImportParentHeadings BioImportParentHeadings(const QStringList& headings);
bool BioImportHeadingsFindTheParents(const QStringList& headings);
/// The line of a table is its header line by its words: a cell that heads the IDs or the names (by the ID, ID word or
/// name tests) and another that holds a parent's word as a whole word, or is S or D; each a cell of letters without a
/// digit, and none naming a grandparent. A dog named "Desiree Noble of Amsterdam" passes neither.
bool BioImportLineHoldsHeadings(const QStringList& record);
