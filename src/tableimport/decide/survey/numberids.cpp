#include "tableimport/decide/survey/numberids.h"

#include <algorithm>

bool BioImportIsWrittenAsItsNumber(const QString& cell)
{
    const QStringView digits = cell.startsWith('-') ? QStringView(cell).sliced(1) : QStringView(cell);
    const bool allDigits = std::ranges::all_of(digits, [](QChar c) { return c >= '0' && c <= '9'; });
    return !digits.isEmpty() && allDigits && (digits.size() == 1 || digits.front() != '0');
}

void CBioImportNumberIds::AddRow(qint64 number, const QString& written, qint32 row)
{
    const SCell cell = {number, row};
    if (!BioImportIsWrittenAsItsNumber(written))
        m_rowTexts.insert(cell.Order(), written);
    m_rows.append(cell);
}

void CBioImportNumberIds::AddParent(qint64 number, const QString& written, quint8 sides, qint32 row)
{
    const SCell cell = {number, row, sides};
    if (!BioImportIsWrittenAsItsNumber(written))
        m_parentTexts.insert(cell.Order(), written);
    m_parents.append(cell);
}

void CBioImportNumberIds::TakeRowsOf(const CBioImportNumberIds& other)
{
    m_rows = other.m_rows;
    m_rowTexts = other.m_rowTexts;
    m_twins = other.m_twins;
    // Sorted anew, which the parents learn from anew which of them name rows.
    m_sortedRows = 0;
}

QString CBioImportNumberIds::Written(const QHash<qint64, QString>& texts, const SCell& cell)
{
    const auto found = texts.constFind(cell.Order());
    return found == texts.cend() ? QString::number(cell.number) : *found;
}

QString CBioImportNumberIds::TextOf(const QHash<qint64, QString>& texts, const SCell& cell)
{
    return texts.value(cell.Order());
}

template<typename Visit>
void CBioImportNumberIds::ForEachNumber(const QList<SCell>& cells, Visit visit)
{
    for (auto first = cells.cbegin(); first != cells.cend();) {
        const auto end =
            std::find_if(first, cells.cend(), [first](const SCell& cell) { return cell.number != first->number; });
        visit(first, end);
        first = end;
    }
}

void CBioImportNumberIds::Sort() const
{
    if (m_sortedRows == m_rows.size() && m_sortedParents == m_parents.size())
        return;
    const auto byNumberThenOrder = [](const SCell& a, const SCell& b) {
        if (a.number != b.number)
            return a.number < b.number;
        return a.row != b.row ? a.row < b.row : (a.sides & Dam) < (b.sides & Dam);
    };
    // Once the table has been asked about, the cells added after are few: they alone are sorted, and merged in.
    // The rows' own IDs mostly come in order already, which a sort would still take its time over.
    const auto sortIn = [&byNumberThenOrder](QList<SCell>& cells, qsizetype& sorted) {
        if (!std::is_sorted(cells.cbegin() + sorted, cells.cend(), byNumberThenOrder))
            std::sort(cells.begin() + sorted, cells.end(), byNumberThenOrder);
        std::inplace_merge(cells.begin(), cells.begin() + sorted, cells.end(), byNumberThenOrder);
        sorted = cells.size();
    };
    sortIn(m_rows, m_sortedRows);
    FindRepeats();
    // The cells of a row and of its parents are added together, and sorted together: a repeating row's parents are
    // among those not yet sorted. The cells may be shared with a copy, which only a change parts from them.
    const auto ofRepeat = [this](const SCell& cell) { return IsRepeat(cell.row); };
    if (m_rowsRepeatingAsWritten > 0 && std::any_of(m_parents.cbegin() + m_sortedParents, m_parents.cend(), ofRepeat)) {
        m_parents.erase(std::remove_if(m_parents.begin() + m_sortedParents, m_parents.end(), ofRepeat),
                        m_parents.end());
    }
    sortIn(m_parents, m_sortedParents);
    // Both are in the order of their numbers.
    auto row = m_rows.cbegin();
    for (qsizetype first = 0, i = 0; i < m_parents.size(); ++i) {
        SCell& parent = m_parents[i];
        if (i > 0 && parent.number == m_parents[first].number) {
            m_parents[first].sidesOfAll |= parent.sides;
            continue;
        }
        first = i;
        parent.sidesOfAll = parent.sides;
        row = std::lower_bound(row, m_rows.cend(), parent.number,
                               [](const SCell& cell, qint64 number) { return cell.number < number; });
        parent.namesRow = row != m_rows.cend() && row->number == parent.number;
    }
}

void CBioImportNumberIds::FindRepeats() const
{
    m_repeatsAsWritten.assign(m_repeatsAsWritten.size(), false);
    m_rowsRepeatingAsWritten = 0;
    m_rowsRepeatingAsNumbers = 0;
    ForEachNumber(m_rows, [this](auto first, auto end) {
        if (end - first == 1)
            return;
        QStringList texts = {Written(m_rowTexts, *first)};
        for (auto cell = first + 1; cell != end; ++cell) {
            ++m_rowsRepeatingAsNumbers;
            const QString text = Written(m_rowTexts, *cell);
            if (texts.contains(text)) {
                ++m_rowsRepeatingAsWritten;
                if (size_t(cell->row) >= m_repeatsAsWritten.size())
                    m_repeatsAsWritten.resize(size_t(cell->row) + 1);
                m_repeatsAsWritten[size_t(cell->row)] = true;
                continue;
            }
            // The first row that repeats a number in another text, as the rows come.
            if (!m_twins || cell->Order() < m_twins->first)
                m_twins = {cell->Order(), {texts.first(), text}};
            texts << text;
        }
    });
}

