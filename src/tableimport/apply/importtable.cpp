// The import of a table into the register: its rows as animals, their parents linked, and the messages.
#include "breeding/animalreg.h"
#include "breeding/fieldids.h"
#include "breeding/terminology.h"
#include "foundation/application/environment.h"
#include "foundation/dates/dateunits.h"
#include "foundation/streams/datastream.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "foundation/textfiles/csvcell.h"
#include "foundation/textfiles/csvrecordreader.h"
#include "foundation/textfiles/textencoding.h"
#include "foundation/textfiles/textfile.h"
#include "tableimport/apply/importdates.h"
#include "tableimport/apply/importfields.h"
#include "tableimport/apply/recordedrows.h"
#include "tableimport/decide/linking/linkedrows.h"
#include "tableimport/decide/linking/parentsexes.h"
#include "tableimport/decide/linking/rowstaken.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/decide/record/sexticks.h"
#include "tableimport/lines/footerrows.h"
#include "tableimport/lines/lonelines.h"
#include "tableimport/lines/memorybound.h"
#include "tableimport/lines/othersetlines.h"
#include "tableimport/lines/rowblocks.h"
#include "tableimport/lines/skippedlines.h"
#include "tableimport/lines/tablerecords.h"
#include "tableimport/tell/contradictiontexts.h"
#include "tableimport/tell/dateaccount.h"
#include "tableimport/tell/datemessages.h"
#include "tableimport/tell/importaccount.h"
#include "tableimport/tell/importmessages.h"
#include "tableimport/tell/parentlinktexts.h"
#include "tableimport/tell/rowstakentexts.h"
#include "tableimport/tell/skippedlinestexts.h"
#include "tableimport/words/birthparts.h"
#include "tableimport/words/headerwords.h"
#include "widgets/messages/progressdialog.h"

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr char kCancelled[] = "Cancelled";
constexpr int kRowsPerReport = 2000;
/// Progress through the file counts in these, so that any size fits the bar.
constexpr qint64 kBytesPerStep = 1024;
constexpr EBioSex kSides[] = {EBioSex::Male, EBioSex::Female};

/// Where the file was read in another character set than Unicode, which one; empty where it was not. Of a file that
/// mixes UTF-8 with another set, the records that held bytes read in the other.
QString CharsetMessage(const CCmnTextEncoding& encoding, const CBioImportOtherSetRecords& otherSet)
{
    const QTextCodec* codec = CmnTextCodecForEncodingName(encoding.charset);
    if (!codec)
        return {};
    if (const auto* mixed = dynamic_cast<const CCmnMixedUtf8Codec*>(codec)) {
        const QList<int>& lines = otherSet.Lines();
        if (lines.isEmpty())
            return {};
        return CmnFill(lines.size() == 1 ? "The file mixes UTF-8 with another character set: line %2 holds bytes that "
                                           "are no UTF-8, as in '%3', which were read as %4."
                                         : "The file mixes UTF-8 with another character set: %1 lines hold bytes that "
                                           "are no UTF-8 (first on line %2, as in '%3'), which were read as %4.",
                       CmnThousandsText64(lines.size()), CmnThousandsText64(lines.first()), otherSet.Example(),
                       CmnCharsetTitle(QString::fromLatin1(mixed->Other().name())));
    }
    const QString name = QString::fromLatin1(codec->name());
    if (name.startsWith("UTF-"))
        return {};
    return CmnFill("The file is not UTF-8, so it was read as %1.", CmnCharsetTitle(name));
}

/// Where there are lines to count, as BioImportCountedLinesText counts them.
template<class... Details>
void AppendCountedLines(QStringList& messages, const QList<int>& lines, const QString& one, const QString& many,
                        const Details&... details)
{
    if (!lines.isEmpty())
        messages << BioImportCountedLinesText(lines, one, many, details...);
}

/// Keeps a progress window, which may be null, up to date.
class CProgress
{
public:
    explicit CProgress(CCmnProgressDialog* window) : m_window(window) {}

    void StartPhase(const QString& label, qint64 steps) const
    {
        if (!m_window)
            return;
        m_window->StartPhase(label);
        m_window->SetMaximumAndReset(int(steps));
        m_window->ProcessEvents();
    }

    /// False when the user has cancelled.
    [[nodiscard]] bool Report(qint64 step) const
    {
        if (!m_window)
            return true;
        m_window->SetProgress(int(step));
        m_window->ProcessEvents();
        return !m_window->WasCancelled();
    }

private:
    CCmnProgressDialog* m_window;
};

/// One import into an empty register that has its fields.
class CTableImporter
{
public:
    CTableImporter(CBioReg& reg, const CBioImportCols& cols, const SBioImportSkippedLines& skipped,
                   const SBioImportRowsRecord& record, const SBioImportFieldIds& fieldIds,
                   const CCmnTextEncoding& encoding, CCmnProgressDialog* progress)
        : m_reg(reg), m_cols(cols), m_skipped(skipped), m_record(record), m_fieldIds(fieldIds), m_encoding(encoding),
          m_progress(progress)
    {}

