#include "tableimport/decide/linking/rowstaken.h"

#include "breeding/fieldids.h"
#include "foundation/textfiles/csvcell.h"
#include "tableimport/decide/linking/parentlinks.h"

#include <algorithm>
#include <optional>

namespace {

/// The words that head a column of litters, in upper case, within the heading.
bool NamesALitter(const QString& label)
{
    static const QStringList words = {"LITTER",     "WURF",   "PORTÉE", "WORP", "NIDIATA",
                                      "CUCCIOLATA", "CAMADA", "KULL",   "MIOT", "VRH"};
    const QString upper = label.toUpper();
    return std::ranges::any_of(words, [&upper](const QString& word) { return upper.contains(word); });
}

/// An ID as the start that a litter's pups share and the number of the pup after it: "Pup 2-3" as "Pup 2-" and 3;
/// none without a number at its end, or without a start.
std::optional<std::pair<QString, qint64>> PupNumber(const QString& id)
{
    constexpr qsizetype kMostDigits = 9;
    qsizetype start = id.size();
    while (start > 0 && id[start - 1].isDigit())
        --start;
    if (start == 0 || start == id.size() || id.size() - start > kMostDigits)
        return std::nullopt;
    return std::pair{id.left(start), id.mid(start).toLongLong()};
}

} // namespace

void BioImportFillFromTheFirstRow(SBioImportRow& pup, const SBioImportRow& first, bool births)
{
    pup.sire = first.sire;
    pup.dam = first.dam;
    pup.sireByName = first.sireByName;
    pup.damByName = first.damByName;
    if (births)
        pup.record->SetValue(kBioBirthField, ECmnDataType::Date,
                             first.record->Value(kBioBirthField, ECmnDataType::Date));
}

qsizetype BioImportLitterColumn(const CBioImportCols& cols)
{
    for (qsizetype position = 0; position < cols.columns.size(); ++position) {
        const CBioImportCols::CElt& column = cols.columns[position];
        if (column.kind == EBioImportColKind::UserField && NamesALitter(column.label))
            return position;
    }
    return -1;
}

bool BioImportCommentIsRow(const QStringList& cells, qsizetype columns, qsizetype trailingEmptyCells)
{
    qsizetype size = cells.size();
    for (; trailingEmptyCells > 0 && size > 1 && cells[size - 1].isEmpty(); --trailingEmptyCells)
        --size;
    const auto filled =
        std::ranges::count_if(cells, [](const QString& cell) { return !CmnCSVTrimmed(cell).isEmpty(); });
    return size == columns && filled > 1;
}

QList<int> BioImportNamedCommentRows(const CBioImportRows& rows, const std::unordered_set<int>& commentRows,
                                     int idCount)
{
    if (commentRows.empty())
        return {};
    std::vector<bool> namedIds(idCount + 1);
    std::unordered_set<QString> namedNames;
    for (const SBioImportRow& row : rows) {
        for (const EBioSex side : {EBioSex::Male, EBioSex::Female}) {
            if (row.ParentByName(side))
                namedNames.insert(row.Parent(side).name.toUpper());
            else
                namedIds[row.Parent(side).id] = true;
        }
    }
    namedIds[0] = false;
    QList<int> named;
    for (const SBioImportRow& row : rows) {
        const bool isNamed =
            namedIds[row.animal.id] || (!row.animal.name.isEmpty() && namedNames.contains(row.animal.name.toUpper()));
        if (commentRows.contains(row.lineNumber) && isNamed)
            named << row.lineNumber;
    }
    return named;
}

std::unordered_set<int> BioImportLinesOfNoAnimal(const std::unordered_set<int>& commentRows, const QList<int>& named,
                                                 const SBioImportSkippedLines& skipped)
{
    std::unordered_set<int> lines = commentRows;
    for (const int line : named)
        lines.erase(line);
    for (const SBioImportLoneLine& lone : skipped.lone)
        lines.insert(lone.line);
    return lines;
}

QList<int> BioImportDropRowsWithoutId(CBioImportRows& rows)
{
    QList<int> lines;
    rows.EraseIf([&lines](const SBioImportRow& row) {
        if (row.animal.id)
            return false;
        lines << row.lineNumber;
        return true;
    });
    return lines;
}

std::optional<SBioImportRepeatedIds> BioImportDropRowsWithRepeatedIds(CBioImportRows& rows, const CBioImportIds& ids,
                                                                      const FBioImportVisitRows& visit)
{
    SBioImportRepeatedIds repeated;
    std::vector<bool> seen(ids.Count() + 1);
    const bool finished = visit("Detecting duplicate IDs...", [&](SBioImportRow& row) {
        if (!seen[row.animal.id]) {
            seen[row.animal.id] = true;
            return;
        }
        repeated.lines << row.lineNumber;
        repeated.ids << row.animal.written.Text(ids.Id(row.animal.id));
    });
    if (!finished)
        return std::nullopt;
    if (!repeated.lines.isEmpty()) {
        const std::unordered_set<int> dropped(repeated.lines.cbegin(), repeated.lines.cend());
        rows.EraseIf([&dropped](const SBioImportRow& row) { return dropped.contains(row.lineNumber); });
    }
    return repeated;
}

