#include "tableimport/apply/recordedrows.h"

#include <algorithm>
#include <unordered_map>

namespace {

/// The row of the line among rows in the order of their lines; null where none is.
template<class Rows>
auto* RowOfLine(Rows& rows, int line)
{
    qsizetype low = 0;
    qsizetype high = rows.size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (rows[middle].lineNumber < line)
            low = middle + 1;
        else
            high = middle;
    }
    return low < rows.size() && rows[low].lineNumber == line ? &rows[low] : nullptr;
}

bool InTheOrderOfTheirLines(const CBioImportRows& rows)
{
    for (qsizetype i = 1; i < rows.size(); ++i) {
        if (rows[i - 1].lineNumber >= rows[i].lineNumber)
            return false;
    }
    return true;
}

bool GivesNoParent(const SBioImportRow& row)
{
    return row.sire.id == 0 && row.dam.id == 0 && !row.sireByName && !row.damByName;
}

/// What the record takes of the rows, checked against them line by line.
class CFit
{
public:
    CFit(const SBioImportRowsLinked& record, const CBioImportRows& rows, const std::unordered_set<int>& commentRows,
         const SBioImportSkippedLines& skipped, const CBioImportIds& ids)
        : m_record(record), m_rows(rows), m_commentRows(commentRows), m_skipped(skipped), m_ids(ids)
    {}

    bool Holds()
    {
        return InTheOrderOfTheirLines(m_rows) && CommentRowsFit() && DroppedRowsFit() && FillsFit() &&
               m_rows.size() - qsizetype(m_dropped.size()) == m_record.rows && ResolvedCellsFit();
    }

private:
    const SBioImportRow* Row(int line) const { return RowOfLine(m_rows, line); }

    bool CommentRowsFit()
    {
        const QList<int>& named = m_record.taken.commentRows;
        if (!std::ranges::all_of(named, [this](int line) { return m_commentRows.contains(line) && Row(line); }))
            return false;
        for (const int line : BioImportLinesOfNoAnimal(m_commentRows, named, m_skipped)) {
            if (Row(line))
                m_dropped.insert(line);
        }
        return true;
    }

    /// A row is dropped once.
    bool Drops(const SBioImportRow* row) { return row && m_dropped.insert(row->lineNumber).second; }

    bool DroppedRowsFit()
    {
        const SBioImportRowsTaken& taken = m_record.taken;
        for (const int line : taken.withoutId) {
            const SBioImportRow* row = Row(line);
            if (!Drops(row) || row->animal.id != 0)
                return false;
        }
        m_droppedBeforeTheLitters = m_dropped;
        const SBioImportRepeatedIds& repeated = taken.repeatedIds;
        if (repeated.ids.size() != repeated.lines.size())
            return false;
        for (qsizetype i = 0; i < repeated.lines.size(); ++i) {
            const SBioImportRow* row = Row(repeated.lines[i]);
            if (!Drops(row) || row->animal.id == 0 ||
                row->animal.written.Text(m_ids.Id(row->animal.id)) != repeated.ids[i])
                return false;
        }
        return true;
    }

    bool FillsFit()
    {
        for (const SBioImportLitterFill& fill : m_record.taken.litters.rows) {
            const SBioImportRow* pup = Row(fill.line);
            if (!pup || !Row(fill.firstLine) || m_droppedBeforeTheLitters.contains(fill.line) ||
                m_droppedBeforeTheLitters.contains(fill.firstLine) || !GivesNoParent(*pup))
                return false;
            m_firstLineOf[fill.line] = fill.firstLine;
        }
        return true;
    }

    /// Each as it was read, or as its litter's first row gave it.
    bool ResolvedCellsFit() const
    {
        return std::ranges::all_of(m_record.resolved, [this](const SBioImportParentResolved& cell) {
            const SBioImportRow* row = Row(cell.line);
            if (!row || m_dropped.contains(cell.line))
                return false;
            const auto first = m_firstLineOf.find(cell.line);
            const SBioImportRow* from = first != m_firstLineOf.end() ? Row(first->second) : row;
            // The linking sets a cell's ID and leaves its name as it was read.
            const SBioImportMention& parent = from->Parent(cell.side);
            return m_ids.IdOrNone(parent.id) == cell.from && parent.name == cell.name;
        });
    }

    const SBioImportRowsLinked& m_record;
    const CBioImportRows& m_rows;
    const std::unordered_set<int>& m_commentRows;
    const SBioImportSkippedLines& m_skipped;
    const CBioImportIds& m_ids;
    std::unordered_set<int> m_dropped;
    std::unordered_set<int> m_droppedBeforeTheLitters;
    std::unordered_map<int, int> m_firstLineOf; ///< Of the rows filled as part of a litter.
};

void Drop(CBioImportRows& rows, const std::unordered_set<int>& lines)
{
    rows.EraseIf([&lines](const SBioImportRow& row) { return lines.contains(row.lineNumber); });
}

} // namespace

bool BioImportRecordFitsRows(const SBioImportRowsLinked& record, const CBioImportRows& rows,
                             const std::unordered_set<int>& commentRows, const SBioImportSkippedLines& skipped,
                             const CBioImportIds& ids, const CBioImportParentLinker& linker)
{
    return CFit(record, rows, commentRows, skipped, ids).Holds() &&
           BioImportDigestOfRows(rows, ids, linker) == record.digest;
}

void BioImportApplyRowsRecord(const SBioImportRowsLinked& record, CBioImportRows& rows,
                              const std::unordered_set<int>& commentRows, const SBioImportSkippedLines& skipped,
                              const CBioImportCols& cols, CBioImportIds& ids)
{
    const SBioImportRowsTaken& taken = record.taken;
    std::unordered_set<int> dropped = BioImportLinesOfNoAnimal(commentRows, taken.commentRows, skipped);
    dropped.insert(taken.withoutId.cbegin(), taken.withoutId.cend());
    Drop(rows, dropped);
    const bool births = cols.Position(EBioImportColKind::DateOfBirth) >= 0;
    for (const SBioImportLitterFill& fill : taken.litters.rows)
        BioImportFillFromTheFirstRow(*RowOfLine(rows, fill.line), *RowOfLine(rows, fill.firstLine), births);
    Drop(rows, {taken.repeatedIds.lines.cbegin(), taken.repeatedIds.lines.cend()});
    for (const SBioImportParentResolved& cell : record.resolved) {
        SBioImportRow& row = *RowOfLine(rows, cell.line);
        SBioImportMention& parent = cell.side == EBioSex::Male ? row.sire : row.dam;
        parent.id = cell.id ? ids.Key(*cell.id) : 0;
        parent.written = cell.id ? CBioImportWrittenId(*cell.id, cell.written) : CBioImportWrittenId();
        parent.name = cell.name;
    }
}
