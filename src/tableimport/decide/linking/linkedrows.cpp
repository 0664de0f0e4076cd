#include "tableimport/decide/linking/linkedrows.h"

#include "breeding/fieldids.h"
#include "tableimport/lines/skippedlines.h"

#include <array>
#include <utility>

namespace {

constexpr EBioSex kSides[] = {EBioSex::Male, EBioSex::Female};

/// Drops the rows that give no animal and fills the litters.
std::optional<SBioImportRowsTaken> Take(CBioImportRows& rows, const std::unordered_set<int>& commentRows,
                                        const SBioImportSkippedLines& skipped, const CBioImportCols& cols,
                                        const CBioImportIds& ids, const CBioImportParentLinker& linker,
                                        const FBioImportVisitRows& visit)
{
    SBioImportRowsTaken taken;
    taken.commentRows = BioImportNamedCommentRows(rows, commentRows, ids.Count());
    const std::unordered_set<int> dropped = BioImportLinesOfNoAnimal(commentRows, taken.commentRows, skipped);
    rows.EraseIf([&dropped](const SBioImportRow& row) { return dropped.contains(row.lineNumber); });
    taken.withoutId = BioImportDropRowsWithoutId(rows);
    taken.litters = CBioImportLitterFilling(cols, ids, linker).Fill(rows);
    std::optional<SBioImportRepeatedIds> repeated = BioImportDropRowsWithRepeatedIds(rows, ids, visit);
    if (!repeated)
        return std::nullopt;
    taken.repeatedIds = std::move(*repeated);
    taken.unsexedByTicks = BioImportUnsexedByTicks(rows);
    taken.unconverted = BioImportUnconvertedCells(rows);
    return taken;
}

/// Of the rows once linked, read in one walk: the parent cells that the linking moved from the IDs that they were read
/// as, by those IDs' keys, row by row, and the sexes that parenthood gives.
void RecordTheLinks(SBioImportRowsLinked& linked, const CBioImportRows& rows,
                    const std::vector<std::array<int, 2>>& keysBefore, const CBioImportIds& ids,
                    CBioImportIdsOfRows& idsOfRows, const CBioImportCols& cols)
{
    CBioImportParentSexCount sexes(cols);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SBioImportRow& row = rows[i];
        for (int side = 0; side < 2; ++side) {
            const SBioImportMention& parent = row.Parent(kSides[side]);
            if (parent.id != keysBefore[i][side])
                linked.resolved.push_back({row.lineNumber, kSides[side], ids.IdOrNone(keysBefore[i][side]),
                                           ids.IdOrNone(parent.id), parent.written.Text(ids.Id(parent.id)),
                                           parent.name});
        }
        sexes.Add(row, idsOfRows[row.animal.id].named);
    }
    linked.parentSexes = sexes.Result();
}

} // namespace

size_t BioImportDigestOfRows(const CBioImportRows& rows, const CBioImportIds& ids, const CBioImportParentLinker& linker)
{
    size_t digest = qHash(rows.size());
    const auto add = [&digest](const auto& value) {
        digest ^= qHash(value) + 0x9e3779b97f4a7c15U + (digest << 6) + (digest >> 2);
    };
    for (const SBioImportRow& row : rows) {
        add(row.lineNumber);
        for (const SBioImportMention* mention : {&row.animal, &row.sire, &row.dam}) {
            add(mention->id != 0 ? std::visit([](const auto& id) { return qHash(id); }, ids.Id(mention->id)) : 0);
            add(mention->written.Text(ids.Id(mention->id)));
            add(mention->name);
        }
        add(row.sireByName);
        add(row.damByName);
        add(linker.WritesEmptyParent(row.lineNumber));
        add(row.litter);
        add(row.record->HasValue(kBioBirthField));
        add(row.unsexedByTicks);
        for (const int position : row.unconvertedColumns)
            add(position);
    }
    return digest;
}

bool BioImportCollectIds(CBioImportIdsOfRows& idsOfRows, int count, const FBioImportVisitRows& visit)
{
    idsOfRows.Resize(count + 1);
    return visit("Building ID list...", [&idsOfRows](const SBioImportRow& row) {
        for (const SBioImportMention* mention : {&row.animal, &row.sire, &row.dam}) {
            if (mention->id == 0)
                continue;
            SBioImportIdOfRows& id = idsOfRows[mention->id];
            if (!std::exchange(id.mentioned, true)) {
                id.written = mention->written;
                id.lineNumber = row.lineNumber;
            }
            id.state.hasRow = id.state.hasRow || mention == &row.animal;
        }
    });
}

namespace {

void LinkWrittenOtherwise(CBioImportParentLinker& linker, CBioImportParentLinker::CRows& rows, const CBioImportIds& ids,
                          CBioImportIdsOfRows& idsOfRows)
{
    const auto hasRow = [&idsOfRows](int id) { return idsOfRows[id].mentioned && idsOfRows[id].state.hasRow; };
    CBioImportParentLinker::CParentsWithoutRows parents;
    for (int id = 1; id < int(idsOfRows.Count()); ++id) {
        const SBioImportIdOfRows& of = idsOfRows[id];
        if (of.mentioned && !of.state.hasRow && !CBioImportParentLinker::IsNameKey(ids.Id(id)))
            parents.emplace_back(id, of.written.Text(ids.Id(id)));
    }
    // Each of the IDs resolved is now written nowhere else.
    for (const int id : linker.LinkWrittenOtherwise(rows, parents, hasRow))
        idsOfRows[id].mentioned = false;
}

} // namespace

bool BioImportLinkRows(CBioImportParentLinker& linker, CBioImportParentLinker::CRows& rows, const CBioImportIds& ids,
                       CBioImportIdsOfRows& idsOfRows, const FBioImportVisitRows& visit)
{
    linker.LinkByName(rows);
    if (!BioImportCollectIds(idsOfRows, ids.Count(), visit))
        return false;
    LinkWrittenOtherwise(linker, rows, ids, idsOfRows);
    for (const SBioImportRow& row : rows) {
        for (int side = 0; side < 2; ++side) {
            if (const int id = row.Parent(kSides[side]).id; id != 0) {
                linker.CountParent(rows, row, kSides[side], idsOfRows[id].state);
                idsOfRows[id].named[side] = true;
            }
        }
    }
    return true;
}

std::optional<SBioImportRowsLinked>
BioImportTakeAndLinkRows(CBioImportRows& rows, const std::unordered_set<int>& commentRows,
                         const SBioImportSkippedLines& skipped, const CBioImportCols& cols, CBioImportIds& ids,
                         CBioImportParentLinker& linker, CBioImportIdsOfRows& idsOfRows,
                         const FBioImportVisitRows& visit)
{
    std::optional<SBioImportRowsTaken> taken = Take(rows, commentRows, skipped, cols, ids, linker, visit);
    if (!taken)
        return std::nullopt;
    // The linking changes a cell by moving it to another ID, so the keys before it show which cells it changed.
    std::vector<std::array<int, 2>> keysBefore;
    keysBefore.reserve(size_t(rows.size()));
    for (const SBioImportRow& row : rows)
        keysBefore.push_back({row.sire.id, row.dam.id});
    if (!BioImportLinkRows(linker, rows, ids, idsOfRows, visit))
        return std::nullopt;
    SBioImportRowsLinked linked{.taken = std::move(*taken), .links = linker.Links(), .rows = rows.size()};
    RecordTheLinks(linked, rows, keysBefore, ids, idsOfRows, cols);
    return linked;
}