    /// Returns an error text; the register is then still empty.
    QString Run(CCmnTextFileReader& reader, const CCmnCSVFormat& format, const SBioImportHeaderDecision& header);
    const QStringList& Messages() const { return m_messages; }
    qint64 RowsRead() const { return qint64(m_rows.size()); }
    const CBioImportOtherSetRecords& OtherSetRecords() const { return *m_otherSet; }

private:
    /// What is known of the animal behind an ID, whether it has a row or is only named as a parent.
    /// As the linking of the rows found it, with the spelling and the line of its own row once it is added.
    struct SAnimal : SBioImportIdOfRows
    {
        int recNo = 0;
        CBioRegRecord* record = nullptr; ///< That of recNo, which the register keeps.
        QString name;
    };

    // Those that return a bool are false when cancelled.
    bool ReadRows(CCmnTextFileReader& reader, const CCmnCSVFormat& format, const SBioImportHeaderDecision& header);
    void ReadRow(const CBioImportRowReader& rowReader, int lineNumber, const QStringList& cells);
    /// The ID of the mention as its cell writes it.
    QString Written(const SBioImportMention& mention) const { return mention.written.Text(m_ids.Id(mention.id)); }
    QString Written(int key) const { return m_animals[key].written.Text(m_ids.Id(key)); }
    /// Takes the rows that give animals and links their parents as the Columns page's record says, where it fits the
    /// rows read, and else as the same function decides it of those rows.
    bool TakeRows();
    /// The lines dropped, the litters filled and the parents linked by name or by IDs written otherwise.
    void ReportRowsTaken();
    /// Takes back the years of the Buddhist era, leaving out a leap day of that era where the column does not count it,
    /// and gives the messages that tell them and the births after today.
    QStringList SettleDates();
    void ReportBirthsByTheirDates();
    void ReportLinesWithCellsBeyondTheColumns();
    /// The lines of the rows that list a column among `positions`, by column.
    std::map<int, QList<int>> LinesByColumn(QList<int> SBioImportRow::*positions) const;
    void ReportTooLongCells();
    void ReportUnconvertedCells();
    void ReportSexTicks();
    void ReportUndecodedLines();
    void ReportCommentLines();
    void ReportRepeatedHeaderLines();
    void ReportTitleLines();
    void ReportEmptyLines();
    void ReportTotalsLines();
    void ReportRuleLines();

    /// Of a line that heads a block, where the labels that blocks add were `added` once it was read.
    void TakeTheBlock(int line, const QStringList& added);
    void ReportBlocks();
    void AddAnimals();
    void LinkParents();
    /// A neutered animal is of the sex that its offspring show, and else of no sex, which the messages count; but a cat
    /// registry's Neuter beside its Spay is a male. Neutered beside Spayed, as clinics write them, tells no sex, for a
    /// neutered bitch is written so too.
    void SexTheNeuteredByTheirOffspring();
    /// Where the table writes no sexes, or its Sex column a few only, an animal of a row whose cell writes none that
    /// stands only as a sire is male, only as a dam female, as a parent without a row is of the sex of its first
    /// mention.
    void TakeSexesFromParents();
    /// Of each animal, by its number: whether rows name it as a sire, and whether as a dam.
    std::vector<std::array<bool, 2>> SidesOfAnimals() const;
    /// As the Columns page holds the pedigree against the file before the import.
    void ReportContradictions(int animalsOfRows);
    void ReportParentsWithoutRows();
    void GatherNames();
    void NameAnimals();
    /// Of the animals by the keys of their IDs.
    void NameTheUnnamed(std::vector<int>& unnamed);
    static bool IsRecordNumber(const CBioImportId& id, const SAnimal& animal);
    /// Whether a field keeps their IDs or not.
    void ReportUnknownNames(int count);
    void ReportIdsNotKept(int count, int firstLine);

    bool VisitRows(const QString& phase, const std::function<void(SBioImportRow&)>& visit);
    int ParentRecord(int id, EBioSex side);
    QString ColumnName(int position) const;

