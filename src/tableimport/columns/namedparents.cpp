#include "tableimport/columns/namedparents.h"

namespace {

using enum EBioImportColKind;
using CElt = CBioImportCols::CElt;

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
    m_byUpperCase.names.resize(m_candidates.size());
    m_asWritten.names.resize(m_candidates.size());
}

void CBioImportNamedParents::SKeys::Add(const QString& name, EBioSex sex, const QStringList& cells)
{
    if (!namesAreUnique)
        return;
    // One look-up in a table of a million names costs more than the rest of the row.
    const qsizetype before = sexOfName.size();
    sexOfName.insert(name, sex);
    namesAreUnique = !name.isEmpty() && sexOfName.size() > before;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (!cells[i].isEmpty())
            names[i].insert(cells[i]);
    }
}

void CBioImportNamedParents::Add(const QStringList& row)
{
    if (m_candidates.isEmpty() || !m_asWritten.namesAreUnique)
        return;
    const QString name = row.value(m_namePosition).trimmed();
    const QString sexWord = row.value(m_sexPosition).trimmed().toUpper();
    const EBioSex sex = m_maleWords.contains(sexWord)     ? EBioSex::Male
                        : m_femaleWords.contains(sexWord) ? EBioSex::Female
                                                          : EBioSex::Unknown;
    QStringList cells;
    for (const SCandidate& candidate : m_candidates)
        cells << row.value(candidate.position).trimmed();
    m_asWritten.Add(name, sex, cells);
    for (QString& cell : cells)
        cell = cell.toUpper();
    m_byUpperCase.Add(name.toUpper(), sex, cells);
}

/// Some names, and besides them nothing but the words.
bool CBioImportNamedParents::HoldsOnlyNames(const SCandidate& candidate, const QSet<QString>& words) const
{
    const SKeys& keys = Keys();
    const QSet<QString>& names = keys.names[candidate.index];
    const auto isName = [&keys](const QString& name) { return keys.sexOfName.contains(name); };
    return keys.namesAreUnique && std::ranges::any_of(names, isName) &&
           std::ranges::all_of(names, [&](const QString& name) { return isName(name) || words.contains(name); });
}

/// The cells that name no row and stand in two columns or more that also hold names.
QSet<QString> CBioImportNamedParents::Words() const
{
    const SKeys& keys = Keys();
    QList<QSet<QString>> strangersOfColumns;
    for (const QSet<QString>& names : keys.names) {
        QSet<QString> strangers = names;
        strangers.removeIf([&keys](const QString& name) { return keys.sexOfName.contains(name); });
        if (strangers.size() < names.size())
            strangersOfColumns << strangers;
    }
    return BioImportTextsOfTwoColumns(strangersOfColumns);
}

QSet<QString> CBioImportNamedParents::CellsAt(qsizetype position) const
{
    const auto candidate = std::ranges::find(m_candidates, position, &SCandidate::position);
    return candidate == m_candidates.cend() ? QSet<QString>() : Keys().names[candidate->index];
}

SBioImportStrangers CBioImportNamedParents::Strangers(const SLinks& links) const
{
    const auto strangers = [this](qsizetype position) {
        QHash<QString, QString> cells;
        for (const QString& name : CellsAt(position)) {
            if (!Keys().sexOfName.contains(name))
                cells.insert(name, name);
        }
        return cells;
    };
    return {strangers(links.sire), strangers(links.dam)};
}

SBioImportParentCount CBioImportNamedParents::Parents(const SLinks& links, const QStringList& wordsForUnknown) const
{
    QSet<QString> parents = CellsAt(links.sire) | CellsAt(links.dam);
    for (const QString& word : wordsForUnknown)
        parents.remove(word);
    return {parents.size(),
            std::ranges::count_if(parents, [this](const QString& name) { return Keys().sexOfName.contains(name); })};
}

/// The one sex of all the animals that the column names; nothing when it names both sexes or neither.
std::optional<EBioSex> CBioImportNamedParents::SexNamed(const SCandidate& candidate) const
{
    const SKeys& keys = Keys();
    QSet<EBioSex> sexes;
    for (const QString& name : keys.names[candidate.index])
        sexes.insert(keys.sexOfName.value(name));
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
