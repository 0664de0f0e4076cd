#pragma once
// The record of what automatic decided of a whole table, which the Columns page shows.

#include "tableimport/decide/deduction/columnrules.h"
#include "tableimport/decide/deduction/headingsnottaken.h"
#include "tableimport/decide/linking/parentlinks.h"
#include "tableimport/decide/record/fieldlooks.h"
#include "tableimport/decide/record/sexticks.h"
#include "tableimport/decide/survey/cutnumbers.h"
#include "tableimport/decide/survey/surveychoices.h"
#include "tableimport/lines/footerrows.h"
#include "tableimport/lines/headerline.h"
#include "tableimport/lines/memorybound.h"
#include "tableimport/lines/skippedlines.h"
#include "tableimport/lines/tablerecords.h"
#include "tableimport/tell/contradictions.h"
#include "tableimport/tell/surveyevidence.h"

#include <functional>
#include <optional>

class QWidget;

/// Is handed each data row of a table with the number of its first line, or 0 where that is not known.
using CBioImportRowVisitor = std::function<void(const QStringList&, int line)>;

/// The whole table, as the wizard's earlier pages read it.
struct SBioImportTable
{
    /// Hands each data row to the visitor, showing the progress over the window; false when that was cancelled.
    std::function<bool(const CBioImportRowVisitor&, QWidget* window)> rows;
    /// What the rows depend on, such as the encoding and the format chosen.
    std::function<QString()> key;
    /// The format chosen reads the rows as a database's dump, spelt as CBioImportTableRecords spells them.
    std::function<bool()> isDump;
    /// Whether the table has a header line under the format chosen, where it stands, the title lines above it and
    /// the line of groups among them; no header where unset.
    std::function<SBioImportHeaderDecision()> header;
    /// The labels that blocks of the rows add to the header line's, as the last reading of the rows found them.
    std::function<QStringList()> labelsOfBlocks;
    /// What the last reading of the rows found beside them, with the comments' cells as the rows hold theirs.
    std::function<SBioImportLinesAside()> linesAside;
    /// A reading of the rows as they stand now, with its own copy of all that it reads, which another thread may run
    /// while the wizard goes on; none where it cannot be made so.
    std::function<FBioImportReadRows()> rowsApart;
};

/// Where the columns lack the IDs' or a parent's column: which, and of each heading that could have named it, why it
/// was not taken.
struct SBioImportHeadingsNotTaken
{
    bool operator==(const SBioImportHeadingsNotTaken&) const = default;

    EBioImportColKind missing = EBioImportColKind::AnimalId;
    QList<SBioImportHeadingRefusal> reasons;
};

