#include "tableimport/decide/linking/linkedrows.h"

#include <utility>

namespace {

constexpr EBioSex kSides[] = {EBioSex::Male, EBioSex::Female};

/// Of each ID that a row mentions: as the first of them writes it, and whether it is that of a row.
bool CollectIds(CBioImportIdsOfRows& idsOfRows, int count, const FBioImportVisitRows& visit)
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
    if (!CollectIds(idsOfRows, ids.Count(), visit))
        return false;
    LinkWrittenOtherwise(linker, rows, ids, idsOfRows);
    for (const SBioImportRow& row : rows) {
        for (const EBioSex side : kSides) {
            if (const int id = row.Parent(side).id; id != 0)
                linker.CountParent(rows, row, side, idsOfRows[id].state);
        }
    }
    return true;
}
