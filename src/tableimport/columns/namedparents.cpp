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
            m_candidates << SCandidate{i, {}};
    }
}

void CBioImportNamedParents::Add(const QStringList& row)
{
    if (m_candidates.isEmpty() || !m_namesAreUnique)
        return;
    const QString name = row.value(m_namePosition).trimmed().toUpper();
    const QString sex = row.value(m_sexPosition).trimmed().toUpper();
    m_namesAreUnique = !name.isEmpty() && !m_sexOfName.contains(name);
    m_sexOfName.insert(name, m_maleWords.contains(sex)     ? EBioSex::Male
                             : m_femaleWords.contains(sex) ? EBioSex::Female
                                                           : EBioSex::Unknown);
    for (SCandidate& candidate : m_candidates) {
        if (const QString cell = row.value(candidate.position).trimmed(); !cell.isEmpty())
            candidate.names.insert(cell.toUpper());
    }
}

bool CBioImportNamedParents::HoldsOnlyNames(const SCandidate& candidate) const
{
    return m_namesAreUnique && !candidate.names.isEmpty() &&
           std::ranges::all_of(candidate.names, [this](const QString& name) { return m_sexOfName.contains(name); });
}

/// The one sex of all the animals that the column names; nothing when it names both sexes or neither.
std::optional<EBioSex> CBioImportNamedParents::SexNamed(const SCandidate& candidate) const
{
    QSet<EBioSex> sexes;
    for (const QString& name : candidate.names)
        sexes.insert(m_sexOfName.value(name));
    sexes.remove(EBioSex::Unknown);
    return sexes.size() == 1 ? std::optional(*sexes.begin()) : std::nullopt;
}

QList<qsizetype> CBioImportNamedParents::ColumnsOfNames() const
{
    QList<qsizetype> positions;
    for (const SCandidate& candidate : m_candidates) {
        if (HoldsOnlyNames(candidate))
            positions << candidate.position;
    }
    return positions;
}

std::optional<CBioImportNamedParents::SLinks> CBioImportNamedParents::Links() const
{
    if (m_sexPosition < 0)
        return {};
    SLinks links{m_namePosition};
    for (const SCandidate& candidate : m_candidates) {
        const std::optional<EBioSex> sex = HoldsOnlyNames(candidate) ? SexNamed(candidate) : std::nullopt;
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
