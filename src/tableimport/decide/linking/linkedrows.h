#pragma once
// The rows of a table taken and their parent cells resolved once all rows are read, with the record of it.

#include "tableimport/decide/linking/parentlinks.h"

#include <array>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

/// What the linking of the rows knows of an ID.
struct SBioImportIdOfRows
{
    CBioImportWrittenId written; ///< As the first row that names it writes it.
    int lineNumber = 0;          ///< Of that row.
    /// By a row that gives an animal, and not resolved to another row's ID.
    bool mentioned = false;
    CBioImportParentLinker::SIdState state;
    /// Once the rows are linked: a row names it as its sire, and one as its dam.
    std::array<bool, 2> named{false, false};
};

/// The same of each ID, by its key, kept where the caller keeps its own of the IDs, so that a million IDs take one
/// vector.
class CBioImportIdsOfRows
{
public:
    virtual ~CBioImportIdsOfRows() = default;
    /// The keys are then 0, which stands for none, to `count` - 1.
    virtual void Resize(size_t count) = 0;
    virtual size_t Count() const = 0;
    virtual SBioImportIdOfRows& operator[](int key) = 0;
};

/// The same in a vector of the caller's records of the IDs.
template<class Id>
class TBioImportIdsOfRows final : public CBioImportIdsOfRows
{
public:
    explicit TBioImportIdsOfRows(std::vector<Id>& ids) : m_ids(ids) {}

    void Resize(size_t count) override { m_ids.resize(count); }
    size_t Count() const override { return m_ids.size(); }
    SBioImportIdOfRows& operator[](int key) override { return m_ids[key]; }

private:
    std::vector<Id>& m_ids;
};

/// Resolves the parent cells of the rows that give animals, once the rows that give none are gone and the litters are
/// filled, by the linker that read the rows: the parents given by name alone, then the IDs that the rows mention, kept
/// in `idsOfRows`, then the parent IDs written otherwise than their rows, and last the count of the parents in the
/// order of the rows, which marks each ID as it is named. False where a visit was cancelled.
bool BioImportLinkRows(CBioImportParentLinker& linker, CBioImportParentLinker::CRows& rows, const CBioImportIds& ids,
                       CBioImportIdsOfRows& idsOfRows, const FBioImportVisitRows& visit);

/// Of each ID that a row mentions: as the first of them writes it, and whether it is that of a row. False where the
/// visit was cancelled.
bool BioImportCollectIds(CBioImportIdsOfRows& idsOfRows, int count, const FBioImportVisitRows& visit);

/// A digest of the rows as they were read, of all that their taking and linking reads of them, by which a record of
/// that is known to have been made of the same rows.
size_t BioImportDigestOfRows(const CBioImportRows& rows, const CBioImportIds& ids,
                             const CBioImportParentLinker& linker);

/// Takes the rows as the import does, by the linker that read them (the lines of no animal, the comment rows among
/// `commentRows` that no row names, the rows without an ID and those of a repeated ID, and the litters filled), then
/// links them, and records it all. The one place where it is decided: the Columns page records it so, and the import
/// applies the record, or where it has none that fits its rows, decides its own rows by it. Nothing where a visit was
/// cancelled.
std::optional<SBioImportRowsLinked>
BioImportTakeAndLinkRows(CBioImportRows& rows, const std::unordered_set<int>& commentRows,
                         const SBioImportSkippedLines& skipped, const CBioImportCols& cols, CBioImportIds& ids,
                         CBioImportParentLinker& linker, CBioImportIdsOfRows& idsOfRows,
                         const FBioImportVisitRows& visit);
