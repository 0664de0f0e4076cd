#include "tableimport/decide/deduction/celltypes.h"
#include "foundation/textfiles/csvcell.h"
#include "tableimport/words/dateformat.h"

#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"

namespace {

using enum EBioImportColKind;
using enum EBioImportColDataType;

/// Digits with a leading zero are a code, such as a tattoo or a postcode, that a number would not keep.
bool FitsIntegerField(const QString& cell)
{
    bool fits = false;
    cell.toInt(&fits);
    return fits && (cell.size() == 1 || !cell.startsWith('0'));
}

} // namespace

CBioImportCellTypes::CBioImportCellTypes(const QList<CBioImportCols::CElt>& columns, const QString& dateFormat)
    : m_cells(columns.size())
{
    if (!dateFormat.isEmpty())
        m_dates.emplace(dateFormat);
}

void CBioImportCellTypes::Add(const QStringList& row)
{
    QString cleaned;
    for (qsizetype i = 0; i < std::min(row.size(), m_cells.size()); ++i) {
        const QString& cell = CmnCSVCellText(row[i], cleaned);
        if (cell.isEmpty())
            continue;
        SCells& cells = m_cells[i];
        if (cell == kBioImportNullMarker) {
            cells.nullMarkers = true;
            continue;
        }
        AddDate(cells, cell);
        if (!cells.allDecimal)
            continue;
        cells.allDecimal = CmnIsDecimalText(cell);
        cells.allInteger = cells.allInteger && CmnIsIntegerText(cell);
        cells.allFitField = cells.allFitField && FitsIntegerField(cell);
    }
}

void CBioImportCellTypes::AddDate(SCells& cells, const QString& cell) const
{
    if (!cells.allDates)
        return;
    cells.allDates = m_dates && !BioImportAnimalDate(*m_dates, cell).IsEmpty();
    cells.someDateNotWhole = cells.someDateNotWhole || !CmnIsIntegerText(cell);
}

CBioImportCellTypes::SCells CBioImportCellTypes::Seen(qsizetype position) const
{
    SCells cells = m_cells[position];
    if (cells.nullMarkers && !m_nullMarkersAreEmpty)
        cells.allDecimal = cells.allInteger = cells.allFitField = cells.allDates = false;
    return cells;
}

bool CBioImportCellTypes::HoldsDates(qsizetype position) const
{
    const SCells cells = Seen(position);
    return cells.allDates && cells.someDateNotWhole;
}

EBioImportColDataType CBioImportCellTypes::UserFieldType(qsizetype position, EBioImportColDataType fallback) const
{
    const SCells cells = Seen(position);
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
        if (columns[i].kind == UserField)
            columns[i].dataType = UserFieldType(i, fallbacks[i]);
    }
}

void BioImportLabelUserFieldsByPosition(QList<CBioImportCols::CElt>& columns, const QStringList& headers)
{
    int unlabelled = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].kind == UserField && columns[i].label.isEmpty())
            columns[i].label = i < headers.size() ? CmnCSVCellText(headers[i]) : CmnFill("User%1", ++unlabelled);
    }
}