    CBioReg& m_reg;
    const CBioImportCols& m_cols;
    const SBioImportSkippedLines& m_skipped;
    const SBioImportRowsRecord& m_record;
    const SBioImportFieldIds& m_fieldIds;
    const CCmnTextEncoding& m_encoding;
    const CProgress m_progress;
    const qsizetype m_sexPosition = m_cols.Position(EBioImportColKind::Sex);
    const bool m_sexTicks = m_cols.SexTicks().has_value();
    const qsizetype m_idPosition = m_cols.Position(EBioImportColKind::AnimalId);
    const QString m_animalWord = BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase);
    TBioImportRowBlocks<SBioImportRow> m_rows;
    QList<int> m_undecodedLines;
    std::optional<CBioImportOtherSetRecords> m_otherSet;
    SBioImportLinesAside m_linesAside;     ///< As the reading of the lines found them.
    std::unordered_set<int> m_commentRows; ///< The comment lines read as rows.
    QList<int> m_repeatedHeaderLines;
    QList<int> m_titleLines;
    SBioImportGroupLine m_groupLine; ///< Read with the labels below it.
    QList<int> m_emptyLines;         ///< Of rows of empty cells, as spreadsheets write them.
    QList<int> m_ruleLines;          ///< Of rules under the column labels and counts of the rows.
    QList<int> m_blockLines;         ///< Of the labels above blocks of rows in another order.
    /// A block with labels of its own: its line, and the labels that it added, which columns read or not.
    struct SBlockWithLabels
    {
        int line = 0;
        QStringList read;
        QStringList leftOut;
    };
    std::vector<SBlockWithLabels> m_blocksWithLabels;
    qsizetype m_labelsAdded = 0; ///< By the blocks so far.
    /// From a block on whose labels no column takes, the cells under them are told with the block, as far as so many.
    qsizetype m_cellsToldWithBlocks = 0;
    QList<int> m_linesWithCellsBeyondTheColumns;
    std::optional<CBioImportFieldLooks> m_fieldLooks;   ///< Made at the first row.
    QList<int> m_ownParentLines;                        ///< Of rows that name their own animal as its sire or dam.
    std::optional<CBioImportDateAccount> m_dateAccount; ///< Made with the row reader.
    /// The cells of the Sex column that say that the animal is neutered, by the line of their row.
    std::unordered_map<int, QString> m_neuteredWords;
    /// What the columns headed for a sex hold, as the Columns page read them.
    std::optional<CBioImportSexTickColumns> m_sexTickColumns;
    bool m_registrysSpay = false; ///< The Sex column writes a cat registry's Spay for spayed females.
    CBioImportIds m_ids;
    CBioImportParentLinker m_parentLinker{m_cols, m_ids}; ///< For the rows taken where the record does not fit.
    std::optional<SBioImportRowsLinked> m_decided;        ///< Likewise.
    const SBioImportRowsLinked* m_taken = nullptr;        ///< As the rows were taken: the record, or m_decided.
    QStringList m_header;                                 ///< Empty where the table has no header line.
    std::vector<SAnimal> m_animals;                       ///< By the keys of their IDs.
    TBioImportIdsOfRows<SAnimal> m_idsOfAnimals{m_animals};
    QStringList m_messages;
};

QString CTableImporter::Run(CCmnTextFileReader& reader, const CCmnCSVFormat& format,
                            const SBioImportHeaderDecision& header)
{
    if (!ReadRows(reader, format, header))
        return kCancelled;
    if (!reader.Error().isEmpty())
        return reader.Error();
    ReportBirthsByTheirDates();
    ReportTitleLines();
    ReportRuleLines();
    ReportBlocks();
    ReportTotalsLines();
    ReportEmptyLines();
    if (!TakeRows())
        return kCancelled;
    ReportRowsTaken();
    ReportLinesWithCellsBeyondTheColumns();
    ReportTooLongCells();
    const QStringList settledDates = SettleDates();
    ReportUnconvertedCells();
    ReportSexTicks();
    if (m_fieldLooks)
        m_messages << BioImportFieldLookTexts(m_fieldLooks->Looks(m_cols), m_cols, m_header);
    if (const QString parts = BioImportBirthPartsNotTakenNote(m_cols, m_header); !parts.isEmpty())
        m_messages << parts;
    m_messages << m_dateAccount->OutsideTheirEraMessages([this](int position) { return ColumnName(position); });
    if (const QString unknown = BioImportUnknownParentWordsText(m_taken->links); !unknown.isEmpty())
        m_messages << unknown;
    m_messages << m_dateAccount->OtherFormsMessages([this](int position) { return ColumnName(position); });
    m_messages << settledDates;
    ReportUndecodedLines();
    ReportCommentLines();
    if (const QString stripped = BioImportStrippedInsideQuotesText(m_linesAside.strippedInsideQuotes);
        !stripped.isEmpty())
        m_messages << stripped;
    ReportRepeatedHeaderLines();
    AddAnimals();
    LinkParents();
    TakeSexesFromParents();
    SexTheNeuteredByTheirOffspring();
    GatherNames();
    NameAnimals();
    return {};
}

bool CTableImporter::ReadRows(CCmnTextFileReader& reader, const CCmnCSVFormat& format,
                              const SBioImportHeaderDecision& header)
{
    m_progress.StartPhase("Scanning file...", reader.SourceSize() / kBytesPerStep + 1);
    const CBioImportRowReader rowReader(m_cols, m_fieldIds, format.databaseEscapes);
    m_dateAccount.emplace(m_cols);
    CBioImportTableRecords records(
        format, reader, header, [this, &reader] { return m_progress.Report(reader.SourcePosition() / kBytesPerStep); });
    // A line of groups right above the header is read with its labels, and is no title, as the wizard read them.
    if (header.groupLine.read)
        m_groupLine = header.groupLine;
    m_otherSet.emplace(reader.LinesInOtherSet());
    // The columns are named by their labels read with the groups above them, as the Columns page names them.
    QStringList groups;
    while (records.HasMore()) {
        const QStringList cells = records.ReadRecord();
        const int line = records.LineNumber();
        m_otherSet->Record(line, cells);
        switch (records.Line()) {
        case EBioImportLine::Blank: break;
        case EBioImportLine::Rule: m_ruleLines << line; break;
        case EBioImportLine::Title:
            if (line != m_groupLine.line)
                m_titleLines << line;
            else
                groups = cells;
            break;
        case EBioImportLine::Header: m_header = BioImportGroupedHeadings(groups, cells).value_or(cells); break;
        case EBioImportLine::BlockHeading: TakeTheBlock(line, records.AddedLabels()); break;
        case EBioImportLine::EndOfRows: break;
        case EBioImportLine::RepeatedHeader: m_repeatedHeaderLines << line; break;
        case EBioImportLine::Empty: m_emptyLines << line; break;
        case EBioImportLine::Row:
            if (!m_skipped.totals.contains(line))
                ReadRow(rowReader, line, cells);
            break;
        }
        if (records.WasComment()) {
            // As the record counts the columns, without the empty cells after separators that end every line.
            const qsizetype trailing = m_record.trailingEmptyCells;
            if (const QStringList& row = records.Aside().comments.back().cells;
                BioImportCommentIsRow(row, m_cols.columns.size() - trailing, trailing)) {
                m_commentRows.insert(line);
                ReadRow(rowReader, line, row);
            }
        }
        if (std::ranges::any_of(cells, [&reader](const QString& cell) { return reader.UnreadBytes().In(cell); }))
            m_undecodedLines << line;
    }
    m_otherSet->End();
    m_linesAside = records.Aside();
    return !records.Cancelled();
}

