#include "tableimport/decide/record/record.h"

#include "tableimport/decide/record/datenotes.h"
#include "tableimport/decide/survey/survey.h"
#include "tableimport/lines/lonelines.h"
#include "tableimport/lines/tablerecords.h"
#include "tableimport/words/dateformat.h"
#include "tableimport/words/headerwords.h"

namespace {

/// The lone lines of the table's rows but for its lines of totals, as the import reads them with the columns, which
/// only valid columns do; nothing where the reading was cancelled.
std::optional<QList<SBioImportLoneLine>> ReadLoneLines(const SBioImportTable& table, const CBioImportCols& cols,
                                                       const QList<int>& totals, QWidget* window)
{
    if (!table.rows || !cols.Validate().isEmpty())
        return QList<SBioImportLoneLine>();
    CBioImportLoneLinesOfRows lone(cols, table.isDump && table.isDump());
    const auto add = [&](const QStringList& row, int line) {
        if (!CmnCSVIsEmptyRecord(row) && !totals.contains(line))
            lone.Add(line, row);
    };
    if (!table.rows(add, window))
        return std::nullopt;
    return lone.WithoutAnimals();
}

/// For the columns, from the last rows of the table kept with the shapes of their IDs, where `loneShapedRows` rows are
/// shaped as lone lines.
std::optional<SBioImportSkippedLines> FromLastRows(const CBioImportTotalsLines& lastRows, qint64 loneShapedRows,
                                                   const SBioImportTable& table, const CBioImportCols& cols,
                                                   QWidget* window)
{
    SBioImportSkippedLines skipped{lastRows.Lines(cols), {}};
    // The lines of totals are no lone lines.
    const auto shapedTotals = std::ranges::count_if(lastRows.Last(), [&skipped](const CBioImportFooterRows::SRow& row) {
        return skipped.totals.contains(row.line) && BioImportMayBeLone(row.cells);
    });
    if (loneShapedRows <= shapedTotals)
        return skipped;
    std::optional<QList<SBioImportLoneLine>> lone = ReadLoneLines(table, cols, skipped.totals, window);
    if (!lone)
        return std::nullopt;
    skipped.lone = std::move(*lone);
    return skipped;
}

std::optional<SBioImportSkippedLines> ReadSkippedLines(const SBioImportTable& table, const CBioImportCols& cols,
                                                       QWidget* window)
{
    const qsizetype ids = cols.Position(EBioImportColKind::AnimalId);
    CBioImportTotalsLines lastRows(ids >= 0 ? QList<qsizetype>{ids} : QList<qsizetype>());
    qint64 loneShapedRows = 0;
    const auto add = [&](const QStringList& row, int line) {
        if (CmnCSVIsEmptyRecord(row))
            return;
        lastRows.Add(line, row);
        loneShapedRows += BioImportMayBeLone(row) ? 1 : 0;
    };
    if (table.rows && !table.rows(add, window))
        return std::nullopt;
    return FromLastRows(lastRows, loneShapedRows, table, cols, window);
}

/// For the columns, from what the record kept where it weighed the shapes of their IDs, or else from a reading.
std::optional<SBioImportSkippedLines> SkippedLines(const SBioImportDecision& record, const SBioImportTable& table,
                                                   const CBioImportCols& cols, QWidget* window)
{
    if (!record.lastRows.Weighs(cols))
        return ReadSkippedLines(table, cols, window);
    return FromLastRows(record.lastRows, record.loneShapedRows, table, cols, window);
}

/// Makes the record of one table, one pass after another.
class CBioImportDecider
{
public:
    CBioImportDecider(const QStringList& headers, const QList<QStringList>& sample, const SBioImportTable& table,
                      QWidget* window)
        : m_headers(headers), m_sample(sample), m_table(table), m_window(window), m_dump(table.isDump && table.isDump())
    {
        m_record.key = table.key ? table.key() : QString();
        m_record.headers = headers;
    }

    /// The order of the passes: each may only add to what those before it chose.
    SBioImportDecision Decide()
    {
        DeduceFromTheSample();
        m_first = Survey(m_deduced, nullptr);
        TakeTheLabelsOfBlocks();
        SurveyRelinked();
        SurveyAnewForTheTotals();
        Record(Chosen());
        LinkTheParentCells();
        return std::move(m_record);
    }

private:
    void DeduceFromTheSample();
    /// Where blocks past the sample add labels to the header line's, the columns are deduced and surveyed anew with
    /// those labels too, so that each added label becomes a column.
    void TakeTheLabelsOfBlocks();
    CBioImportColsSurvey Survey(const CBioImportCols& start, const CBioImportCols* settleBy);
    /// Where the parents name the animals by another column, the table is surveyed anew with that one for IDs, from
    /// what the first survey read of it, or else by reading it again.
    void SurveyRelinked();
    /// Where the columns chosen find other lines of totals at the end than the choices before the last rows did, the
    /// table is surveyed anew with those that the columns chosen find, as the import skips them.
    void SurveyAnewForTheTotals();
    CBioImportColsSurvey& Chosen() { return m_relinked ? *m_relinked : *m_first; }
    void Record(const CBioImportColsSurvey& chosen);
    void RecordHeadingsNotTaken();
    /// Which row each parent cell names under the columns chosen, as the last reading of the rows resolved them; where
    /// that reading could not hold them, they are left to be read again.
    void LinkTheParentCells();
    /// For the columns chosen, where the whole table was read; where a reading of the rows that they need is cancelled,
    /// the record is not whole.
    void RecordSkippedLines();
    /// From the last reading of the rows, or where the columns chosen read the dates otherwise, from another.
    void RecordDateNotes();
    bool ReadRows(const CBioImportRowVisitor& visit) const;

