#pragma once
// The lines of a table file as records: its title, header and group lines, its blocks and data rows.

#include "foundation/textfiles/csvrecordreader.h"
#include "foundation/textfiles/passquestions.h"
#include "tableimport/lines/headerline.h"

#include <QSet>

#include <deque>
#include <functional>
#include <optional>

class CCmnTextFileReader;

/// A report may write a title of a few lines above its column labels, such as the kennel's name and the date it was
/// printed. The header line of such a table is the first record, among the first few that are not blank, whose
/// headings find the sire and the dam (BioImportHeadingsFindTheParents) and above which every record is shaped as a
/// title; the records above it hold no animals.
constexpr qsizetype kBioImportMaxTitleRecords = 8;

/// A record above the header line is a title, a date or the like: it fills fewer cells than the header line, and at
/// most half as many, so that a row of the table, even one without parents, is never taken for one.
bool BioImportIsShapedAsTitle(const QStringList& record, const QStringList& header);

/// Of the first records of a table that are not blank: the position of the first, within the reach of a title, whose
/// headings find the parents, below records that are all shaped as titles; nothing where none does. Where a line of
/// groups stands above the headings (BioImportGroupedHeadings), the headings are the header line.
std::optional<qsizetype> BioImportParentsHeader(const QList<QStringList>& records);
/// The same line, with the rule that found it.
std::optional<SBioImportHeaderLine> BioImportFindHeaderLine(const QList<QStringList>& records);

/// A spreadsheet may group the column labels under labels of merged cells, as "Dog,,,,Sire,,Dam,," above
/// "ID,Name,Sex,Born,ID,Name,ID,Name,Notes". Where a line of few cells, each a word of the animal, of a parent or of a
/// grandparent, stands above headings that repeat under its groups, the two are one header: the labels under a parent
/// or a grandparent are read with it ("Sire ID"), those under the animal as they are. A group runs to the next one,
/// and the last one as far as its headings repeat those under another. Nothing where the lines are no such pair.
std::optional<QStringList> BioImportGroupedHeadings(const QStringList& groups, const QStringList& headings);

/// A line of few cells, each a word of the animal, of a parent or of a grandparent, above a line of labels, which is
/// then the header line, whether the two can be read as one or not.
bool BioImportIsGroupLine(const QStringList& groups, const QStringList& headings);

/// The same of a table read in `format`: only with a header line, and never in a database's dump, whose cells are read
/// with their escapes. The Column Formatting page and the import ask this alike.
bool BioImportIsGroupLine(const CCmnCSVFormat& format, const QStringList& groups, const QStringList& headings);

/// The column labels of the table that begins with the lines, where `header` decided its header line: as HeaderFields
/// gives them, or read with the groups above them.
QStringList BioImportHeaderLabels(const CCmnCSVFormat& format, const SBioImportHeaderDecision& header,
                                  const QStringList& lines);

/// The groups of a line of groups, each in quotes, listed as "'Dog', 'Sire' and 'Dam'".
QString BioImportQuotedGroups(const SBioImportGroupLine& line);
/// A line of groups above the header line, as SBioImportGroupLine tells it.
/// The line of groups `groups`, on that line of the file, above the header line `headings`, where it is one
/// (BioImportIsGroupLine): its groups, and whether they are read with the labels. Line 0 where it is none.
SBioImportGroupLine BioImportGroupLineAbove(const CCmnCSVFormat& format, int line, const QStringList& groups,
                                            const QStringList& headings);

/// The first of the records finds the parents only through cells of one letter, such as S and D, and is shaped as a
/// row of the records below it, with a whole number where they have whole numbers and so on: it holds an animal, and
/// is no header line, whatever its words look like.
bool BioImportFirstRecordIsARow(const QList<QStringList>& records);

/// The lines from the header line on, of a table with a header: without the title above it, as `header` decided it.
QStringList BioImportLinesBelowTitle(const SBioImportHeaderDecision& header, const QStringList& lines);

/// A database's dump writes \N for its null, which the CSV reader gives as a null string, and \\N for the text \N.
/// The import weighs the cells of a dump as the dump writes these: the null as \N, which the words for unknown and the
/// Null ID box take as they take it in any table, and a text of backslashes before an N or an n, such as \N, with one
/// backslash more, so that no text reads as the null, not even where IDs are compared in upper case. The cells of
/// other files stay as they are.
void BioImportSpellCells(const CCmnCSVFormat& format, QStringList& cells);
/// The text that a trimmed cell of a dump so spelt stands for: \\N is \N again.
QString BioImportDumpText(const QString& cell);