void CTableImporter::ReadRow(const CBioImportRowReader& rowReader, int lineNumber, const QStringList& cells)
{
    if (!m_fieldLooks)
        m_fieldLooks.emplace(m_cols, m_header); // the header line, where there is one, comes before the rows
    m_fieldLooks->Add(cells);
    QList<SBioImportDateInOtherForm> otherForms;
    m_rows.push_back(rowReader.Read(lineNumber, cells, otherForms, m_ids));
    m_dateAccount->Add(m_rows.back(), otherForms, cells);
    if (m_rows.back().neutered)
        m_neuteredWords[lineNumber] = CmnCSVCellText(cells[m_sexPosition]);
    m_parentLinker.Read(m_rows.back(), cells);
    m_registrysSpay = m_registrysSpay || m_rows.back().registrysSpay;
    if (!m_sexTickColumns)
        m_sexTickColumns.emplace(m_cols, m_header);
    m_sexTickColumns->Add(cells, lineNumber);
    if (cells.size() > std::max(m_cols.columns.size(), m_cellsToldWithBlocks))
        m_linesWithCellsBeyondTheColumns << lineNumber;
}

bool CTableImporter::TakeRows()
{
    const FBioImportVisitRows visit = [this](const QString& phase, const auto& each) { return VisitRows(phase, each); };
    if (m_record.linked &&
        BioImportRecordFitsRows(*m_record.linked, m_rows, m_commentRows, m_skipped, m_ids, m_parentLinker)) {
        BioImportApplyRowsRecord(*m_record.linked, m_rows, m_commentRows, m_skipped, m_cols, m_ids);
        m_taken = m_record.linked;
        if (!BioImportCollectIds(m_idsOfAnimals, m_ids.Count(), visit))
            return false;
    } else {
        m_decided = BioImportTakeAndLinkRows(m_rows, m_commentRows, m_skipped, m_cols, m_ids, m_parentLinker,
                                             m_idsOfAnimals, visit);
        if (!m_decided)
            return false;
        m_taken = &*m_decided;
    }
    const std::unordered_set<int> noAnimal =
        BioImportLinesOfNoAnimal(m_commentRows, m_taken->taken.commentRows, m_skipped);
    m_linesWithCellsBeyondTheColumns.removeIf([&noAnimal](int line) { return noAnimal.contains(line); });
    return true;
}

void CTableImporter::ReportRowsTaken()
{
    const SBioImportRowsTaken& taken = m_taken->taken;
    if (const QString text = BioImportCommentRowsText(taken.commentRows, m_linesAside.comment); !text.isEmpty())
        m_messages << text;
    if (!m_skipped.lone.isEmpty())
        m_messages << BioImportLoneLinesMessage(m_skipped.lone);
    for (const int line : taken.withoutId)
        m_messages << CmnFill("Line %1, %2 with no ID, ignored", line, m_animalWord);
    m_messages << BioImportLitterTexts(taken.litters);
    const SBioImportRepeatedIds& repeated = taken.repeatedIds;
    for (qsizetype i = 0; i < repeated.lines.size(); ++i)
        m_messages << CmnFill("Line %1, %2 with duplicate ID (%3), ignored", repeated.lines[i], m_animalWord,
                              repeated.ids[i]);
    m_messages << BioImportParentsByNameTexts(m_taken->links);
    m_messages << BioImportWrittenOtherwiseTexts(m_taken->links);
}

std::map<int, QList<int>> CTableImporter::LinesByColumn(QList<int> SBioImportRow::*positions) const
{
    std::map<int, QList<int>> linesByColumn;
    for (const SBioImportRow& row : m_rows) {
        for (const int position : row.*positions)
            linesByColumn[position] << row.lineNumber;
    }
    return linesByColumn;
}

void CTableImporter::ReportTooLongCells()
{
    for (const auto& [position, lines] : LinesByColumn(&SBioImportRow::tooLongColumns)) {
        AppendCountedLines(m_messages, lines,
                           "Column %3 (%4), %1 text is longer than the %5 characters that a data file holds in one "
                           "text, ignored (line %2)",
                           "Column %3 (%4), %1 texts are longer than the %5 characters that a data file holds in one "
                           "text, ignored (first on line %2)",
                           position + 1, ColumnName(position), CmnThousandsText64(kCmnMostTextCharacters));
    }
}

