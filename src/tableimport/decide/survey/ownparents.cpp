#include "tableimport/decide/survey/ownparents.h"
#include "foundation/textfiles/csvcell.h"

#include "tableimport/decide/survey/idcells.h"

#include <algorithm>

namespace {

using ESame = CBioImportOwnParents::ESame;

/// How a parent cell stands to the row's own ID.
quint8 Sameness(QStringView id, QStringView parent)
{
    if (id.isEmpty() || parent.isEmpty())
        return 0;
    const auto sameText = [](QStringView text) {
        return ESame::SameText | (BioImportWholeNumber(text.toString()) ? ESame::SameNumber : 0);
    };
    // "7" and "007" are one number; most ID cells are digits alone, which are compared first, without their leading
    // zeros unless they are one text.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (std::all_of(id.cbegin(), id.cend(), isDigit) && std::all_of(parent.cbegin(), parent.cend(), isDigit)) {
        if (id == parent)
            return sameText(id);
        const auto significant = [](QStringView digits) {
            while (digits.size() > 1 && digits.front() == u'0')
                digits = digits.mid(1);
            return digits;
        };
        return significant(id) == significant(parent) ? ESame::SameNumber : 0;
    }
    if (id == parent)
        return sameText(id);
    // Texts alike but for their case hold letters, which no number does; and they are as long, each character
    // folding to one.
    if (id.size() == parent.size() && id.compare(parent, Qt::CaseInsensitive) == 0)
        return ESame::SameTextButCase;
    const bool mayBeNumbers = (isDigit(id.front()) || id.front() == u'+') && isDigit(parent.front());
    if (!mayBeNumbers)
        return 0;
    const std::optional<qint64> number = BioImportWholeNumber(id.toString());
    return number && number == BioImportWholeNumber(parent.toString()) ? ESame::SameNumber : 0;
}

/// The ways in which a row names its own animal where the import compares IDs so.
quint8 SameAs(EBioImportIdCompare compare)
{
    switch (compare) {
    case EBioImportIdCompare::Numbers: return ESame::SameNumber;
    case EBioImportIdCompare::Texts: return ESame::SameText | ESame::SameTextButCase;
    case EBioImportIdCompare::TextsInCase: return ESame::SameText;
    }
    return 0;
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
        if (const quint8 same = Sameness(id, cell(followed.links.sire)) | Sameness(id, cell(followed.links.dam)))
            followed.rows.append({m_rows, line, same});
    }
    ++m_rows;
}

std::optional<CBioImportOwnParents::SCount>
CBioImportOwnParents::Of(const SLinks& links, EBioImportIdCompare compare,
                         const std::function<bool(qint32 row)>& dropped) const
{
    const quint8 same = SameAs(compare);
    const auto followed = std::ranges::find(m_followed, links, &SFollowed::links);
    if (followed == m_followed.cend())
        return {};
    SCount count;
    for (const SRow& row : followed->rows) {
        if ((row.same & same) == 0 || (dropped && dropped(row.row)))
            continue;
        if (count.rows++ == 0)
            count.firstLine = row.line;
    }
    return count;
}
