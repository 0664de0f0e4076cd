#include "tableimport/decide/record/datenotes.h"

namespace {

bool IsUserDates(const CBioImportCols::CElt& column)
{
    return column.kind == EBioImportColKind::UserField && column.dataType == EBioImportColDataType::Date;
}

/// No field is made: a number of its own for each field of dates keeps their dates apart in the rows' records.
SBioImportFieldIds FieldsOfDates(const CBioImportCols& cols)
{
    SBioImportFieldIds ids;
    for (qsizetype position = 0; position < cols.columns.size(); ++position)
        ids.byColumn << (IsUserDates(cols.columns[position]) ? int(position) + 1 : 0);
    return ids;
}

bool HoldsDates(const CBioImportCols::CElt& column)
{
    return column.kind == EBioImportColKind::DateOfBirth || column.kind == EBioImportColKind::DateOfDeath ||
           IsUserDates(column);
}

bool HoldsDates(const CBioImportCols& cols)
{
    return std::ranges::any_of(cols.columns, [](const CBioImportCols::CElt& column) { return HoldsDates(column); });
}

bool SameDateColumn(const CBioImportCols::CElt& one, const CBioImportCols::CElt& other)
{
    return HoldsDates(one) == HoldsDates(other) && (!HoldsDates(one) || one.kind == other.kind);
}

std::pair<qsizetype, qsizetype> BirthParts(const CBioImportCols& cols)
{
    const std::optional<SBioImportBirthParts> parts = BioImportBirthParts(cols);
    return parts ? std::pair(parts->day, parts->month) : std::pair<qsizetype, qsizetype>(-1, -1);
}

} // namespace

bool BioImportReadsDatesAlike(const CBioImportCols& one, const CBioImportCols& other)
{
    const bool dates = HoldsDates(one);
    if (!dates && !HoldsDates(other))
        return true;
    return dates && other.dateformat == one.dateformat && other.columns.size() == one.columns.size() &&
           std::ranges::equal(other.columns, one.columns, SameDateColumn) && BirthParts(other) == BirthParts(one);
}

CBioImportDateNotes::CBioImportDateNotes(const CBioImportCols& cols, bool dump)
    : m_cols(cols), m_fieldIds(FieldsOfDates(cols)),
      m_reader(cols.Find(EBioImportColKind::AnimalId) && HoldsDates(cols)
                   ? std::optional<CBioImportRowReader>(std::in_place, cols, m_fieldIds, dump)
                   : std::nullopt),
      m_account(cols), m_settled(cols, m_fieldIds)
{}

void CBioImportDateNotes::Add(const QStringList& row, int line)
{
    if (!m_reader)
        return;
    QList<SBioImportDateInOtherForm> otherForms;
    const SBioImportRow read = m_reader->ReadDates(line, row, otherForms);
    m_account.Add(read, otherForms, row);
    m_settled.Add(read);
}

bool CBioImportDateNotes::ReadAs(const CBioImportCols& cols) const
{
    return BioImportReadsDatesAlike(m_cols, cols);
}

QStringList CBioImportDateNotes::Notes(bool order) const
{
    const auto name = [this](int position) { return ColumnName(position); };
    return m_account.OutsideTheirEraMessages(name) + m_account.OtherFormsMessages(name) +
           m_settled.Messages(name, order);
}

QString CBioImportDateNotes::ColumnName(int position) const
{
    const CBioImportCols::CElt& column = m_cols.columns[position];
    return column.kind == EBioImportColKind::UserField ? column.label.trimmed() : BioImportColKindText(column.kind);
}