void CTableImporter::ReportUnconvertedCells()
{
    m_messages << BioImportUnconvertedCellsTexts(BioImportUnconvertedCells(m_rows), m_cols,
                                                 [this](int position) { return ColumnName(position); });
}

void CTableImporter::ReportSexTicks()
{
    if (const std::optional<qsizetype> lone = m_sexTickColumns ? m_sexTickColumns->LoneColumn(m_cols) : std::nullopt)
        m_messages << BioImportLoneSexTicksText(m_header, *lone);
    if (!m_sexTicks)
        return;
    m_messages << BioImportSexTicksText(m_cols, m_header);
    const SBioImportUnsexed& unsexed = m_taken->taken.unsexedByTicks;
    if (unsexed.rows > 0)
        m_messages << BioImportUnsexedByTicksText(m_cols, m_header, unsexed.rows, unsexed.firstLine);
}

QStringList CTableImporter::SettleDates()
{
    CBioImportSettledDates dates(m_cols, m_fieldIds);
    for (const SBioImportRow& row : m_rows)
        dates.Add(row);
    for (SBioImportRow& row : m_rows)
        dates.Settle(row);
    return dates.Messages([this](int position) { return ColumnName(position); });
}

void CTableImporter::ReportLinesWithCellsBeyondTheColumns()
{
    if (m_linesWithCellsBeyondTheColumns.isEmpty())
        return;
    // A few lines are named each, as the breeder mends them one by one.
    constexpr qsizetype kLinesNamed = 5;
    const QList<int>& lines = m_linesWithCellsBeyondTheColumns;
    QStringList named;
    for (const int line : lines)
        named << QString::number(line);
    const QString where =
        lines.size() <= kLinesNamed ? "lines " + BioImportListed(named) : CmnFill("first on line %1", lines.first());
    m_messages << BioImportCountedLinesText(
        lines,
        "Line %2 has more cells than the %3 columns, and the cells beyond the last column were ignored; where a cell "
        "in "
        "it holds the separator without quotes, the cells after it were read in the columns after their own (its name, "
        "sex, date or parents may be wrong). A cell that holds the separator must be in quotes.",
        "%1 lines have more cells than the %3 columns (%4), and the cells beyond the last column were ignored; where a "
        "cell in one holds the separator without quotes, the cells after it were read in the columns after their own "
        "(their names, sexes, dates or parents may be wrong). A cell that holds the separator must be in quotes.",
        m_cols.columns.size(), where);
}

void CTableImporter::ReportUndecodedLines()
{
    if (m_undecodedLines.isEmpty())
        return;
    const QString charset = CmnTextCodecNameForEncodingName(m_encoding.charset);
    m_messages << BioImportCountedLinesText(
        m_undecodedLines, "Line %2 has characters that could not be read. %3",
        "%1 lines have characters that could not be read (first on line %2). %3",
        CmnFill("No character of %1 reads their bytes: to keep them, import the file again with another character "
                "set%2.",
                CmnCharsetTitle(charset), charset == "UTF-8" ? ", such as Windows-1252" : ""));
}

/// Such a line may have been meant as a row, as a first cell "#3" would be.
void CTableImporter::ReportCommentLines()
{
    if (const QString text = BioImportCommentLinesText(m_linesAside, m_taken->taken.commentRows); !text.isEmpty())
        m_messages << text;
}

void CTableImporter::ReportRepeatedHeaderLines()
{
    AppendCountedLines(m_messages, m_repeatedHeaderLines, "Line %2 repeats the header line and was skipped.",
                       "%1 lines repeat the header line and were skipped (first on line %2).");
}

void CTableImporter::ReportTitleLines()
{
    if (m_groupLine.read)
        m_messages << CmnFill("Line %1 groups the column labels below it under %2, and each label was read with its "
                              "group.",
                              m_groupLine.line, BioImportQuotedGroups(m_groupLine));
    AppendCountedLines(m_messages, m_titleLines,
                       "Line %2 stands above the header line and holds no animal, so it was skipped.",
                       "%1 lines stand above the header line and hold no animals, so they were skipped (first on line "
                       "%2).");
}

/// Such as "Count:,3" after the animals, which would otherwise have made the IDs text.
void CTableImporter::ReportTotalsLines()
{
    if (!m_skipped.totals.isEmpty())
        m_messages << BioImportTotalsLinesText(m_skipped.totals);
}

void CTableImporter::ReportRuleLines()
{
    AppendCountedLines(m_messages, m_ruleLines,
                       "Line %2 draws a rule under the column labels or counts the rows, as a database's query prints "
                       "them, and holds no animal, so it was skipped.",
                       "%1 lines draw a rule under the column labels or count the rows, as a database's query prints "
                       "them, and hold no animals, so they were skipped (first on line %2).");
}

void CTableImporter::TakeTheBlock(int line, const QStringList& added)
{
    if (added.size() == m_labelsAdded) {
        m_blockLines << line;
        return;
    }
    SBlockWithLabels block{line, {}, {}};
    for (; m_labelsAdded < added.size(); ++m_labelsAdded) {
        const qsizetype position = m_header.size() + m_labelsAdded;
        const bool read =
            position < m_cols.columns.size() && m_cols.columns[position].kind != EBioImportColKind::Ignore;
        (read ? block.read : block.leftOut) << '\'' + added[m_labelsAdded] + '\'';
    }
    if (!block.leftOut.isEmpty())
        m_cellsToldWithBlocks = m_header.size() + m_labelsAdded;
    m_blocksWithLabels.push_back(std::move(block));
}

