#include "tableimport/lines/lonelines.h"

#include "foundation/textfiles/csvcell.h"
#include "tableimport/decide/survey/idcells.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

size_t BioImportShapeOf(QStringView text)
{
    size_t hash = 0;
    char16_t last = 0;
    for (const QChar c : text) {
        const char16_t kind = c.isDigit() ? u'9' : c.isLetter() ? u'A' : c.unicode();
        if (kind != last)
            hash = qHashMulti(hash, kind);
        last = kind;
    }
    return hash;
}

CBioImportLoneLines::CBioImportLoneLines(const CBioImportCols& cols)
    : m_idPosition(cols.Position(EBioImportColKind::AnimalId)), m_sexPosition(cols.Position(EBioImportColKind::Sex)),
      m_birthPosition(cols.Position(EBioImportColKind::DateOfBirth))
{}

bool CBioImportLoneLines::HoldsSexOrBirth(const QStringList& cells) const
{
    return std::ranges::any_of(std::array{m_sexPosition, m_birthPosition}, [&cells](qsizetype position) {
        return position >= 0 && position < cells.size() && !CmnCSVTrimmed(cells[position]).isEmpty();
    });
}

namespace {

/// The words of a line of words in its first cell and counts in the others, as "Section: Does, 14 animals"; none for
/// another.
std::optional<QString> SectionWords(const QStringList& cells)
{
    // "(14)" or "14 animals"; a number alone may be a field's value of an animal's row.
    static const QRegularExpression count(R"(^(\(\d+\)|\d+\s+\p{L}+)$)");
    QStringList filled;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QString text = CmnCSVCellText(cells[i]).trimmed();
        if (text.isEmpty())
            continue;
        const bool words = std::ranges::any_of(text, [](QChar c) { return c.isLetter(); }) &&
                           std::ranges::none_of(text, [](QChar c) { return c.isDigit(); });
        if (filled.isEmpty() ? i > 0 || !words : !count.match(text).hasMatch())
            return std::nullopt;
        filled << text;
    }
    if (filled.size() < 2)
        return std::nullopt;
    return filled.first();
}

/// The position of the one cell that the row fills; -1 where it fills none or more.
qsizetype LoneCell(const QStringList& cells)
{
    qsizetype filled = -1;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (CmnCSVTrimmed(cells[i]).isEmpty())
            continue;
        if (filled >= 0)
            return -1;
        filled = i;
    }
    return filled;
}

} // namespace

bool BioImportMayBeLone(const QStringList& cells)
{
    return LoneCell(cells) >= 0 || SectionWords(cells).has_value();
}

std::optional<CBioImportLoneLines::SLone> CBioImportLoneLines::SectionWithCount(int line,
                                                                                const QStringList& cells) const
{
    const std::optional<QString> words = SectionWords(cells);
    if (!words || HoldsSexOrBirth(cells))
        return std::nullopt;
    return SLone{line, 0, *words, true};
}

bool CBioImportLoneLines::RowsHoldSexOrBirth() const
{
    return (m_sexPosition >= 0 || m_birthPosition >= 0) && m_fullerWithoutSexOrBirth == 0;
}

bool CBioImportLoneLines::Add(int line, const QStringList& cells)
{
    qsizetype filled = -1;
    std::optional<SLone> section;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (CmnCSVTrimmed(cells[i]).isEmpty())
            continue;
        if (filled >= 0 && !(section = SectionWithCount(line, cells))) {
            ++m_fuller;
            m_run = 0;
            m_fullerWithoutSexOrBirth += HoldsSexOrBirth(cells) ? 0 : 1;
            if (m_idShapes.size() <= kMostShapes && m_idPosition >= 0 && m_idPosition < cells.size())
                m_idShapes.insert(BioImportShapeOf(CmnCSVTrimmed(cells[m_idPosition])));
            return false;
        }
        if (section)
            break;
        filled = i;
    }
    if (filled < 0)
        return false;
    if (++m_run > 1)
        m_inRuns += m_run == 2 ? 2 : 1;
    if (m_givenUp)
        return false;
    m_lone.append(section.value_or(SLone{line, filled, CmnCSVCellText(cells[filled])}));
    if (m_lone.size() > kMostKept && m_inRuns > m_fuller) {
        m_givenUp = true;
        m_lone.clear();
    }
    return !m_givenUp;
}

QList<CBioImportLoneLines::SLone>
CBioImportLoneLines::WithoutAnimals(const std::function<bool(const SLone&)>& named) const
{
    QList<SLone> lines;
    if (m_givenUp || m_inRuns >= m_fuller)
        return lines;
    for (const SLone& lone : m_lone) {
        if ((lone.counted ? RowsHoldSexOrBirth() : !IsShapedAsTheIds(lone)) && !named(lone))
            lines << lone;
    }
    return lines;
}

bool CBioImportLoneLines::IsShapedAsTheIds(const SLone& lone) const
{
    if (lone.position != m_idPosition)
        return false;
    if (BioImportWholeNumber(lone.text))
        return true;
    // Where every row holds a sex or a birth, a word alone, as "Males" above the males, heads a section; an ID that
    // holds digits, as A1 among A2 and A3, is a row of its ID alone.
    const bool sections = RowsHoldSexOrBirth() && std::ranges::none_of(lone.text, [](QChar c) { return c.isDigit(); });
    return !sections && (m_idShapes.size() > kMostShapes || m_idShapes.contains(BioImportShapeOf(lone.text)));
}

CBioImportLoneLinesOfRows::CBioImportLoneLinesOfRows(const CBioImportCols& cols, bool dump)
    : m_lone(cols), m_reader(cols, {}, dump)
{}

void CBioImportLoneLinesOfRows::Add(int line, const QStringList& cells)
{
    const SBioImportRow row = m_reader.ReadIds(line, cells, m_ids);
    if (m_lone.Add(line, cells) && row.animal.id != 0)
        m_loneIds.emplace(line, row.animal.id);
    m_parents.resize(m_ids.Count() + 1);
    for (const EBioSex side : {EBioSex::Male, EBioSex::Female}) {
        if (row.ParentByName(side))
            m_parentNames.insert(row.Parent(side).name.toUpper());
        else if (const int id = row.Parent(side).id; id != 0)
            m_parents[id] = true;
    }
}

QList<SBioImportLoneLine> CBioImportLoneLinesOfRows::WithoutAnimals() const
{
    return m_lone.WithoutAnimals([this](const SBioImportLoneLine& lone) {
        const auto id = m_loneIds.find(lone.line);
        return (id != m_loneIds.end() && m_parents[id->second]) || m_parentNames.contains(lone.text.toUpper());
    });
}