SBioImportUnsexed BioImportUnsexedByTicks(const CBioImportRows& rows)
{
    SBioImportUnsexed unsexed;
    for (const SBioImportRow& row : rows) {
        if (row.unsexedByTicks && unsexed.rows++ == 0)
            unsexed.firstLine = row.lineNumber;
    }
    return unsexed;
}

SBioImportUnconverted BioImportUnconvertedCells(const CBioImportRows& rows)
{
    SBioImportUnconverted unconverted;
    for (const SBioImportRow& row : rows) {
        for (const int position : row.unconvertedColumns)
            unconverted.linesByColumn[position] << row.lineNumber;
        if (!row.unconvertedSex.isEmpty())
            unconverted.sexWords[row.lineNumber] = row.unconvertedSex;
    }
    return unconverted;
}

CBioImportLitterFilling::CBioImportLitterFilling(const CBioImportCols& cols, const CBioImportIds& ids,
                                                 const CBioImportParentLinker& linker)
    : m_ids(ids), m_linker(linker), m_sirePosition(cols.Position(EBioImportColKind::SireId)),
      m_damPosition(cols.Position(EBioImportColKind::DamId)),
      m_birthPosition(cols.Position(EBioImportColKind::DateOfBirth)), m_litterPosition(BioImportLitterColumn(cols))
{
    if (m_litterPosition >= 0)
        m_fills.column = cols.columns[m_litterPosition].label.trimmed();
    m_fills.births = m_birthPosition >= 0;
}

SBioImportLitterFills CBioImportLitterFilling::Fill(CBioImportRows& rows)
{
    if (m_sirePosition < 0 || m_damPosition < 0)
        return m_fills;
    SRun run;
    const SBioImportRow* last = nullptr;
    for (SBioImportRow& row : rows) {
        if (GivesTheLitter(row)) {
            if (run.first)
                FillRun(run, &row, true);
            run = {last, &row, {}};
        } else if (run.first && GivesNoneOfTheLitter(row) && !m_linker.WritesEmptyParent(row.lineNumber)) {
            run.below.push_back(&row);
        } else {
            if (run.first)
                FillRun(run, &row, false);
            run = {};
        }
        last = &row;
    }
    if (run.first)
        FillRun(run, nullptr, false);
    return m_fills;
}

bool CBioImportLitterFilling::GivesTheLitter(const SBioImportRow& row) const
{
    return (row.sire.id || row.sireByName) && (row.dam.id || row.damByName) &&
           (m_birthPosition < 0 || row.record->HasValue(kBioBirthField));
}

bool CBioImportLitterFilling::GivesNoneOfTheLitter(const SBioImportRow& row) const
{
    return !row.sire.id && !row.sireByName && !row.dam.id && !row.damByName &&
           (m_birthPosition < 0 || !row.record->HasValue(kBioBirthField)) &&
           !row.unconvertedColumns.contains(m_sirePosition) && !row.unconvertedColumns.contains(m_damPosition) &&
           !row.unconvertedColumns.contains(m_birthPosition);
}

QString CBioImportLitterFilling::IdText(const SBioImportRow& row) const
{
    return row.animal.id != 0 ? row.animal.written.Text(m_ids.Id(row.animal.id)) : QString();
}

bool CBioImportLitterFilling::IdsNumberOneLitter(const SRun& run, const SBioImportRow* after) const
{
    const auto litter = PupNumber(IdText(*run.first));
    const auto ofLitter = [this, &litter](const SBioImportRow* row) {
        const auto pup = row ? PupNumber(IdText(*row)) : std::nullopt;
        return pup && pup->first == litter->first;
    };
    if (!litter || run.below.empty() || ofLitter(run.before) || ofLitter(after))
        return false;
    for (size_t i = 0; i < run.below.size(); ++i) {
        if (PupNumber(IdText(*run.below[i])) != std::pair{litter->first, litter->second + qint64(i) + 1})
            return false;
    }
    return true;
}

void CBioImportLitterFilling::FillRun(const SRun& run, const SBioImportRow* after, bool between)
{
    const SBioImportRow& first = *run.first;
    const bool byIds = m_litterPosition < 0 && IdsNumberOneLitter(run, after);
    if (byIds && m_fills.byIds.isEmpty())
        std::tie(m_fills.firstById, m_fills.itsFirstRow) = std::pair{IdText(*run.below.front()), IdText(first)};
    const QString& ofFirst = first.litter;
    auto row = run.below.begin();
    for (; row != run.below.end() && (byIds || (!ofFirst.isEmpty() && (*row)->litter == ofFirst)); ++row) {
        SBioImportRow& pup = **row;
        BioImportFillFromTheFirstRow(pup, first, m_birthPosition >= 0);
        (byIds ? m_fills.byIds : m_fills.filled) << pup.lineNumber;
        m_fills.rows.push_back({pup.lineNumber, first.lineNumber});
    }
    // The others may be founders, unless rows of a litter follow them, and founders have their births.
    for (; between && m_birthPosition >= 0 && row != run.below.end(); ++row)
        m_fills.unfilled << (*row)->lineNumber;
}