void CTableImporter::ReportBlocks()
{
    for (const SBlockWithLabels& block : m_blocksWithLabels) {
        QString text = CmnFill("Line %1 heads the rows below it with column labels of its own, and they were read by "
                               "them",
                               block.line);
        if (!block.read.isEmpty())
            text +=
                CmnFill(block.read.size() == 1 ? "; %1, which the header line lacks, was read as a column of its own"
                                               : "; %1, which the header line lacks, were read as columns of their own",
                        BioImportListed(block.read));
        if (!block.leftOut.isEmpty())
            text +=
                CmnFill("; the cells under %1, which no column takes, were left out", BioImportListed(block.leftOut));
        m_messages << text + '.';
    }
    AppendCountedLines(m_messages, m_blockLines,
                       "Line %2 heads the rows below it with the column labels in another order, and they were read "
                       "by them.",
                       "%1 lines head the rows below them with the column labels in another order, and those rows "
                       "were read by them (first on line %2).");
    if (const QString end = BioImportEndOfRowsText(m_linesAside); !end.isEmpty())
        m_messages << end;
}

void CTableImporter::ReportEmptyLines()
{
    AppendCountedLines(m_messages, m_emptyLines, "Line %2 holds only empty cells and was skipped.",
                       "%1 lines hold only empty cells and were skipped (first on line %2).");
}

void CTableImporter::AddAnimals()
{
    // Every ID may become a record: a row's, or that of a parent without a row.
    m_reg.ReserveRecords(m_reg.RecordCount() + m_ids.Count());
    for (const SBioImportRow& row : m_rows) {
        SAnimal& animal = m_animals[row.animal.id];
        animal.recNo = m_reg.AddRecord(row.record, false);
        animal.record = row.record.get();
        animal.name = row.animal.name;
        // An animal named from its ID takes the spelling of its own row, not that of its first mention as a parent.
        animal.written = row.animal.written;
        animal.lineNumber = row.lineNumber;
    }
}

void CTableImporter::LinkParents()
{
    const int animalsOfRows = m_reg.RecordCount();
    for (const SBioImportRow& row : m_rows) {
        bool ownParent = false;
        for (const EBioSex side : kSides) {
            const int id = row.Parent(side).id;
            if (id == 0)
                continue;
            // Linked as the file says, and counted, since it is more likely a slip of the pen than a pedigree.
            ownParent = ownParent || id == row.animal.id;
            row.record->SetParent(side, ParentRecord(id, side));
        }
        if (ownParent)
            m_ownParentLines << row.lineNumber;
    }
    ReportParentsWithoutRows();
    ReportContradictions(animalsOfRows);
}

std::vector<std::array<bool, 2>> CTableImporter::SidesOfAnimals() const
{
    std::vector<std::array<bool, 2>> sides(m_reg.RecordCount() + 1, {false, false});
    for (const SBioImportRow& row : m_rows) {
        for (int side = 0; side < 2; ++side)
            sides[row.record->Parent(kSides[side])][side] = true;
    }
    return sides;
}

void CTableImporter::TakeSexesFromParents()
{
    CBioImportParentSexCount sexes(m_cols);
    const qsizetype written =
        std::ranges::count_if(m_rows, [&sexes](const SBioImportRow& row) { return !sexes.WritesNoSex(row); });
    if (!sexes.TakesSexes(written, m_rows.size()))
        return;
    const std::vector<std::array<bool, 2>> sides = SidesOfAnimals();
    for (const SBioImportRow& row : m_rows) {
        if (const EBioSex sex = sexes.Add(row, sides[m_animals[row.animal.id].recNo]); sex != EBioSex::Unknown)
            row.record->sex = sex;
    }
    if (const std::optional<SBioImportParentSexes> taken = sexes.Result())
        m_messages << BioImportParentSexesTexts(*taken, m_cols, m_header);
}

void CTableImporter::SexTheNeuteredByTheirOffspring()
{
    if (m_neuteredWords.empty())
        return;
    const std::vector<std::array<bool, 2>> named = SidesOfAnimals();
    QList<int> unknownLines;
    for (const SBioImportRow& row : m_rows) {
        if (!row.neutered)
            continue;
        CBioRegRecord& animal = *m_animals[row.animal.id].record;
        const auto [sire, dam] = named[m_animals[row.animal.id].recNo];
        if (sire != dam)
            animal.sex = sire ? EBioSex::Male : EBioSex::Female;
        else if (m_registrysSpay && !sire && BioImportIsRegistrysNeuter(m_neuteredWords.at(row.lineNumber)))
            animal.sex = EBioSex::Male;
        else
            unknownLines << row.lineNumber;
    }
    if (!unknownLines.isEmpty())
        m_messages << BioImportNeuteredSexUnknownText(ColumnName(m_sexPosition),
                                                      BioImportWordsOfLines(unknownLines, m_neuteredWords));
}

