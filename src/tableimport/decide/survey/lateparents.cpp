#include "tableimport/decide/survey/lateparents.h"
#include "foundation/textfiles/csvcell.h"

#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "tableimport/decide/survey/surveychoices.h"

namespace {

using enum EBioImportColKind;
using enum EBioImportColDataType;

/// More different texts than this are a column of texts, not of IDs and words for unknown parents.
constexpr qsizetype kMaxWords = 8;

} // namespace

CBioImportLateParents::CBioImportLateParents(const CBioImportCols& deduced)
    : m_idPosition(deduced.Position(AnimalId)), m_sexPosition(deduced.Position(Sex)), m_maleWords(deduced.MaleWords()),
      m_femaleWords(deduced.FemaleWords())
{
    const CBioImportCols::CElt* ids = deduced.Find(AnimalId);
    if (!ids || ids->dataType != Integer || m_sexPosition < 0 || deduced.Find(SireId) || deduced.Find(DamId))
        return;
    for (qsizetype i = 0; i < deduced.columns.size(); ++i) {
        if (deduced.columns[i].kind == UserField)
            m_candidates << SCandidate{i};
    }
}

QList<qsizetype> CBioImportLateParents::Positions() const
{
    QList<qsizetype> positions;
    for (const SCandidate& candidate : m_candidates)
        positions << candidate.position;
    return positions;
}

void CBioImportLateParents::Add(const QStringList& row)
{
    if (m_candidates.isEmpty())
        return;
    if (const std::optional<qint64> id = BioImportWholeNumber(CmnCSVCellText(row.value(m_idPosition)))) {
        const QString sexWord = CmnCSVCellText(row.value(m_sexPosition)).toUpper();
        m_sexOfId.append({*id, BioImportSexOfCell(sexWord, m_maleWords, m_femaleWords)});
        m_sorted = false;
    }
    for (SCandidate& candidate : m_candidates) {
        const QString cell = CmnCSVCellText(row.value(candidate.position));
        if (cell.isEmpty() || candidate.holdsOther)
            continue;
        if (const std::optional<qint64> id = BioImportWholeNumber(cell))
            candidate.ids.append(*id);
        else if (CmnIsDecimalText(cell))
            candidate.holdsOther = true;
        else
            candidate.texts.insert(cell.toUpper(), candidate.texts.value(cell.toUpper(), cell));
        candidate.holdsOther = candidate.holdsOther || candidate.texts.size() > kMaxWords;
    }
}

void CBioImportLateParents::Sort() const
{
    if (m_sorted)
        return;
    m_sorted = true;
    std::ranges::stable_sort(m_sexOfId, {}, &std::pair<qint64, EBioSex>::first);
    // The last of each ID, as a later row overrides an earlier one.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < m_sexOfId.size(); ++i) {
        if (kept > 0 && m_sexOfId[kept - 1].first == m_sexOfId[i].first)
            m_sexOfId[kept - 1] = m_sexOfId[i];
        else
            m_sexOfId[kept++] = m_sexOfId[i];
    }
    m_sexOfId.resize(kept);
    for (const SCandidate& candidate : m_candidates) {
        std::ranges::sort(candidate.ids);
        candidate.ids.erase(std::unique(candidate.ids.begin(), candidate.ids.end()), candidate.ids.end());
    }
}

std::optional<EBioSex> CBioImportLateParents::SexOf(qint64 id) const
{
    Sort();
    const auto found = std::ranges::lower_bound(m_sexOfId, id, {}, &std::pair<qint64, EBioSex>::first);
    return found != m_sexOfId.cend() && found->first == id ? std::optional(found->second) : std::nullopt;
}

/// The one sex of the rows whose IDs the column holds; nothing where it names both, none, or no row.
std::optional<EBioSex> CBioImportLateParents::SexNamed(const SCandidate& candidate) const
{
    Sort();
    QSet<EBioSex> sexes;
    for (const qint64 id : std::as_const(candidate.ids)) {
        const std::optional<EBioSex> sex = SexOf(id);
        if (!sex && id != 0)
            return {};
        if (sex)
            sexes.insert(*sex);
    }
    sexes.remove(EBioSex::Unknown);
    if (candidate.holdsOther || sexes.size() != 1)
        return {};
    return *sexes.begin();
}

std::optional<std::pair<qsizetype, qsizetype>> CBioImportLateParents::FoundPositions() const
{
    const std::optional<SFound> found = Columns();
    return found ? std::optional(std::pair(found->sire->position, found->dam->position)) : std::nullopt;
}

std::optional<CBioImportLateParents::SFound> CBioImportLateParents::Columns() const
{
    SFound found;
    for (const SCandidate& candidate : m_candidates) {
        const std::optional<EBioSex> sex = SexNamed(candidate);
        if (!sex)
            continue;
        const SCandidate*& side = *sex == EBioSex::Male ? found.sire : found.dam;
        // A second column of the same sex leaves it open which one holds the parents.
        if (side)
            return {};
        side = &candidate;
    }
    if (!found.sire || !found.dam)
        return {};
    // Besides the IDs, which are whole numbers, only words for unknown parents.
    const SBioImportStrangers texts = {found.sire->texts, found.dam->texts};
    const QStringList words = BioImportWordsForUnknown(texts);
    const auto areWords = [&words](const QHash<QString, QString>& cells) {
        return std::ranges::all_of(cells.keys(),
                                   [&words](const QString& key) { return words.contains(key, Qt::CaseInsensitive); });
    };
    if (!areWords(texts.sires) || !areWords(texts.dams))
        return {};
    return found;
}

SBioImportStrangers CBioImportLateParents::Strangers() const
{
    const std::optional<SFound> found = Columns();
    if (!found)
        return {};
    const auto strangers = [this](const SCandidate* column) {
        QHash<QString, QString> cells = column->texts;
        if (std::ranges::binary_search(column->ids, 0) && !SexOf(0))
            cells.insert("0", "0");
        return cells;
    };
    return {strangers(found->sire), strangers(found->dam)};
}

SBioImportParentCount CBioImportLateParents::Parents(const QStringList& wordsForUnknown) const
{
    const std::optional<SFound> found = Columns();
    if (!found)
        return {};
    QSet<qint64> ids(found->sire->ids.cbegin(), found->sire->ids.cend());
    ids.unite(QSet<qint64>(found->dam->ids.cbegin(), found->dam->ids.cend()));
    QSet<QString> texts;
    for (const SCandidate* column : {found->sire, found->dam}) {
        for (auto text = column->texts.cbegin(); text != column->texts.cend(); ++text)
            texts.insert(text.key());
    }
    for (const QString& word : wordsForUnknown) {
        if (const std::optional<qint64> id = BioImportWholeNumber(word))
            ids.remove(*id);
        texts.remove(word.toUpper());
    }
    const qsizetype ofRows = std::ranges::count_if(ids, [this](qint64 id) { return SexOf(id).has_value(); });
    return {ids.size() + texts.size(), ofRows};
}