/// Where the record heads a block as above: the position in it of each of the labels, -1 for none, followed by those
/// of the labels that the record adds to them, in its own order; nothing where it heads no block. The labels are the
/// header line's, and those that blocks before it added. A block holds more of these labels than it adds, one of them
/// the animals', and adds only labels of letters.
std::optional<QList<qsizetype>> BioImportBlockOrder(const QStringList& labels, const QStringList& record);
/// The column labels of a table with a header line `width` cells wide, with those that its blocks add: the header's,
/// then those of the added labels that they do not yet hold, beyond the header line's cells, each once.
QStringList BioImportLabelsWithBlocks(QStringList labels, qsizetype width, const QStringList& added);
/// The record below a blank record holds labels, one of the header line's among them, but heads no animals, or it
/// holds a pivot table's labels alone, as "Row Labels" and "Count of ID": the rows end above it.
bool BioImportEndsTheRows(const QStringList& header, const QStringList& record);

/// Tells the blocks of a table's records as above, record by record, and puts the records of a block in the header
/// line's order, followed by the cells under the labels that blocks add.
class CBioImportBlocks
{
public:
    enum class EBlock : quint8 { None, Heads, Ends };

    /// No block is told without a header line.
    explicit CBioImportBlocks(const QStringList& header = {}) { SetHeader(header); }
    void SetHeader(const QStringList& header);

    /// A blank record; a rule is none, and a record below it is not below a blank one.
    void Blank(bool rule = false) { m_belowBlank = !rule; }
    /// Of a record that is not blank: what it is, and where it is a row of a block, the row in the header's order.
    EBlock Arrange(QStringList& cells);
    /// The labels that the blocks so far add to the header line's, trimmed, in the order in which they came: the
    /// header line's columns are followed by theirs.
    const QStringList& AddedLabels() const { return m_added; }

private:
    /// Two cells at least are labels, as a heading line's are; a quick test that spares every row the whole one.
    bool HoldsLabels(const QStringList& cells) const;
    void AddLabel(const QString& label);

    QStringList m_header;
    QStringList m_added;
    QSet<size_t> m_labels;      ///< Of the header line and the blocks, trimmed, by the hashes of their upper case.
    quint64 m_labelLengths = 0; ///< A bit for each length of a label, the last for all from 63 on.
    bool m_belowBlank = false;
    QList<qsizetype> m_order; ///< Of the block read; empty for the header line's own.
};

/// The rows of a sample, as ReadRows gives them below the header line, with the blocks as the import reads them:
/// the labels of a block left out, its rows in the header's order, and none from a record that ends the rows. Gives
/// the labels that the blocks add.
QStringList BioImportArrangeBlocks(const QStringList& header, QList<QStringList>& rows);

/// What a line of a table holds. The import, the wizard's rows and the survey all read the lines by this one class.
enum class EBioImportLine : quint8 {
    Blank,          ///< No cell, or one empty.
    Rule,           ///< A rule under the column labels or a count of the rows (CmnCSVIsRuleRecord).
    Title,          ///< Above the header line; holds no animal.
    Header,         ///< The header line.
    BlockHeading,   ///< The labels above a block of rows in another order, or with labels of their own.
    EndOfRows,      ///< Labels that head no animals: no rows follow.
    RepeatedHeader, ///< The header line's labels again.
    Empty,          ///< Cells that are all empty, as spreadsheets write rows beyond their tables.
    Row,            ///< A row of the table, which may yet prove to be no animal.
};

/// A comment line, as "#3,Hashy,1,2,M" may be one: its cells as a row would have them, none for a comment whose
/// cells are not read.
struct SBioImportCommentLine
{
    bool operator==(const SBioImportCommentLine&) const = default;

    int line = 0;
    QStringList cells;
};

/// What a reading of a table's records finds beside its rows, which the import tells.
struct SBioImportLinesAside
{
    bool operator==(const SBioImportLinesAside&) const = default;

    /// Of the rows, those with a cell whose text in quotes began or ended with blanks or line breaks, which the
    /// stripping of spaces took away.
    QList<int> strippedInsideQuotes;
    QChar comment; ///< The format's comment character.
    QList<SBioImportCommentLine> comments;
    /// The line of labels that heads no animals and ends the rows, with its labels; line 0 for none.
    SBioImportCommentLine endOfRows;
};