    QStringList m_headers;
    const QList<QStringList>& m_sample;
    const SBioImportTable& m_table;
    QWidget* const m_window;
    const bool m_dump;
    /// The user's own date format, where the table's dates allow it.
    const QString m_preferredDateFormat = CBioImportCols().dateformat;
    CBioImportCols m_deduced;
    std::optional<CBioImportCols> m_relinkedCols;
    std::optional<CBioImportColsSurvey> m_first;
    std::optional<CBioImportColsSurvey> m_relinked;
    std::optional<CBioImportFieldLooks> m_fieldLooks;   ///< Of the last reading of the rows.
    std::optional<CBioImportSexTickColumns> m_sexTicks; ///< Likewise.
    /// Of the same, for which row each parent cell names once the columns are chosen.
    std::optional<CBioImportParentLinksReading> m_linksReading;
    std::optional<CBioImportDateNotes> m_dateNotes; ///< Likewise.
    SBioImportDecision m_record;
};

void CBioImportDecider::DeduceFromTheSample()
{
    CBioImportDateCells sampleDates;
    std::ranges::for_each(m_sample, [&sampleDates](const QStringList& row) { sampleDates.Add(row); });
    SBioImportColsDeduction deduced =
        BioImportDeduceColumns(m_headers, m_sample, sampleDates.Format(m_preferredDateFormat).pattern);
    m_deduced = std::move(deduced.cols);
    m_record.deducedReasons = std::move(deduced.reasons);
}

void CBioImportDecider::TakeTheLabelsOfBlocks()
{
    if (!m_record.whole || !m_table.labelsOfBlocks)
        return;
    const qsizetype width = m_table.header ? m_table.header().cells.size() : m_headers.size();
    QStringList labels = BioImportLabelsWithBlocks(m_headers, width, m_table.labelsOfBlocks());
    if (labels == m_headers)
        return;
    m_headers = std::move(labels);
    m_record.headers = m_headers;
    DeduceFromTheSample();
    m_first = Survey(m_deduced, nullptr);
}

CBioImportColsSurvey CBioImportDecider::Survey(const CBioImportCols& start, const CBioImportCols* settleBy)
{
    CBioImportColsSurvey surveyed(start, m_headers, m_dump);
    CBioImportFieldLooks& looks = m_fieldLooks.emplace(start, m_headers);
    CBioImportSexTickColumns& ticks = m_sexTicks.emplace(start, m_headers);
    m_linksReading.emplace();
    CBioImportDateNotes& dates = m_dateNotes.emplace(start, m_dump);
    if (settleBy)
        surveyed.SettleBy(*settleBy);
    SBioImportTableSize& size = m_record.size;
    size = {};
    qint64& loneShapedRows = m_record.loneShapedRows = 0;
    m_record.whole = ReadRows([&](const QStringList& row, int line) {
        surveyed.Add(row, line);
        looks.Add(row);
        ticks.Add(row, line);
        dates.Add(row, line);
        size.Add(row);
        if (m_linksReading)
            m_linksReading->Add(row, line);
        loneShapedRows += BioImportMayBeLone(row) ? 1 : 0;
    });
    return surveyed;
}

void CBioImportDecider::SurveyRelinked()
{
    m_relinkedCols = m_record.whole ? m_first->LinkedByTheParentsColumn() : std::nullopt;
    if (!m_relinkedCols)
        return;
    m_relinked = m_first->Relinked(*m_relinkedCols);
    if (!m_relinked)
        m_relinked = Survey(*m_relinkedCols, nullptr);
}

void CBioImportDecider::SurveyAnewForTheTotals()
{
    CBioImportColsSurvey& chosen = Chosen();
    if (!m_record.whole || chosen.FindsItsOwnTotals())
        return;
    const CBioImportCols result = chosen.Result();
    chosen = Survey(m_relinkedCols ? *m_relinkedCols : m_deduced, &result);
}

void CBioImportDecider::Record(const CBioImportColsSurvey& chosen)
{
    SBioImportDecision& record = m_record;
    const SBioImportTableFacts& facts = chosen.Facts();
    std::tie(record.cols, record.surveyReasons) = chosen.ResultAndReasons();
    record.parents = chosen.ParentsOfRows();
    record.contradictions = BioImportContradictions(facts, record.cols);
    record.otherColumnOfParents = BioImportOtherColumnOfParents(facts, record.cols);
    record.parentsByPlace = chosen.ParentsByPlace();
    record.parentsByOneSex = chosen.ParentsByOneSex();
    record.animalZero = BioImportAnimalZero(facts, record.cols);
    record.cutNumbers = BioImportCutNumbers(m_headers, m_sample);
    record.dateFormat = BioImportDateFormat(facts, m_preferredDateFormat);
    if (record.dateFormat)
        record.cols.dateformat = record.dateFormat->pattern;
    if (m_table.header)
        record.header = m_table.header();
    record.surveys = {BioImportSurveyEvidence(*m_first)};
    if (m_relinked)
        record.surveys << BioImportSurveyEvidence(*m_relinked);
    record.sexTicks = m_sexTicks->Ticks(record.cols);
    record.loneSexTicks = m_sexTicks->LoneColumn(record.cols);
    if (record.sexTicks)
        BioImportTakeSexTicks(record.cols, *record.sexTicks);
    record.fieldLooks = m_fieldLooks->Looks(record.cols);
    record.lastRows = facts.LinesOfTotals();
    if (m_record.whole && m_table.linesAside)
        record.linesAside = m_table.linesAside();
    RecordSkippedLines();
    RecordHeadingsNotTaken();
    RecordDateNotes();
}

void CBioImportDecider::RecordDateNotes()
{
    if (!m_dateNotes->ReadAs(m_record.cols)) {
        if (!m_record.whole)
            return; // no more is read of a table whose reading was cancelled
        CBioImportDateNotes& dates = m_dateNotes.emplace(m_record.cols, m_dump);
        m_record.whole = ReadRows([&dates](const QStringList& row, int line) { dates.Add(row, line); });
    }
    m_record.dateNotes = m_dateNotes->Notes();
}

void CBioImportDecider::RecordSkippedLines()
{
    if (!m_record.whole)
        return;
    std::optional<SBioImportSkippedLines> skipped = SkippedLines(m_record, m_table, m_record.cols, m_window);
    if (skipped)
        m_record.skipped = std::move(*skipped);
    else
        m_record.whole = false;
}

void CBioImportDecider::RecordHeadingsNotTaken()
{
    const auto missing =
        std::ranges::find_if(kBioImportIdKinds, [this](EBioImportColKind kind) { return !m_record.cols.Find(kind); });
    if (missing == std::end(kBioImportIdKinds) || m_headers.isEmpty())
        return;
    if (QList<SBioImportHeadingRefusal> reasons = BioImportHeadingRefusals(m_headers, m_sample, *missing);
        !reasons.isEmpty())
        m_record.headingsNotTaken = SBioImportHeadingsNotTaken{*missing, std::move(reasons)};
}

void CBioImportDecider::LinkTheParentCells()
{
    if (!m_record.whole || !m_linksReading || !m_record.cols.Validate().isEmpty())
        return;
    m_record.linksToRead = !m_linksReading->Holds();
    if (!m_record.linksToRead)
        BioImportTakeRowsLinked(m_record,
                                m_linksReading->Links(m_record.cols, m_dump, m_record.skipped, m_record.linesAside));
    m_linksReading.reset();
}

bool CBioImportDecider::ReadRows(const CBioImportRowVisitor& visit) const
{
    if (!m_table.rows) {
        for (const QStringList& row : m_sample)
            visit(row, 0);
        return true;
    }
    return m_table.rows(visit, m_window);
}

} // namespace

