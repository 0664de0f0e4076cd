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

bool CBioImportFooterRows::Hold(const SRow& row)
{
    if (m_held.size() < kMaxTotalsRows && MayBeTotals(row.cells)) {
        m_held << row;
        return true;
    }
    for (const SRow& held : std::as_const(m_held))
        Count(held.cells);
    Count(row.cells);
    m_released = std::exchange(m_held, {});
    return false;
}

bool CBioImportFooterRows::MayBeTotals(const QStringList& cells) const
{
    if (m_idPosition < 0 || m_sirePosition < 0 || m_damPosition < 0 || !m_someWholeIds || !m_onlyWholeIds)
        return false;
    const QString id = Cell(cells, m_idPosition);
    return !id.isEmpty() && !BioImportWholeNumber(id) && Cell(cells, m_sirePosition).isEmpty() &&
           Cell(cells, m_damPosition).isEmpty();
}

void CBioImportFooterRows::Count(const QStringList& cells)
{
    if (m_idPosition < 0)
        return;
    if (const QString id = Cell(cells, m_idPosition); !id.isEmpty()) {
        const bool whole = BioImportWholeNumber(id).has_value();
        m_someWholeIds = m_someWholeIds || whole;
        m_onlyWholeIds = m_onlyWholeIds && whole;
    }
}

QString CBioImportFooterRows::Cell(const QStringList& cells, qsizetype position) const
{
    return cells.value(position).trimmed();
}
