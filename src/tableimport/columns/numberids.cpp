#include "tableimport/columns/numberids.h"

#include <algorithm>

namespace {

/// A whole number written as the number itself is, without a sign, a fraction or leading zeros.
bool IsWrittenPlainly(const QString& cell)
{
    const QStringView digits = cell.startsWith('-') ? QStringView(cell).sliced(1) : QStringView(cell);
    const bool allDigits = std::ranges::all_of(digits, [](QChar c) { return c >= '0' && c <= '9'; });
    return !digits.isEmpty() && allDigits && (digits.size() == 1 || digits.front() != '0');
}

} // namespace

void CBioImportNumberIds::AddRow(qint64 number, const QString& written)
{
    if (!IsWrittenPlainly(written))
        m_rowTexts.insert(m_rowCount, written);
    m_rows.append({number, m_rowCount++});
    m_sorted = false;
}

void CBioImportNumberIds::AddParent(qint64 number, const QString& written, quint8 sides)
{
    if (!IsWrittenPlainly(written))
        m_parentTexts.insert(m_parentCount, written);
    m_parents.append({number, m_parentCount++, sides});
    m_sorted = false;
}

void CBioImportNumberIds::TakeRowsOf(const CBioImportNumberIds& other)
{
    m_rows = other.m_rows;
    m_rowTexts = other.m_rowTexts;
    m_rowCount = other.m_rowCount;
    // The twins are found as the rows are sorted, before those of a number are kept once; the parents learn anew
    // which of them name rows.
    m_twins = other.m_twins;
    m_sorted = false;
}

QString CBioImportNumberIds::Written(const QHash<qint64, QString>& texts, const SCell& cell)
{
    const auto found = texts.constFind(cell.order);
    return found == texts.cend() ? QString::number(cell.number) : *found;
}

void CBioImportNumberIds::Sort() const
{
    if (m_sorted)
        return;
    m_sorted = true;
    const auto byNumberThenOrder = [](const SCell& a, const SCell& b) {
        return a.number != b.number ? a.number < b.number : a.order < b.order;
    };
    std::ranges::sort(m_rows, byNumberThenOrder);
    std::ranges::sort(m_parents, byNumberThenOrder);
    // The first row that repeats a number in another text, as the rows come.
    for (qsizetype i = 0, first = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].number != m_rows[first].number) {
            first = i;
            continue;
        }
        const QString text = Written(m_rowTexts, m_rows[i]);
        const QString firstText = Written(m_rowTexts, m_rows[first]);
        if (text != firstText && (!m_twins || m_rows[i].order < m_twins->first))
            m_twins = {m_rows[i].order, {firstText, text}};
    }
    const auto sameNumber = [](const SCell& a, const SCell& b) { return a.number == b.number; };
    m_rows.erase(std::unique(m_rows.begin(), m_rows.end(), sameNumber), m_rows.end());
    qsizetype kept = 0;
    for (qsizetype i = 0; i < m_parents.size(); ++i) {
        if (kept > 0 && m_parents[kept - 1].number == m_parents[i].number)
            m_parents[kept - 1].sides |= m_parents[i].sides;
        else
            m_parents[kept++] = m_parents[i];
    }
    m_parents.resize(kept);
    // Both are in the order of their numbers.
    auto row = m_rows.cbegin();
    for (SCell& parent : m_parents) {
        row = std::lower_bound(row, m_rows.cend(), parent.number,
                               [](const SCell& cell, qint64 number) { return cell.number < number; });
        parent.namesRow = row != m_rows.cend() && row->number == parent.number;
    }
}

bool CBioImportNumberIds::IsRow(qint64 number) const
{
    Sort();
    return std::ranges::binary_search(m_rows, number, {}, &SCell::number);
}

CBioImportNumberIds::SParent CBioImportNumberIds::ParentOf(const SCell& cell) const
{
    return {cell.number, Written(m_parentTexts, cell), cell.sides, cell.namesRow};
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
    return std::ranges::all_of(m_parents, [&](const SCell& cell) { return visit(ParentOf(cell)); });
}

QStringList CBioImportNumberIds::Twins() const
{
    Sort();
    return m_twins ? m_twins->second : QStringList();
}
