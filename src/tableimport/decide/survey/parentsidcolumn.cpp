#include "tableimport/decide/survey/parentsidcolumn.h"
#include "foundation/textfiles/csvcell.h"

#include "tableimport/decide/linking/parentnamecolumns.h"
#include "tableimport/words/headerwords.h"
#include "tableimport/words/vocabulary.h"

namespace {

using enum EBioImportColKind;

/// Only the first user fields are followed, which is where such a column stands, so that a table of thousands of
/// columns keeps the values of a few.
constexpr qsizetype kMaxCandidates = 8;
/// The ID column fits the parents where they name at least this share of them in it, as 1 in so many.
constexpr qsizetype kFewParentsOfRows = 4;

} // namespace

namespace {

/// The first user field whose heading holds the one parent's word, and neither the other's nor a name.
qsizetype ParentIdBesideName(const CBioImportCols& deduced, const QStringList& headers,
                             bool (*holdsParent)(const QString&), bool (*holdsOther)(const QString&))
{
    for (qsizetype i = 0; i < std::min(headers.size(), deduced.columns.size()); ++i) {
        const QString heading = CmnCSVCellText(headers[i]).toUpper();
        if (deduced.columns[i].kind == UserField && holdsParent(heading) && !holdsOther(heading) &&
            !BioImportHeadingOf(heading)->Holds(EBioImportConcept::Name))
            return i;
    }
    return -1;
}

/// The column of the parent's names: the deduced column of the parent's IDs where it is headed as their names, such
/// as "Sire Name"; or else, where there is none of those IDs, the first user field headed so; -1 for none.
qsizetype ParentNamePosition(const CBioImportCols& deduced, const QStringList& headers, EBioImportColKind idKind)
{
    const auto heading = [&headers](qsizetype i) { return CmnCSVCellText(headers.value(i)); };
    const qsizetype names =
        BioImportParentNamesByHeading(deduced.columns, heading, idKind, EBioImportNamesHeading::HoldsTheName);
    const qsizetype ids = deduced.Position(idKind);
    return names >= 0 && (names == ids || (ids < 0 && deduced.columns[names].kind == UserField)) ? names : -1;
}

} // namespace

std::optional<CBioImportParentIdsBesideNames> CBioImportParentIdsBesideNames::Of(const CBioImportCols& deduced,
                                                                                 const QStringList& headers)
{
    const qsizetype sireName = ParentNamePosition(deduced, headers, SireId);
    const qsizetype damName = ParentNamePosition(deduced, headers, DamId);
    if (deduced.Position(AnimalId) < 0 || sireName < 0 || damName < 0)
        return {};
    const qsizetype sire =
        ParentIdBesideName(deduced, headers, BioImportHeaderHoldsSireWord, BioImportHeaderHoldsDamWord);
    const qsizetype dam =
        ParentIdBesideName(deduced, headers, BioImportHeaderHoldsDamWord, BioImportHeaderHoldsSireWord);
    if (sire < 0 || dam < 0)
        return {};
    CBioImportCols cols;
    cols.columns.resize(deduced.columns.size());
    cols.columns[deduced.Position(AnimalId)].kind = AnimalId;
    cols.columns[sire].kind = SireId;
    cols.columns[dam].kind = DamId;
    CBioImportParentIdsBesideNames beside(cols, headers.size());
    beside.sirePosition = sire;
    beside.damPosition = dam;
    beside.sireNamePosition = sireName;
    beside.damNamePosition = damName;
    return beside;
}

CBioImportParentsIdColumn::CBioImportParentsIdColumn(const CBioImportCols& deduced, bool keepsRowKeys)
    : m_keepsRowKeys(keepsRowKeys),
      m_hasParents(deduced.Position(AnimalId) >= 0 && deduced.Position(SireId) >= 0 && deduced.Position(DamId) >= 0)
{
    for (qsizetype i = 0; m_hasParents && i < deduced.columns.size() && m_candidates.size() < kMaxCandidates; ++i) {
        if (deduced.columns[i].kind == UserField)
            m_candidates << SCandidate{i};
    }
}

