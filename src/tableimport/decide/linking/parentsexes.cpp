#include "tableimport/decide/linking/parentsexes.h"

namespace {

/// A Sex column that gives a sex in no more than one row in so many writes none: a breeder's few notes.
constexpr qint64 kRowsPerSexOfAColumnOfNone = 20;

} // namespace

CBioImportParentSexCount::CBioImportParentSexCount(const CBioImportCols& cols)
    : m_sexPosition(cols.Position(EBioImportColKind::Sex)), m_sexTicks(cols.SexTicks().has_value())
{}

bool CBioImportParentSexCount::WritesNoSex(const SBioImportRow& row) const
{
    return row.record->sex == EBioSex::Unknown && !row.neutered && !row.unconvertedColumns.contains(m_sexPosition);
}

bool CBioImportParentSexCount::TakesSexes(qint64 written, qint64 rows) const
{
    return !m_sexTicks && written * kRowsPerSexOfAColumnOfNone <= rows;
}

EBioSex CBioImportParentSexCount::Add(const SBioImportRow& row, std::array<bool, 2> named)
{
    if (!WritesNoSex(row)) {
        ++m_count.written;
        return EBioSex::Unknown;
    }
    const auto [sire, dam] = named;
    if (sire == dam) {
        if (!sire)
            ++m_count.noParents;
        else if (m_count.both++ == 0)
            m_count.firstLineOfBoth = row.lineNumber;
        return EBioSex::Unknown;
    }
    if (m_count.males + m_count.females == 0)
        m_count.firstLine = row.lineNumber;
    ++(sire ? m_count.males : m_count.females);
    return sire ? EBioSex::Male : EBioSex::Female;
}

std::optional<SBioImportParentSexes> CBioImportParentSexCount::Result() const
{
    const SBioImportParentSexes& c = m_count;
    if (!TakesSexes(c.written, c.written + c.males + c.females + c.both + c.noParents))
        return std::nullopt;
    return m_count;
}