std::optional<SBioImportSkippedLines> BioImportSkippedLines(const SBioImportDecision& record,
                                                            const SBioImportTable& table, const CBioImportCols& cols,
                                                            QWidget* window)
{
    if (cols == record.cols)
        return record.skipped;
    return SkippedLines(record, table, cols, window);
}

std::optional<SBioImportSkippedLines> BioImportReadSkippedLines(const SBioImportTable& table,
                                                                const CBioImportCols& cols, QWidget* window)
{
    return ReadSkippedLines(table, cols, window);
}

void BioImportTakeRowsLinked(SBioImportDecision& record, SBioImportRowsLinked linked)
{
    record.rowsLinked = std::move(linked);
    record.linksToRead = false;
    // The rows that ticks give no sex are counted among the rows that the import keeps.
    const SBioImportUnsexed& unsexed = record.rowsLinked->taken.unsexedByTicks;
    if (record.sexTicks)
        std::tie(record.sexTicks->unsexed, record.sexTicks->firstUnsexedLine) =
            std::pair{unsexed.rows, unsexed.firstLine};
    // The parents without rows are told as the links count them, by their shapes, rather than as the survey did.
    if (!record.surveys.isEmpty())
        record.surveys.back().parentsOfNoRow.reset();
}

SBioImportDecision BioImportDecide(const QStringList& headers, const QList<QStringList>& sample,
                                   const SBioImportTable& table, QWidget* window)
{
    return CBioImportDecider(headers, sample, table, window).Decide();
}
