#include "tableimport/columns/footerrows.h"

#include "tableimport/columns/idcells.h"

namespace {

using enum EBioImportColKind;

/// More rows than this in a run are animals, however they look.
constexpr qsizetype kMaxTotalsRows = 5;

} // namespace

CBioImportFooterRows::CBioImportFooterRows(const CBioImportCols& cols)
    : m_idPosition(cols.Position(AnimalId)), m_sirePosition(cols.Position(SireId)), m_damPosition(cols.Position(DamId))
{}

bool CBioImportFooterRows::Hold(int line, const QStringList& cells)
{
    if (m_mixedIds || m_idPosition < 0 || m_sirePosition < 0 || m_damPosition < 0)
        return false;
    const QString id = Cell(cells, m_idPosition);
    const std::optional<bool> whole = id.isEmpty() ? std::nullopt : std::optional(BioImportWholeNumber(id).has_value());
    const bool otherKind = whole && m_wholeIds && *whole != *m_wholeIds;
    if (otherKind && m_held.size() < kMaxTotalsRows && Cell(cells, m_sirePosition).isEmpty() &&
        Cell(cells, m_damPosition).isEmpty()) {
        m_held.append({line, cells});
        return true;
    }
    // The rows held back, whose IDs are of the other kind, were animals.
    m_mixedIds = otherKind || !m_held.isEmpty();
    if (!m_wholeIds)
        m_wholeIds = whole;
    m_released = std::exchange(m_held, {});
    return false;
}
