#include "tableimport/decide/record/sexticks.h"

#include "foundation/text/fill.h"
#include "foundation/textfiles/csvcell.h"

namespace {

/// A heading that names males or females, and no more: "Male", "Weiblich", "M".
EBioSex SexOfHeading(const CBioImportCols& cols, const QString& heading)
{
    return BioImportSexOfCell(CmnCSVCellText(heading).trimmed().toUpper(), cols.MaleWords(), cols.FemaleWords());
}

bool IsAField(const CBioImportCols& cols, qsizetype position)
{
    const EBioImportColKind kind = cols.columns.value(position).kind;
    return kind == EBioImportColKind::UserField || kind == EBioImportColKind::Ignore;
}

} // namespace

CBioImportSexTickColumns::CBioImportSexTickColumns(const CBioImportCols& cols, const QStringList& headers)
{
    qsizetype found[2] = {-1, -1};
    for (qsizetype position = 0; position < std::min(headers.size(), cols.columns.size()); ++position) {
        const EBioSex sex = SexOfHeading(cols, headers[position]);
        if (sex == EBioSex::Unknown || !IsAField(cols, position))
            continue;
        qsizetype& column = found[sex == EBioSex::Male ? 0 : 1];
        if (column >= 0)
            return; // two columns of one sex
        column = position;
    }
    if (found[0] >= 0 || found[1] >= 0)
        m_ticks = SBioImportSexTicks{.males = found[0], .females = found[1]};
}

void CBioImportSexTickColumns::Add(const QStringList& row, int line)
{
    if (!m_ticks || m_other)
        return;
    bool ticked[2] = {};
    const qsizetype positions[2] = {m_ticks->males, m_ticks->females};
    for (int side = 0; side < 2; ++side) {
        const QString cell = CmnCSVCellText(row.value(positions[side])).trimmed();
        ticked[side] = BioImportIsTick(cell);
        m_other = m_other || (!cell.isEmpty() && !ticked[side]);
        m_ticked[side] = m_ticked[side] || ticked[side];
    }
    if (ticked[0] == ticked[1] && m_ticks->unsexed++ == 0)
        m_ticks->firstUnsexedLine = line;
}

std::optional<SBioImportSexTicks> CBioImportSexTickColumns::Ticks(const CBioImportCols& cols) const
{
    if (!m_ticks || m_other || !m_ticked[0] || !m_ticked[1] || cols.Find(EBioImportColKind::Sex) ||
        !IsAField(cols, m_ticks->males) || !IsAField(cols, m_ticks->females))
        return std::nullopt;
    return m_ticks;
}

std::optional<qsizetype> CBioImportSexTickColumns::LoneColumn(const CBioImportCols& cols) const
{
    if (!m_ticks || m_other || (m_ticks->males >= 0) == (m_ticks->females >= 0) || cols.Find(EBioImportColKind::Sex))
        return std::nullopt;
    const qsizetype position = std::max(m_ticks->males, m_ticks->females);
    const bool ticked = m_ticked[position == m_ticks->males ? 0 : 1];
    if (!ticked || cols.columns.value(position).kind != EBioImportColKind::UserField)
        return std::nullopt;
    return position;
}

void BioImportTakeSexTicks(CBioImportCols& cols, const SBioImportSexTicks& ticks)
{
    for (const qsizetype position : {ticks.males, ticks.females})
        cols.columns[position] = {EBioImportColKind::Ignore, EBioImportColDataType::Text, {}};
    cols.sexticks = CmnFill("%1,%2", ticks.males + 1, ticks.females + 1);
}
