#include "tableimport/tell/dateaccount.h"

#include "foundation/dates/dateunits.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "foundation/textfiles/csvcell.h"

CBioImportDateAccount::CBioImportDateAccount(const CBioImportCols& cols) : m_cols(cols) {}

void CBioImportDateAccount::Add(const SBioImportRow& row, const QList<SBioImportDateInOtherForm>& otherForms,
                                const QStringList& cells)
{
    for (const auto& [position, form] : otherForms)
        m_otherForms[{position, form}].Add(row.lineNumber, CmnCSVCellText(cells[position]));
    for (const int position : row.unconvertedColumns) {
        if (m_cols.columns[position].dataType != EBioImportColDataType::Date)
            continue;
        const QString cell = CmnCSVCellText(cells[position]);
        if (const QString why = BioImportDateOutsideItsEra(cell); !why.isEmpty()) {
            auto& [dates, firstWhy] = m_outsideTheirEra[position];
            if (dates.count == 0)
                firstWhy = why;
            dates.Add(row.lineNumber, cell);
        }
    }
}

QStringList CBioImportDateAccount::OutsideTheirEraMessages(const std::function<QString(int)>& columnName) const
{
    QStringList messages;
    for (const auto& [position, outside] : m_outsideTheirEra) {
        const auto& [dates, why] = outside;
        messages << CmnFill(dates.count == 1 ? "Column %1 (%2), 1 date falls outside the Japanese era that it counts "
                                               "in, and was left out: '%4' (line %5), as %6"
                                             : "Column %1 (%2), %3 dates fall outside the Japanese eras that they "
                                               "count in, and were left out, such as '%4' (first on line %5), as %6",
                            position + 1, columnName(position), CmnThousandsText64(dates.count), dates.first,
                            dates.firstLine, why);
    }
    return messages;
}

QStringList CBioImportDateAccount::OtherFormsMessages(const std::function<QString(int)>& columnName) const
{
    const QString format = CmnRemoveBrackets(m_cols.dateformat);
    QStringList messages;
    for (const auto& [where, dates] : m_otherForms) {
        const auto& [position, form] = where;
        const auto [one, many] = BioImportDatesInFormTexts(form);
        messages << CmnFill(dates.count == 1 ? one : many, position + 1, columnName(position),
                            CmnThousandsText64(dates.count), format, dates.first, dates.firstLine);
    }
    return messages;
}