void CBioImportParentsIdColumn::Add(const QStringList& row)
{
    // An empty list detaches anew each time it is walked to be changed, at every row.
    if (m_candidates.isEmpty())
        return;
    for (SCandidate& candidate : m_candidates) {
        if (!candidate.unique)
            continue;
        const QStringView cell =
            candidate.position < row.size() ? CmnCSVCellView(row[candidate.position]) : QStringView();
        const size_t key = BioImportLinkKey(cell);
        candidate.unique = !cell.isEmpty() && !candidate.values.contains(key);
        if (candidate.unique) {
            candidate.values.insert(key);
            if (m_keepsRowKeys)
                candidate.rowKeys.append(key);
        } else {
            candidate.values = {};
            candidate.rowKeys = {};
        }
    }
}

QList<qsizetype> CBioImportParentsIdColumn::Positions() const
{
    QList<qsizetype> positions;
    for (const SCandidate& candidate : m_candidates)
        positions << candidate.position;
    return positions;
}

const CBioImportParentsIdColumn::SCandidate* CBioImportParentsIdColumn::Unique(qsizetype position) const
{
    const auto found = std::ranges::find(m_candidates, position, &SCandidate::position);
    return found != m_candidates.cend() && found->unique ? &*found : nullptr;
}

bool CBioImportParentsIdColumn::Follows(qsizetype position) const
{
    return Unique(position) != nullptr;
}

const QSet<size_t>* CBioImportParentsIdColumn::KeysAt(qsizetype position) const
{
    const SCandidate* candidate = Unique(position);
    return candidate ? &candidate->values : nullptr;
}

const QList<size_t>* CBioImportParentsIdColumn::RowKeysAt(qsizetype position) const
{
    const SCandidate* candidate = Unique(position);
    return candidate && m_keepsRowKeys ? &candidate->rowKeys : nullptr;
}

bool CBioImportParentsIdColumn::TakeFrom(const CBioImportParentsIdColumn& pass, const CBioImportLinkCells* keys)
{
    for (SCandidate& candidate : m_candidates) {
        const auto read = std::ranges::find(pass.m_candidates, candidate.position, &SCandidate::position);
        if (read != pass.m_candidates.cend()) {
            candidate = *read;
            continue;
        }
        const QList<size_t>* keysOfRows = keys ? keys->KeysAt(candidate.position) : nullptr;
        if (!keysOfRows)
            return false;
        // An empty cell has the key 0.
        for (const size_t key : *keysOfRows) {
            candidate.unique = key != 0 && !candidate.values.contains(key);
            if (!candidate.unique) {
                candidate.values = {};
                break;
            }
            candidate.values.insert(key);
        }
    }
    return true;
}

std::optional<qsizetype> CBioImportParentsIdColumn::Position(const QStringList& wordsForUnknown,
                                                             const CBioImportIdCells& ids) const
{
    const SBioImportParentCount parents = ids.Parents(wordsForUnknown);
    if (!m_hasParents || parents.all == 0 || kFewParentsOfRows * parents.ofRows >= parents.all)
        return {};
    const QSet<size_t> words = WordKeys(wordsForUnknown);
    std::optional<qsizetype> found;
    for (const SCandidate& candidate : m_candidates) {
        if (!candidate.unique)
            continue;
        qsizetype ofNoValue = 0;
        ids.ForEachParent([&](const SBioImportParent& parent) {
            ofNoValue += !words.contains(parent.hash) && !candidate.values.contains(parent.hash) ? 1 : 0;
            return true;
        });
        // A registry names some parents that its table holds no row of.
        if (kFewParentsOfRows * ofNoValue > parents.all)
            continue;
        // Two such columns leave it open which of them the parents mean.
        if (found)
            return {};
        found = candidate.position;
    }
    return found;
}

std::optional<SBioImportOtherParentsColumn> CBioImportParentsIdColumn::Naming(const QStringList& wordsForUnknown,
                                                                              const CBioImportIdCells& ids) const
{
    const QSet<size_t> words = WordKeys(wordsForUnknown);
    std::optional<SBioImportOtherParentsColumn> found;
    qsizetype most = 0;
    for (const SCandidate& candidate : m_candidates) {
        qsizetype named = 0;
        ids.ForEachParent([&](const SBioImportParent& parent) {
            named += !parent.namesRow && !words.contains(parent.hash) && candidate.values.contains(parent.hash) ? 1 : 0;
            return true;
        });
        if (named > most) {
            most = named;
            found = SBioImportOtherParentsColumn{candidate.position, named};
        }
    }
    return found;
}

QSet<size_t> CBioImportParentsIdColumn::WordKeys(const QStringList& wordsForUnknown)
{
    QSet<size_t> words;
    for (const QString& word : wordsForUnknown)
        words.insert(CBioImportIdCells::KeyHash(word));
    return words;
}
