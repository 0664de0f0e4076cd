#include "tableimport/columns/survey.h"

#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"

namespace {

using enum EBioImportColKind;
using enum EBioImportColDataType;
using CElt = CBioImportCols::CElt;

bool IsIdKind(EBioImportColKind kind)
{
    return std::ranges::count(kBioImportIdKinds, kind) > 0;
}

bool FitsIntegerId(const QString& cell)
{
    bool fits = false;
    cell.toLongLong(&fits);
    return fits;
}

/// Digits with a leading zero are a code, such as a tattoo or a postcode, that a number would not keep.
bool FitsIntegerField(const QString& cell)
{
    bool fits = false;
    cell.toInt(&fits);
    return fits && (cell.size() == 1 || !cell.startsWith('0'));
}

qsizetype PositionOf(const QList<CElt>& columns, EBioImportColKind kind)
{
    const auto found = std::ranges::find(columns, kind, &CElt::kind);
    return found == columns.end() ? -1 : found - columns.begin();
}

} // namespace

CBioImportCellTypes::CBioImportCellTypes(const QList<CBioImportCols::CElt>& columns) : m_cells(columns.size())
{
    for (const CElt& column : columns)
        m_isId << IsIdKind(column.kind);
}

void CBioImportCellTypes::Add(const QStringList& row)
{
    for (qsizetype i = 0; i < std::min(row.size(), m_cells.size()); ++i) {
        const QString cell = row[i].trimmed();
        if (cell.isEmpty())
            continue;
        if (m_isId[i])
            m_idsAreIntegers = m_idsAreIntegers && FitsIntegerId(cell);
        SCells& cells = m_cells[i];
        if (!cells.allDecimal)
            continue;
        cells.allDecimal = CmnIsDecimalText(cell);
        cells.allInteger = cells.allInteger && CmnIsIntegerText(cell);
        cells.allFitField = cells.allFitField && FitsIntegerField(cell);
    }
}

EBioImportColDataType CBioImportCellTypes::UserFieldType(qsizetype position, EBioImportColDataType fallback) const
{
    const SCells& cells = m_cells[position];
    if (!cells.allDecimal)
        return fallback;
    if (!cells.allInteger)
        return Number;
    return cells.allFitField ? Integer : Text;
}

void CBioImportCellTypes::Apply(QList<CBioImportCols::CElt>& columns,
                                const QList<EBioImportColDataType>& fallbacks) const
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (m_isId[i])
            columns[i].dataType = m_idsAreIntegers ? Integer : Text;
        else if (columns[i].kind == UserField)
            columns[i].dataType = UserFieldType(i, fallbacks[i]);
    }
}

CBioImportColsSurvey::CBioImportColsSurvey(const CBioImportCols& deduced) : m_deduced(deduced), m_types(deduced.columns)
{
    const QList<CElt>& columns = deduced.columns;
    const bool separateParentNames = PositionOf(columns, SireName) >= 0 || PositionOf(columns, DamName) >= 0;
    const qsizetype sire = PositionOf(columns, SireId);
    const qsizetype dam = PositionOf(columns, DamId);
    m_idPosition = PositionOf(columns, AnimalId);
    m_namePosition = PositionOf(columns, Name);
    if (separateParentNames || m_idPosition < 0 || m_namePosition < 0 || sire < 0 || dam < 0)
        m_idPosition = m_namePosition = -1;
    else
        m_parentPositions = {sire, dam};
}

void CBioImportColsSurvey::Add(const QStringList& row)
{
    m_types.Add(row);
    ++m_rows;
    if (m_idPosition < 0)
        return;
    const QString id = row.value(m_idPosition).trimmed();
    m_idsAreRowNumbers = m_idsAreRowNumbers && id == QString::number(m_rows);
    const auto insert = [](QSet<QString>& set, const QString& cell) {
        if (const QString text = cell.trimmed(); !text.isEmpty())
            set.insert(text.toUpper());
    };
    insert(m_ids, id);
    insert(m_names, row.value(m_namePosition));
    for (const qsizetype position : std::as_const(m_parentPositions))
        insert(m_parents, row.value(position));
}

/// Some parent is found among the names, and none is found among the IDs that is not also a name.
bool CBioImportColsSurvey::ParentsAreNames() const
{
    bool named = false;
    for (const QString& parent : m_parents) {
        const bool isName = m_names.contains(parent);
        if (!isName && m_ids.contains(parent))
            return false;
        named = named || isName;
    }
    return named;
}

CBioImportCols CBioImportColsSurvey::Result() const
{
    CBioImportCols cols = m_deduced;
    QList<EBioImportColDataType> fallbacks;
    for (const CElt& column : std::as_const(cols.columns))
        fallbacks << (column.dataType == Date ? Date : Text);
    m_types.Apply(cols.columns, fallbacks);
    if (!ParentsAreNames())
        return cols;

    CElt& ids = cols.columns[m_idPosition];
    ids = m_idsAreRowNumbers ? CElt{Ignore, Text, ids.label}
                             : CElt{UserField, m_types.UserFieldType(m_idPosition, Text), ids.label};
    cols.columns[m_namePosition].kind = AnimalId;
    for (const qsizetype position : {m_namePosition, m_parentPositions[0], m_parentPositions[1]})
        cols.columns[position].dataType = Text;
    return cols;
}

QString CBioImportColsSurvey::Note() const
{
    if (!ParentsAreNames())
        return {};
    const QString linked = CmnFill("The parents are given by the names in the column '%1', so the animals are linked "
                                   "by name. ",
                                   m_deduced.columns[m_namePosition].label);
    const QString ids = m_deduced.columns[m_idPosition].label;
    return linked + (m_idsAreRowNumbers ? CmnFill("The column '%1' holds the numbers that the animals receive in any "
                                                  "case, and is not imported.",
                                                  ids)
                                        : CmnFill("The column '%1' is kept as a user field.", ids));
}
