#pragma once
// Which row each parent cell of the rows that give animals names, resolved once all rows are read.

#include "tableimport/decide/linking/parentlinks.h"

#include <functional>
#include <vector>

/// What the linking of the rows knows of an ID.
struct SBioImportIdOfRows
{
    CBioImportWrittenId written; ///< As the first row that names it writes it.
    int lineNumber = 0;          ///< Of that row.
    /// By a row that gives an animal, and not resolved to another row's ID.
    bool mentioned = false;
    CBioImportParentLinker::SIdState state;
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
/// order of the rows. False where a visit was cancelled.
bool BioImportLinkRows(CBioImportParentLinker& linker, CBioImportParentLinker::CRows& rows, const CBioImportIds& ids,
                       CBioImportIdsOfRows& idsOfRows, const FBioImportVisitRows& visit);
