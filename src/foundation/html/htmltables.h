#pragma once

#include "foundation/html/html.h"

/// Builds a table from right to left, each new cell spanning the rows that are there already.
/// CCmnHtml::TableFromRows finishes it.
class CCmnHtmlSpannedRows
{
public:
    /// Puts a cell in front of the first row. When there is no row yet, the cell makes one and spans all columns.
    void AddCell(const CCmnHtmlTagAttrs& attrs, const CCmnHtml& content);

    CCmnHtmlList rows; ///< the cells of each row; the caller appends rows after the first
    int columns = 0;
};

/// Hands out two "class" attributes in turn, for striped rows.
/// Copies of a followed instance share its turn and must not outlive it. A copy of any other instance takes that
/// instance's next attributes and keeps to them.
class CCmnHtmlAlternatingClass
{
public:
    CCmnHtmlAlternatingClass(const QString& firstClass, const QString& secondClass, bool followed);
    CCmnHtmlAlternatingClass(const CCmnHtmlAlternatingClass& other);
    CCmnHtmlAlternatingClass& operator=(const CCmnHtmlAlternatingClass&) = delete;

    const CCmnHtmlTagAttrs& Next();
    /// What Next() will give.
    const CCmnHtmlTagAttrs& Peek() const;

private:
    mutable bool m_firstDue = true; ///< being copied takes a turn
    CCmnHtmlTagAttrs m_first;
    CCmnHtmlTagAttrs m_second;
    CCmnHtmlAlternatingClass* m_leader = nullptr;
};
