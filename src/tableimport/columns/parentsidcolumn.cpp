#include "tableimport/columns/parentsidcolumn.h"

namespace {

using enum EBioImportColKind;

/// Only the first user fields are followed, which is where such a column stands, so that a table of thousands of
/// columns keeps the values of a few.
constexpr qsizetype kMaxCandidates = 8;
/// The ID column fits the parents where they name at least this share of them in it, as 1 in so many.
constexpr qsizetype kFewParentsOfRows = 4;

/// As the IDs are compared: numbers by their value, other texts without their case.
QString Key(const QString& cell)
{
    const std::optional<qint64> number = BioImportWholeNumber(cell);
    return number ? QString::number(*number) : cell.toUpper();
}

/// The hash of the key, without making it.
size_t KeyHash(const QString& cell)
{
    const std::optional<qint64> number = BioImportWholeNumber(cell);
    return number ? qHash(*number) : qHash(cell.toUpper());
}

} // namespace

CBioImportParentsIdColumn::CBioImportParentsIdColumn(const CBioImportCols& deduced)
    : m_sirePosition(deduced.Position(SireId)), m_damPosition(deduced.Position(DamId))
{
    if (deduced.Position(AnimalId) < 0 || m_sirePosition < 0 || m_damPosition < 0) {
        m_sirePosition = m_damPosition = -1;
        return;
    }
    for (qsizetype i = 0; i < deduced.columns.size() && m_candidates.size() < kMaxCandidates; ++i) {
        if (deduced.columns[i].kind == UserField)
            m_candidates << SCandidate{i};
    }
}

void CBioImportParentsIdColumn::Add(const QStringList& row)
{
    if (m_sirePosition < 0 || m_damPosition < 0)
        return;
    for (const qsizetype position : {m_sirePosition, m_damPosition}) {
        if (const QString cell = row.value(position).trimmed(); !cell.isEmpty())
            m_parents.insert(Key(cell));
    }
    for (SCandidate& candidate : m_candidates) {
        if (!candidate.unique)
            continue;
        const QString cell = row.value(candidate.position).trimmed();
        const size_t key = KeyHash(cell);
        candidate.unique = !cell.isEmpty() && !candidate.values.contains(key);
        if (candidate.unique)
            candidate.values.insert(key);
        else
            candidate.values = {};
    }
}

QSet<QString> CBioImportParentsIdColumn::KnownParents(const QStringList& wordsForUnknown) const
{
    QSet<QString> parents = m_parents;
    for (const QString& word : wordsForUnknown)
        parents.remove(Key(word));
    return parents;
}

SBioImportParentCount CBioImportParentsIdColumn::Parents(const QStringList& wordsForUnknown,
                                                         const CBioImportIdCells& ids) const
{
    const QSet<QString> parents = KnownParents(wordsForUnknown);
    return {parents.size(), std::ranges::count_if(parents, [&ids](const QString& key) { return ids.NamesRow(key); })};
}

qsizetype CBioImportParentsIdColumn::OfNoValue(const SCandidate& candidate, const QSet<QString>& parents)
{
    return std::ranges::count_if(parents,
                                 [&candidate](const QString& key) { return !candidate.values.contains(KeyHash(key)); });
}

std::optional<qsizetype> CBioImportParentsIdColumn::Position(const QStringList& wordsForUnknown,
                                                             const CBioImportIdCells& ids) const
{
    const SBioImportParentCount parents = Parents(wordsForUnknown, ids);
    if (parents.all == 0 || kFewParentsOfRows * parents.ofRows >= parents.all)
        return {};
    const QSet<QString> known = KnownParents(wordsForUnknown);
    std::optional<qsizetype> found;
    for (const SCandidate& candidate : m_candidates) {
        // A registry names some parents that its table holds no row of.
        if (!candidate.unique || kFewParentsOfRows * OfNoValue(candidate, known) > known.size())
            continue;
        // Two such columns leave it open which of them the parents mean.
        if (found)
            return {};
        found = candidate.position;
    }
    return found;
}
