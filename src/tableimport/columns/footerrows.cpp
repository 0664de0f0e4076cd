#include "tableimport/columns/footerrows.h"

#include "tableimport/columns/idcells.h"

namespace {

using enum EBioImportColKind;

/// So many IDs holding digits show that a table's IDs do; a few may do so by chance.
constexpr qint64 kIdsThatShowDigits = 20;

} // namespace

namespace {

/// Digits alone that any 64-bit number holds.
constexpr qsizetype kMostPlainDigits = 18;

/// As BioImportWholeNumber tells, but without its reading where the first characters show it: a few digits alone are
/// one, and a text that begins with a letter is none.
bool IsWholeNumber(QStringView id)
{
    if (id.size() <= kMostPlainDigits &&
        std::all_of(id.begin(), id.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return true;
    return !id.front().isLetter() && BioImportWholeNumber(id.toString()).has_value();
}

} // namespace

void CBioImportIdShapes::Add(QStringView id)
{
    if (m_mixed)
        return;
    const bool whole = IsWholeNumber(id);
    m_mixed = m_whole && *m_whole != whole;
    m_whole = whole;
    ++m_count;
    if (!whole && m_allHoldDigits)
        m_allHoldDigits = std::ranges::any_of(id, [](QChar c) { return c.isDigit(); });
}

bool CBioImportIdShapes::Differs(const QString& id) const
{
    if (m_mixed || !m_whole)
        return false;
    const bool whole = BioImportWholeNumber(id).has_value();
    if (whole != *m_whole)
        return true;
    return !whole && m_allHoldDigits && m_count >= kIdsThatShowDigits &&
           std::ranges::none_of(id, [](QChar c) { return c.isDigit(); });
}

CBioImportFooterRows::CBioImportFooterRows(const CBioImportCols& cols, const CBioImportIdShapes& rows)
    : m_idPosition(cols.Position(AnimalId)), m_sirePosition(cols.Position(SireId)), m_damPosition(cols.Position(DamId)),
      m_shapes(rows)
{}

bool CBioImportFooterRows::Hold(int line, const QStringList& cells)
{
    if (m_shapes.Mixed() || m_idPosition < 0 || m_sirePosition < 0 || m_damPosition < 0)
        return false;
    const QString id = Cell(cells, m_idPosition);
    if (!id.isEmpty() && m_shapes.Differs(id) && m_held.size() < kBioImportMostTotalsLines &&
        Cell(cells, m_sirePosition).isEmpty() && Cell(cells, m_damPosition).isEmpty()) {
        m_held.append({line, cells});
        return true;
    }
    // The rows held back, whose IDs are of the other kind, were animals.
    for (const SRow& held : std::as_const(m_held))
        m_shapes.Add(Cell(held.cells, m_idPosition));
    if (!id.isEmpty())
        m_shapes.Add(id);
    m_held.clear();
    return false;
}

std::optional<CBioImportFooterRows::SRow> CBioImportLastRows::Push(int line, const QStringList& cells)
{
    m_rows.push_back({line, cells});
    if (qsizetype(m_rows.size()) <= kBioImportMostTotalsLines + 1)
        return std::nullopt;
    CBioImportFooterRows::SRow first = std::move(m_rows.front());
    m_rows.pop_front();
    return first;
}

QList<CBioImportFooterRows::SRow> CBioImportLastRows::Take()
{
    QList<CBioImportFooterRows::SRow> rows(m_rows.cbegin(), m_rows.cend());
    m_rows.clear();
    return rows;
}

QList<int> BioImportTotalsLines(const CBioImportCols& cols, const CBioImportIdShapes& before,
                                const QList<CBioImportFooterRows::SRow>& last)
{
    CBioImportFooterRows footer(cols, before);
    for (const CBioImportFooterRows::SRow& row : last)
        footer.Hold(row.line, row.cells);
    QList<int> lines;
    for (const CBioImportFooterRows::SRow& totals : footer.Held())
        lines << totals.line;
    return lines;
}