bool CBioImportNumberIds::IsRepeat(qint32 row) const
{
    return size_t(row) < m_repeatsAsWritten.size() && m_repeatsAsWritten[size_t(row)];
}

bool CBioImportNumberIds::RepeatsAnEarlierRow(qint32 row) const
{
    Sort();
    return IsRepeat(row);
}

qint64 CBioImportNumberIds::RowsRepeating(bool asNumbers) const
{
    Sort();
    return asNumbers ? m_rowsRepeatingAsNumbers : m_rowsRepeatingAsWritten;
}

bool CBioImportNumberIds::IsRow(qint64 number) const
{
    Sort();
    return std::ranges::binary_search(m_rows, number, {}, &SCell::number);
}

CBioImportNumberIds::SParent CBioImportNumberIds::ParentOf(const SCell& cell) const
{
    return {cell.number, Written(m_parentTexts, cell), cell.sidesOfAll, cell.namesRow};
}

std::optional<CBioImportNumberIds::SParent> CBioImportNumberIds::Parent(qint64 number) const
{
    Sort();
    const auto found = std::ranges::lower_bound(m_parents, number, {}, &SCell::number);
    if (found == m_parents.cend() || found->number != number)
        return {};
    return ParentOf(*found);
}

bool CBioImportNumberIds::ForEachParent(const std::function<bool(const SParent&)>& visit) const
{
    Sort();
    bool all = true;
    ForEachNumber(m_parents, [&](auto first, auto) { all = all && visit(ParentOf(*first)); });
    return all;
}

void CBioImportNumberIds::ForEachParentCells(
    const std::function<void(qint64 number, SBioImportIdCellsAt asSire, SBioImportIdCellsAt asDam,
                             SBioImportIdCellsAt asRow)>& visit) const
{
    Sort();
    auto rows = m_rows.cbegin();
    ForEachNumber(m_parents, [&](auto first, auto end) {
        SBioImportIdCellsAt asSire;
        SBioImportIdCellsAt asDam;
        for (auto cell = first; cell != end; ++cell)
            ((cell->sides & Sire) != 0 ? asSire : asDam).Add(cell->row);
        SBioImportIdCellsAt asRow;
        rows = std::lower_bound(rows, m_rows.cend(), first->number,
                                [](const SCell& cell, qint64 number) { return cell.number < number; });
        for (auto row = rows; row != m_rows.cend() && row->number == first->number; ++row)
            asRow.Add(row->row);
        visit(first->number, asSire, asDam, asRow);
    });
}

void CBioImportNumberIds::ForEachParentCellsAsWritten(
    const std::function<void(qint64 number, const QString& written, SBioImportIdCellsAt asSire,
                             SBioImportIdCellsAt asDam, SBioImportIdCellsAt asRow)>& visit) const
{
    // Most tables write every number as the number.
    if (m_parentTexts.isEmpty() && m_rowTexts.isEmpty()) {
        ForEachParentCells([&visit](qint64 number, SBioImportIdCellsAt asSire, SBioImportIdCellsAt asDam,
                                    SBioImportIdCellsAt asRow) { visit(number, {}, asSire, asDam, asRow); });
        return;
    }
    Sort();
    // The cells of one number by their texts, of which a number has few.
    struct SSpelling
    {
        QString text;
        SBioImportIdCellsAt asSire;
        SBioImportIdCellsAt asDam;
        SBioImportIdCellsAt asRow;
    };
    QList<SSpelling> spellings;
    auto rows = m_rows.cbegin();
    ForEachNumber(m_parents, [&](auto first, auto end) {
        spellings.clear();
        for (auto cell = first; cell != end; ++cell) {
            const QString text = TextOf(m_parentTexts, *cell);
            auto spelling = std::ranges::find(spellings, text, &SSpelling::text);
            if (spelling == spellings.end())
                spelling = spellings.insert(spellings.end(), {text});
            ((cell->sides & Sire) != 0 ? spelling->asSire : spelling->asDam).Add(cell->row);
        }
        rows = std::lower_bound(rows, m_rows.cend(), first->number,
                                [](const SCell& cell, qint64 number) { return cell.number < number; });
        for (auto row = rows; row != m_rows.cend() && row->number == first->number; ++row) {
            const auto spelling = std::ranges::find(spellings, TextOf(m_rowTexts, *row), &SSpelling::text);
            if (spelling != spellings.end())
                spelling->asRow.Add(row->row);
        }
        for (const SSpelling& spelling : std::as_const(spellings))
            visit(first->number, spelling.text, spelling.asSire, spelling.asDam, spelling.asRow);
    });
}

void CBioImportNumberIds::ForEachRowCells(
    const std::function<void(qint64 number, SBioImportIdCellsAt asRow)>& visit) const
{
    Sort();
    ForEachNumber(m_rows, [&visit](auto first, auto end) {
        SBioImportIdCellsAt asRow;
        std::for_each(first, end, [&asRow](const SCell& cell) { asRow.Add(cell.row); });
        visit(first->number, asRow);
    });
}

QStringList CBioImportNumberIds::Twins() const
{
    Sort();
    return m_twins ? m_twins->second : QStringList();
}

SBioImportIdCellsAt CBioImportNumberIds::RowsNaming(qint64 number) const
{
    Sort();
    // The cells of one row stand together, as they are sorted by number and then by row.
    const auto cells = std::ranges::equal_range(m_parents, number, {}, &SCell::number);
    SBioImportIdCellsAt rows;
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        if (cell == cells.begin() || cell->row != (cell - 1)->row)
            rows.Add(cell->row);
    }
    return rows;
}