void CTableImporter::ReportBirthsByTheirDates()
{
    if (const QString text = BioImportBirthsByTheirDatesText(m_cols, m_header); !text.isEmpty())
        m_messages << text;
}

void CTableImporter::ReportParentsWithoutRows()
{
    const SBioImportParentsWithoutRows& count = m_taken->links.withoutRows;
    if (count.placeholders == 0)
        return;
    const SBioImportLinkNames names = BioImportLinkNames(m_cols, m_header);
    m_messages << BioImportParentsWithoutRowsText(count, names.sire, names.dam, names.id);
}

void CTableImporter::ReportContradictions(int animalsOfRows)
{
    // Of each animal, by its number, as a sire and as a dam: the rows that name it so, and the first of them.
    struct SNamed
    {
        qint32 rows[2] = {0, 0};
        qint32 firstRow[2] = {-1, -1};
        qint32 rowsAsBoth = 0;
    };
    std::vector<SNamed> named(m_reg.RecordCount() + 1);
    for (qint32 i = 0; i < qint32(m_rows.size()); ++i) {
        const SBioImportRow& row = m_rows[i];
        int recNos[2] = {0, 0};
        for (int side = 0; side < 2; ++side) {
            const int recNo = row.Parent(kSides[side]).id ? row.record->Parent(kSides[side]) : 0;
            recNos[side] = recNo;
            if (recNo != 0 && named[recNo].rows[side]++ == 0)
                named[recNo].firstRow[side] = i;
        }
        if (recNos[0] != 0 && recNos[0] == recNos[1])
            ++named[recNos[0]].rowsAsBoth;
    }
    CBioImportContradictionCount count;
    for (const int line : m_ownParentLines)
        count.AddOwnParent(line);
    for (int recNo = 1; recNo < int(named.size()); ++recNo) {
        const SNamed& parent = named[recNo];
        if (parent.rows[0] == 0 && parent.rows[1] == 0)
            continue;
        SBioImportParentUse use;
        use.hasRow = recNo <= animalsOfRows;
        if (const EBioSex sex = m_reg.FindRecord(recNo)->sex; use.hasRow && sex != EBioSex::Unknown)
            use.sexOfRow = sex;
        use.cellsAsSire = parent.rows[0];
        use.cellsAsDam = parent.rows[1];
        use.rowsAsBoth = parent.rowsAsBoth;
        const auto lineOf = [this](qint32 row) { return row < 0 ? 0 : m_rows[row].lineNumber; };
        use.firstLineAsSire = lineOf(parent.firstRow[0]);
        use.firstLineAsDam = lineOf(parent.firstRow[1]);
        const int side = parent.firstRow[0] >= 0 ? 0 : 1;
        const SBioImportMention& first = m_rows[parent.firstRow[side]].Parent(kSides[side]);
        use.written = Written(first);
        count.Add(use);
    }
    m_messages << BioImportContradictionTexts(count.Result(qint64(m_rows.size())), BioImportLinkNames(m_cols, m_header),
                                              true);
}

/// An animal's own name wins over one given to it as a sire, and that over one given to it as a dam.
void CTableImporter::GatherNames()
{
    for (const EBioSex side : kSides) {
        for (const SBioImportRow& row : m_rows) {
            const SBioImportMention& parent = row.Parent(side);
            if (parent.id != 0 && !parent.name.isEmpty() && m_animals[parent.id].name.isEmpty())
                m_animals[parent.id].name = parent.name;
        }
    }
}

/// Where the animals have names, an ID that no field keeps survives only as the number that the animal receives.
void CTableImporter::NameAnimals()
{
    const bool hasNames = m_cols.Find(EBioImportColKind::Name);
    std::vector<int> unnamed;
    int notKept = 0;
    int firstLineNotKept = std::numeric_limits<int>::max();
    for (int key = 1; key < int(m_animals.size()); ++key) {
        SAnimal& animal = m_animals[key];
        if (!animal.mentioned)
            continue;
        const CBioImportId& id = m_ids.Id(key);
        if (animal.name.isEmpty()) {
            if (hasNames)
                unnamed.push_back(key);
            else
                animal.name = animal.written.Text(id);
        } else if (hasNames && !IsRecordNumber(id, animal) && !CBioImportParentLinker::IsNameKey(id)) {
            ++notKept;
            firstLineNotKept = std::min(firstLineNotKept, animal.lineNumber);
        }
        animal.record->name = animal.name;
    }
    NameTheUnnamed(unnamed);
    if (m_fieldIds.inputId == 0)
        ReportIdsNotKept(notKept, firstLineNotKept);
}

/// "Unknown-1", "Unknown-2" in the order of their IDs: only these need sorting, which a million IDs would make slow.
void CTableImporter::NameTheUnnamed(std::vector<int>& unnamed)
{
    m_progress.StartPhase("Sorting IDs...", 1);
    std::ranges::sort(unnamed, {}, [this](int key) -> const CBioImportId& { return m_ids.Id(key); });
    for (int number = 0; const int key : unnamed) {
        SAnimal& animal = m_animals[key];
        animal.name = CmnFill("Unknown-%1", ++number);
        animal.record->name = animal.name;
    }
    ReportUnknownNames(int(unnamed.size()));
}

