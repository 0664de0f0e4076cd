#include "foundation/html/htmltables.h"

#include <algorithm>

namespace {

/// A table whose rows hold several items side by side, each item being a group of cells.
class CGroupedTable
{
public:
    CGroupedTable(const QList<CCmnHtmlList>& items, int columns, bool numbered, const CCmnHtmlTagAttrs& rowAttrs)
        : m_items(items), m_itemsPerRow(std::min<qsizetype>(items.size(), std::clamp(columns, 2, 16))),
          m_numbered(numbered), m_rowAttrs(rowAttrs)
    {}

    CCmnHtml HeaderRow(const CCmnHtmlList& titles, const CCmnHtmlTagAttrs& cellAttrs) const
    {
        if (m_items.isEmpty())
            return {};
        const QString group = Group("th", cellAttrs, "#", titles).ToString();
        return CCmnHtml::ElementWithAttrs(m_rowAttrs, "tr", CCmnHtml::FromHtml(group.repeated(m_itemsPerRow)));
    }

    CCmnHtml DataRows(const CCmnHtmlTagAttrs& cellAttrs) const
    {
        CCmnHtml rows;
        for (qsizetype first = 0; first < m_items.size(); first += m_itemsPerRow) {
            CCmnHtml cells;
            for (qsizetype i = first; i < first + m_itemsPerRow; ++i) {
                cells += i < m_items.size() ? Group("td", cellAttrs, QString::number(i + 1), m_items[i])
                                            : Group("td", cellAttrs, {}, CCmnHtmlList(m_items[0].size()));
            }
            rows += CCmnHtml::ElementWithAttrs(m_rowAttrs, "tr", cells);
        }
        return rows;
    }

private:
    CCmnHtml Group(const QString& tag, const CCmnHtmlTagAttrs& attrs, const QString& number,
                   CCmnHtmlList contents) const
    {
        if (m_numbered)
            contents.prepend(CCmnHtml::FromText(number));
        CCmnHtml cells;
        for (const CCmnHtml& content : contents)
            cells += CCmnHtml::ElementWithAttrs(attrs, tag, content);
        return cells;
    }

    QList<CCmnHtmlList> m_items;
    qsizetype m_itemsPerRow;
    bool m_numbered;
    CCmnHtmlTagAttrs m_rowAttrs;
};

} // namespace

CCmnHtml CCmnHtml::ItemTable(const CCmnHtmlList& items, int columns, bool numbered)
{
    return ItemTableWithAttrs({}, {}, {}, items, columns, numbered);
}

CCmnHtml CCmnHtml::ItemTableWithAttrs(const CCmnHtmlTagAttrs& table, const CCmnHtmlTagAttrs& row,
                                      const CCmnHtmlTagAttrs& cell, const CCmnHtmlList& items, int columns,
                                      bool numbered)
{
    QList<CCmnHtmlList> groups;
    for (const CCmnHtml& item : items)
        groups.append(CCmnHtmlList{item});
    return ElementWithAttrs(table, "table", CGroupedTable(groups, columns, numbered, row).DataRows(cell));
}

CCmnHtml CCmnHtml::PairTable(const CCmnHtmlPair& header, const QList<CCmnHtmlPair>& pairs, int columns, bool numbered)
{
    return PairTableWithAttrs({}, {}, {}, {}, header, pairs, columns, numbered);
}

CCmnHtml CCmnHtml::PairTableWithAttrs(const CCmnHtmlTagAttrs& table, const CCmnHtmlTagAttrs& row,
                                      const CCmnHtmlTagAttrs& headerCell, const CCmnHtmlTagAttrs& dataCell,
                                      const CCmnHtmlPair& header, const QList<CCmnHtmlPair>& pairs, int columns,
                                      bool numbered)
{
    QList<CCmnHtmlList> groups;
    for (const auto& [label, value] : pairs)
        groups.append(CCmnHtmlList{label, value});
    const CGroupedTable layout(groups, columns, numbered, row);

    CCmnHtml rows;
    if (!header.first.IsEmpty() || !header.second.IsEmpty())
        rows = layout.HeaderRow({header.first, header.second}, headerCell);
    return ElementWithAttrs(table, "table", rows + layout.DataRows(dataCell));
}

CCmnHtml CCmnHtml::TableFromRows(const CCmnHtmlList& rows, const CCmnHtmlTagAttrs& table)
{
    CCmnHtml content;
    for (const CCmnHtml& row : rows)
        content += TableRow(row);
    return TableWithAttrs(table, content);
}

void CCmnHtmlSpannedRows::AddCell(const CCmnHtmlTagAttrs& attrs, const CCmnHtml& content)
{
    ++columns;
    CCmnHtmlTagAttrs spanned = attrs;
    if (rows.isEmpty()) {
        spanned.Add("colspan", QString::number(columns));
        rows.resize(1);
    } else if (rows.size() > 1) {
        spanned.Add("rowspan", QString::number(rows.size()));
    }
    rows[0] = CCmnHtml::TableCellWithAttrs(spanned, content) + rows[0];
}

CCmnHtmlAlternatingClass::CCmnHtmlAlternatingClass(const QString& firstClass, const QString& secondClass, bool followed)
    : m_first("class", firstClass), m_second("class", secondClass), m_leader(followed ? this : nullptr)
{}

CCmnHtmlAlternatingClass::CCmnHtmlAlternatingClass(const CCmnHtmlAlternatingClass& other)
    : m_firstDue(other.m_firstDue), m_leader(other.m_leader)
{
    if (m_leader)
        return;
    m_first = m_second = other.Peek();
    other.m_firstDue = !other.m_firstDue;
}

const CCmnHtmlTagAttrs& CCmnHtmlAlternatingClass::Next()
{
    const CCmnHtmlTagAttrs& due = Peek();
    bool& firstDue = m_leader ? m_leader->m_firstDue : m_firstDue;
    firstDue = !firstDue;
    return due;
}

const CCmnHtmlTagAttrs& CCmnHtmlAlternatingClass::Peek() const
{
    const CCmnHtmlAlternatingClass& source = m_leader ? *m_leader : *this;
    return source.m_firstDue ? source.m_first : source.m_second;
}