/// Everything that automatic chooses for a table, with what the choices rest on, as the Columns page shows it and the
/// import reads it. The page's notes and the question at Finish are written from it alone.
struct SBioImportDecision
{
    QString key;              ///< That of the table's rows.
    bool whole = true;        ///< False when the reading of the table was cancelled, and only its first rows were seen.
    SBioImportTableSize size; ///< Of the rows read.
    QStringList headers;      ///< Those from which the columns were deduced.
    /// The kinds, types and labels of the columns, the ID options, the Null ID, the sex words and the date format.
    CBioImportCols cols;
    /// For each column of the deduction from the sample: the rule that chose it, with what the rule read.
    QList<SBioImportColReason> deducedReasons;
    /// For each column of `cols`: the rule of the chosen survey that last made it other than the columns that the
    /// survey started from, which are the deduction's, or where the parents link by another column, those with it for
    /// the IDs.
    QList<EBioImportSurveyRule> surveyReasons;
    /// Where the table holds dates: the format, and the dates that it does not read.
    std::optional<SBioImportDateFormat> dateFormat;
    SBioImportParentCount parents; ///< As the columns link them; those of no row get an animal of their own.
    SBioImportContradictions contradictions;
    /// Another column than the IDs, which some of the parent cells name.
    std::optional<SBioImportOtherParentsColumn> otherColumnOfParents;
    /// The sires' and the dams' columns, where they are taken by their places alone.
    std::optional<std::pair<qsizetype, qsizetype>> parentsByPlace;
    /// Likewise, where the sex word of one of them alone takes them, against their places.
    std::optional<std::pair<qsizetype, qsizetype>> parentsByOneSex;
    std::optional<SBioImportAnimalZero> animalZero;
    std::optional<SBioImportCutNumbers> cutNumbers; ///< Of the sample.
    /// The header line, the title lines above it and the line of groups, as the format page decided them.
    SBioImportHeaderDecision header;
    std::optional<SBioImportHeadingsNotTaken> headingsNotTaken;
    /// What the surveys of the whole table chose where the page says so: the first survey's (or, where the table was
    /// not relinked, the last one's), then the relinked one's.
    QList<SBioImportSurveyEvidence> surveys;
    /// The columns kept as user fields whose cells read as a pedigree column, by what they show.
    QList<SBioImportFieldLook> fieldLooks;
    /// Where ticks under a male and a female heading give the sexes, those columns, which `cols` names too.
    std::optional<SBioImportSexTicks> sexTicks;
    /// A column of ticks under one sex's heading alone, which stays a field.
    std::optional<qsizetype> loneSexTicks;
    /// The rows of the whole table as the import takes them under `cols` and how their parent cells resolve, which the
    /// import applies: the comment lines that rows name, the rows without an ID and those of a repeated ID, the
    /// litters filled and the parents linked. Nothing where the columns cannot be imported, only the first rows were
    /// read, or the rows were more than the page holds. `sexTicks` then counts the rows given no sex among the rows
    /// that it keeps.
    std::optional<SBioImportRowsLinked> rowsLinked;
    /// The rows were more than the page holds, under columns that can be imported: `rowsLinked` is to come from
    /// another reading of them (CBioImportParentLinksReading::ReadAndLink), taken in by BioImportTakeRowsLinked.
    bool linksToRead = false;
    /// The last rows of the table and the shapes of the cells above them in the columns that may hold the IDs, from
    /// which the lines of totals of columns that take one of those for the IDs are found.
    CBioImportTotalsLines lastRows;
    /// The rows that fill one cell alone, or are shaped as a section with its count: those that are no lines of totals
    /// may be lone lines that hold no animal.
    qint64 loneShapedRows = 0;
    /// The lines that read as rows but hold no animal, for `cols`.
    SBioImportSkippedLines skipped;
    /// What the reading of the whole table found beside its rows: the cells stripped inside quotes, and the comments.
    SBioImportLinesAside linesAside;
    /// What the import tells of the dates that it reads in other forms, takes back, keeps after today or leaves out.
    QStringList dateNotes;
};

/// The lines that read as rows of the table but hold no animal, for the columns that the import reads: the record's
/// own for its columns; for others, made again by the functions that made the record's: the lines of totals from its
/// last rows where it weighed the shapes of their IDs, and the lone lines where some row is shaped as one, each else
/// from a reading of the rows. Nothing where that reading was cancelled.
std::optional<SBioImportSkippedLines> BioImportSkippedLines(const SBioImportDecision& record,
                                                            const SBioImportTable& table, const CBioImportCols& cols,
                                                            QWidget* window);
/// The same where no record was made of the table's rows as they stand, as where the wizard was not shown: from a
/// reading of the rows, and another where some row is shaped as a lone line.
std::optional<SBioImportSkippedLines> BioImportReadSkippedLines(const SBioImportTable& table,
                                                                const CBioImportCols& cols, QWidget* window);

/// Puts into the record how the rows are taken and linked under its columns, for its notes and the import.
void BioImportTakeRowsLinked(SBioImportDecision& record, SBioImportRowsLinked linked);

/// Deduces the columns from the headers and the sample rows, and settles them by the whole table (by the sample where
/// there is no table), which is read as few times as the choices allow: once, or again where the parents link the
/// animals by another column or the columns chosen find other lines of totals at the end.
SBioImportDecision BioImportDecide(const QStringList& headers, const QList<QStringList>& sample,
                                   const SBioImportTable& table, QWidget* window);
