#include "tableimport/decide/survey/parentsbyname.h"
#include "foundation/textfiles/csvcell.h"

#include "tableimport/words/unknownparents.h"

namespace {

using enum EBioImportColKind;
using CElt = CBioImportCols::CElt;

/// A repeated name is first looked for once so many rows are gathered, and again each time they are twice as many.
constexpr qsizetype kRowsBeforeLookingForTwins = 1024;

/// What the cells deduced for a user field or a parent may turn out to be.
bool MayHoldParents(EBioImportColKind kind)
{
    return kind == UserField || kind == SireId || kind == DamId;
}

} // namespace

CBioImportNamedParents::CBioImportNamedParents(const CBioImportCols& deduced)
    : m_maleWords(deduced.MaleWords()), m_femaleWords(deduced.FemaleWords())
{
    const QList<CElt>& columns = deduced.columns;
    // Without a column of names, the names are the IDs.
    m_namePosition = deduced.Position(Name);
    if (m_namePosition < 0)
        m_namePosition = deduced.Position(AnimalId);
    m_sexPosition = deduced.Position(Sex);
    if (m_namePosition < 0)
        return;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i != m_namePosition && MayHoldParents(columns[i].kind))
            m_candidates << SCandidate{i, m_candidates.size()};
    }
    m_byUpperCase.cells.resize(m_candidates.size());
    m_asWritten.cells.resize(m_candidates.size());
}

void CBioImportNamedParents::SKeys::Add(const QString& name, EBioSex sex, const QStringList& cells)
{
    const qsizetype rows = sexes.size();
    const bool lookForTwins = rows >= kRowsBeforeLookingForTwins && (rows & (rows - 1)) == 0;
    gathers = gathers && !name.isEmpty() && (!lookForTwins || names.Size() == rows);
    if (!gathers)
        return;
    names.Add(name, qint32(rows));
    sexes << sex;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (!cells[i].isEmpty())
            this->cells[i].Add(cells[i], qint32(rows));
    }
}

void CBioImportNamedParents::Add(const QStringList& row)
{
    if (m_candidates.isEmpty() || !m_asWritten.gathers)
        return;
    const QString name = CmnCSVCellText(row.value(m_namePosition));
    const QString sexWord = CmnCSVCellText(row.value(m_sexPosition)).toUpper();
    const EBioSex sex = BioImportSexOfCell(sexWord, m_maleWords, m_femaleWords);
    QStringList cells;
    for (const SCandidate& candidate : m_candidates)
        cells << CmnCSVCellText(row.value(candidate.position));
    m_asWritten.Add(name, sex, cells);
    for (QString& cell : cells)
        cell = cell.toUpper();
    m_byUpperCase.Add(name.toUpper(), sex, cells);
}

/// Some names, and besides them nothing but the words.
bool CBioImportNamedParents::HoldsOnlyNames(const SCandidate& candidate, const QSet<QString>& words) const
{
    const SKeys& keys = Keys();
    const CBioImportTextKeys& cells = keys.cells[candidate.index];
    if (!keys.NamesAreUnique())
        return false;
    const bool someName = !cells.ForEachMatch(keys.names, [](const SKey&, const SKey* name) { return !name; });
    return someName && cells.ForEachMatch(keys.names, [&](const SKey& cell, const SKey* name) {
        return name || words.contains(cells.Text(cell).toString());
    });
}

/// The cells of the columns that hold names that name no row and say that the parent is unknown.
QSet<QString> CBioImportNamedParents::Words() const
{
    const SKeys& keys = Keys();
    QSet<QString> words;
    for (const CBioImportTextKeys& cells : keys.cells) {
        if (cells.ForEachMatch(keys.names, [](const SKey&, const SKey* name) { return !name; }))
            continue;
        cells.ForEachMatch(keys.names, [&](const SKey& cell, const SKey* name) {
            if (const QString text = cells.Text(cell).toString(); !name && BioImportSaysParentIsUnknown(text))
                words.insert(text);
            return true;
        });
    }
    return words;
}

const CBioImportTextKeys* CBioImportNamedParents::CellsAt(qsizetype position) const
{
    const auto candidate = std::ranges::find(m_candidates, position, &SCandidate::position);
    return candidate == m_candidates.cend() ? nullptr : &Keys().cells[candidate->index];
}

const CBioImportTextKeys* CBioImportNamedParents::KeysAt(qsizetype position) const
{
    if (!Keys().NamesAreUnique())
        return nullptr;
    return position >= 0 && position == m_namePosition ? &Keys().names : CellsAt(position);
}

SBioImportStrangers CBioImportNamedParents::Strangers(const SLinks& links) const
{
    return BioImportStrangers(CellsAt(links.sire), CellsAt(links.dam), Keys().names);
}

SBioImportParentCount CBioImportNamedParents::Parents(const SLinks& links, const QStringList& wordsForUnknown) const
{
    return BioImportParentCount(CellsAt(links.sire), CellsAt(links.dam), Keys().names, wordsForUnknown);
}

/// The one sex of all the animals that the column names; nothing when it names both sexes or neither.
std::optional<EBioSex> CBioImportNamedParents::SexNamed(const SCandidate& candidate) const
{
    const SKeys& keys = Keys();
    QSet<EBioSex> sexes;
    keys.cells[candidate.index].ForEachMatch(keys.names, [&](const SKey&, const SKey* name) {
        sexes.insert(keys.SexOf(name));
        return true;
    });
    sexes.remove(EBioSex::Unknown);
    return sexes.size() == 1 ? std::optional(*sexes.begin()) : std::nullopt;
}

QList<qsizetype> CBioImportNamedParents::ColumnsOfNames() const
{
    QList<qsizetype> positions;
    const QSet<QString> words = Words();
    for (const SCandidate& candidate : m_candidates) {
        if (HoldsOnlyNames(candidate, words))
            positions << candidate.position;
    }
    return positions;
}

std::optional<CBioImportNamedParents::SLinks> CBioImportNamedParents::Links() const
{
    if (m_sexPosition < 0)
        return {};
    SLinks links{m_namePosition};
    const QSet<QString> words = Words();
    for (const SCandidate& candidate : m_candidates) {
        const std::optional<EBioSex> sex = HoldsOnlyNames(candidate, words) ? SexNamed(candidate) : std::nullopt;
        if (!sex)
            continue;
        qsizetype& side = *sex == EBioSex::Male ? links.sire : links.dam;
        // A second column of the same sex leaves it open which one holds the parents.
        if (side >= 0)
            return {};
        side = candidate.position;
    }
    if (links.sire < 0 || links.dam < 0)
        return {};
    return links;
}
