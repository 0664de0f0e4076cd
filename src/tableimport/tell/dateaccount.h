#pragma once
// The dates that an import reads otherwise than their columns' format, or leaves out as outside their era, by column.

#include "tableimport/decide/record/columns.h"
#include "tableimport/lines/rowreader.h"
#include "tableimport/tell/datemessages.h"

#include <QStringList>

#include <functional>
#include <map>

/// Counts, as the rows are read, the dates of each column that were read in another form than the column's format,
/// and those of Japanese eras that fall outside them, which were left out; the import's messages and the Columns
/// page's notes tell them alike.
class CBioImportDateAccount
{
public:
    explicit CBioImportDateAccount(const CBioImportCols& cols);

    /// A row as CBioImportRowReader read it, with the dates that it wrote in other forms, and its cells.
    void Add(const SBioImportRow& row, const QList<SBioImportDateInOtherForm>& otherForms, const QStringList& cells);

    // Each column named as `columnName` names it by its position.
    QStringList OutsideTheirEraMessages(const std::function<QString(int)>& columnName) const;
    QStringList OtherFormsMessages(const std::function<QString(int)>& columnName) const;

private:
    const CBioImportCols m_cols;
    std::map<std::pair<int, EBioImportDateForm>, SBioImportToldDates> m_otherForms;
    /// With why the first falls outside its era.
    std::map<int, std::pair<SBioImportToldDates, QString>> m_outsideTheirEra;
};