bool CTableImporter::IsRecordNumber(const CBioImportId& id, const SAnimal& animal)
{
    if (const auto* number = std::get_if<qint64>(&id))
        return *number == animal.recNo;
    return animal.written.Text(id) == QString::number(animal.recNo);
}

void CTableImporter::ReportUnknownNames(int count)
{
    if (count == 0)
        return;
    const std::optional<QString> keptBy =
        m_fieldIds.inputId != 0 ? std::optional(m_reg.FieldLabel(m_fieldIds.inputId)) : std::nullopt;
    m_messages << BioImportUnnamedText(count, keptBy);
}

void CTableImporter::ReportIdsNotKept(int count, int firstLine)
{
    if (count > 0)
        m_messages << BioImportIdsNotKeptText(count, firstLine);
}

bool CTableImporter::VisitRows(const QString& phase, const std::function<void(SBioImportRow&)>& visit)
{
    const qint64 count = std::ssize(m_rows);
    m_progress.StartPhase(phase, count);
    for (qint64 i = 0; i < count; ++i) {
        if (i % kRowsPerReport == 0 && !m_progress.Report(i))
            return false;
        visit(m_rows[i]);
    }
    return m_progress.Report(count);
}

/// A parent without a row of its own gets a placeholder, of the sex of its first mention.
int CTableImporter::ParentRecord(int id, EBioSex side)
{
    SAnimal& animal = m_animals[id];
    int& recNo = animal.recNo;
    if (recNo == 0) {
        const auto placeholder = std::make_shared<CBioRegRecord>();
        placeholder->sex = side;
        if (m_fieldIds.inputId != 0)
            placeholder->SetValue(m_fieldIds.inputId, ECmnDataType::String, Written(id));
        recNo = m_reg.AddRecord(placeholder, false);
        animal.record = placeholder.get();
    }
    return recNo;
}

/// The name of the field that the column's values are missing from.
QString CTableImporter::ColumnName(int position) const
{
    const EBioImportColKind kind = m_cols.columns[position].kind;
    const int fieldId = kind == EBioImportColKind::AnimalId ? m_fieldIds.inputId : m_fieldIds.byColumn[position];
    return fieldId != 0 ? m_reg.FieldLabel(fieldId) : BioImportColKindText(kind);
}

void RebuildFromRecords(CBioReg& reg)
{
    reg.RebuildPopulation();
    reg.RebuildIndexes();
    reg.RebuildMetadata();
}

struct SImportResult
{
    QString error;
    bool outOfMemory = false;
};

/// Reads the table into the emptied register, and builds the register's indexes and population once the rows of the
/// import are gone. A table may need more memory than the machine has, whatever the Columns page estimated: a failed
/// allocation ends the import with a message.
SImportResult ImportRows(CBioReg& reg, const CBioImportCols& cols, const SBioImportFieldIds& fieldIds,
                         CCmnProgressDialog* progress, CCmnTextFileReader& reader, const CCmnCSVFormat& format,
                         const SBioImportHeaderDecision& header, const SBioImportSkippedLines& skipped,
                         const SBioImportRowsRecord& record, const CCmnTextEncoding& encoding, QStringList& messages)
{
    std::optional<CTableImporter> importer(std::in_place, reg, cols, skipped, record, fieldIds, encoding, progress);
    qint64 rows = 0;
    QString error;
    const bool ranOut = CmnRanOutOfMemory([&] {
        error = importer->Run(reader, format, header);
        if (const QString charset = CharsetMessage(encoding, importer->OtherSetRecords()); !charset.isEmpty())
            messages << charset;
        messages << importer->Messages();
        rows = importer->RowsRead();
        importer.reset();
        RebuildFromRecords(reg);
    });
    if (!ranOut)
        return {error};
    if (importer)
        rows = importer->RowsRead();
    importer.reset();
    return {BioImportMemoryRanOutMessage(rows, "so nothing was imported"), true};
}

} // namespace

QString CBioReg::ImportTable(CCmnProgressDialog* progress, QStringList* messages, const CCmnRegUsageMask& usage,
                             const CCmnTextEncoding& encoding, const CCmnCSVFormat& format,
                             const SBioImportHeaderDecision& header, const SBioImportSkippedLines& skipped,
                             const SBioImportRowsRecord& rows, const CBioImportCols& columns, CCmnTextFileReader& lines,
                             int maxUserFields, const QString& maxUserFieldsNote)
{
    if (const QString refusal = columns.Validate(); !refusal.isEmpty())
        return refusal;

    const CCmnRegFieldsSettings fieldsBefore = FieldsSettings();
    ClearRecords();
    RebuildFromRecords(*this);
    const SBioImportFields fields = BioCreateImportFields(*this, columns, usage, maxUserFields);
    SetFieldsSettings(fields.settings, false);
    *messages << BioCutLabelsMessages(columns, fields.cutLabels);
    if (fields.discardedColumns > 0)
        *messages << BioDiscardedColumnsMessage(fields.discardedColumns, maxUserFieldsNote);

    const SImportResult result =
        ImportRows(*this, columns, fields.ids, progress, lines, format, header, skipped, rows, encoding, *messages);
    if (result.outOfMemory) {
        ClearRecords();
        SetFieldsSettings(fieldsBefore, false);
        RebuildFromRecords(*this);
    }
    return result.error;
}