/// Hands each data row of a table to the visitor, with the number of its first line, asking `goOn` now and then
/// whether to go on; false where it said no.
using FBioImportReadRows = std::function<bool(const std::function<void(const QStringList&, int line)>& visit,
                                              const std::function<bool()>& goOn)>;

/// Reads the records of a table as CCmnCSVRecordReader does, spelt as above, and tells those above its header line. A
/// rule under the column labels or a count of the rows (CmnCSVIsRuleRecord) is read as a blank record, and told.
///
/// Tables pasted one below the other may repeat the column labels in another order, and with labels of their own. A
/// record of the header line's labels in another order, one of them the animals', or with labels added
/// (BioImportBlockOrder), heads a block: the records below it are read in the header line's order, the cells under the
/// added labels after the header line's, until another block. A heading line is never a row. A record of labels below
/// a blank record that heads no animals, such as "Sex,Count" above a count of the animals by sex, ends the records:
/// what follows names no column of the pedigree.
class CBioImportTableRecords
{
public:
    /// Reads the records of a whole table where the header line, and the titles above it, stand as `header` decided
    /// them. The line reader must outlive this object. `goOn` is asked now and then, by the records and by the text
    /// read: false ends the records.
    CBioImportTableRecords(const CCmnCSVFormat& format, CCmnTextFileReader& reader,
                           const SBioImportHeaderDecision& header, std::function<bool()> goOn = {});
    /// Reads a table and finds its header line among its first records as BioImportParentsHeader does, where the
    /// format has one: the header decision is made so. Without a header line, no record is a title.
    CBioImportTableRecords(const CCmnCSVFormat& format, const QStringList& lines);
    CBioImportTableRecords(const CCmnCSVFormat& format, CCmnTextFileReader& reader);

    bool HasMore() { return !m_cancelled && !m_ended && (!m_ahead.empty() || m_records.HasMore()); }
    /// `goOn` said no.
    bool Cancelled() const { return m_cancelled; }
    QStringList ReadRecord();

    int LineNumber() const { return m_last.line; }
    /// The record last read was a comment line, the last of Aside().comments.
    bool WasComment() const { return m_wasComment; }
    /// What the record last read holds.
    EBioImportLine Line() const { return m_line; }
    /// The record last read holds a row's cells, empty or not, as the wizard hands the rows on.
    bool HoldsCells() const { return m_line == EBioImportLine::Row || m_line == EBioImportLine::Empty; }
    /// The labels that the blocks read so far add to the header line's, as CBioImportBlocks::AddedLabels.
    const QStringList& AddedLabels() const { return m_blocks.AddedLabels(); }
    /// What the records read so far hold beside the rows.
    const SBioImportLinesAside& Aside() const { return m_aside; }

private:
    static constexpr int kRecordsPerQuestion = 500;

    struct SRecord
    {
        QStringList cells;
        int line = 0;
        bool namedTheSeparator = false;
        bool strippedInsideQuotes = false;
        QString comment;
        bool title = false;
        bool rule = false;
        bool header = false;
        CBioImportBlocks::EBlock block = CBioImportBlocks::EBlock::None;
        /// The same blank record stands on so many lines below it too: a run of empty lines is held once.
        int repeats = 0;
    };

    void FindTheHeader(bool header);
    void Arrange(SRecord& record);
    void SetAside(const SRecord& record);
    EBioImportLine Classify(const SRecord& record) const;
    SRecord Next();
    /// Holds the record ahead, a blank one as one more of the run of blanks before it where it continues one.
    void Hold(SRecord record);

    CCmnCSVRecordReader m_records;
    const CCmnCSVFormat m_format;
    std::function<bool()> m_goOn;
    CCmnPassQuestions m_questions{kRecordsPerQuestion};
    bool m_cancelled = false;
    std::deque<SRecord> m_ahead;
    SRecord m_last;
    CBioImportBlocks m_blocks;
    QList<int> m_titleLines; ///< As the header decision gives them, in their order.
    QStringList m_header;
    EBioImportLine m_line = EBioImportLine::Blank;
    bool m_headerAhead = false;
    bool m_ended = false;
    SBioImportLinesAside m_aside;
    bool m_wasComment = false;
};
