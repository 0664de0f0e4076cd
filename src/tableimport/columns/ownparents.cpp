#include "tableimport/columns/ownparents.h"
#include "foundation/textfiles/csvcell.h"

#include "tableimport/columns/idcells.h"

#include <algorithm>

namespace {

/// How a parent cell stands to the row's own ID.
enum class ESameness { Other, WithoutCase, InCase };

ESameness Sameness(QStringView id, QStringView parent)
{
    if (id.isEmpty() || parent.isEmpty())
        return ESameness::Other;
    if (id == parent)
        return ESameness::InCase;
    if (id.compare(parent, Qt::CaseInsensitive) == 0)
        return ESameness::WithoutCase;
    // "7" and "007" are one number; most ID cells are digits alone, which are compared without their leading zeros.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (std::all_of(id.cbegin(), id.cend(), isDigit) && std::all_of(parent.cbegin(), parent.cend(), isDigit)) {
        const auto significant = [](QStringView digits) {
            while (digits.size() > 1 && digits.front() == u'0')
                digits = digits.mid(1);
            return digits;
        };
        return significant(id) == significant(parent) ? ESameness::InCase : ESameness::Other;
    }
    const bool mayBeNumbers = (isDigit(id.front()) || id.front() == u'+') && isDigit(parent.front());
    if (!mayBeNumbers)
        return ESameness::Other;
    const std::optional<qint64> number = BioImportWholeNumber(id.toString());
    return number && number == BioImportWholeNumber(parent.toString()) ? ESameness::InCase : ESameness::Other;
}

} // namespace

void CBioImportOwnParents::Follow(const SLinks& links)
{
    if (links.id >= 0 && (links.sire >= 0 || links.dam >= 0) &&
        std::ranges::find(m_followed, links, &SFollowed::links) == m_followed.cend())
        m_followed.append({links, {}});
}

void CBioImportOwnParents::Add(const QStringList& row, int line)
{
    const auto cell = [&row](qsizetype position) {
        return position >= 0 && position < row.size() ? CmnCSVCellView(row[position]) : QStringView();
    };
    for (SFollowed& followed : m_followed) {
        const QStringView id = cell(followed.links.id);
        if (id.isEmpty())
            continue;
        const ESameness sire = Sameness(id, cell(followed.links.sire));
        const ESameness dam = Sameness(id, cell(followed.links.dam));
        if (sire != ESameness::Other || dam != ESameness::Other)
            followed.rows.append({m_rows, line, sire == ESameness::InCase || dam == ESameness::InCase});
    }
    ++m_rows;
}

std::optional<CBioImportOwnParents::SCount>
CBioImportOwnParents::Of(const SLinks& links, bool caseSensitive, const std::function<bool(qint32 row)>& dropped) const
{
    const auto followed = std::ranges::find(m_followed, links, &SFollowed::links);
    if (followed == m_followed.cend())
        return {};
    SCount count;
    for (const SRow& row : followed->rows) {
        if ((caseSensitive && !row.inCase) || (dropped && dropped(row.row)))
            continue;
        if (count.rows++ == 0)
            count.firstLine = row.line;
    }
    return count;
}
