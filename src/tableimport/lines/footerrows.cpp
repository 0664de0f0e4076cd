#include "tableimport/lines/footerrows.h"

#include "foundation/text/numbertext.h"
#include "tableimport/decide/survey/idcells.h"
#include "tableimport/words/vocabulary.h"

#include <QRegularExpression>

namespace {

using enum EBioImportColKind;

/// So many IDs holding digits show that a table's IDs do; a few may do so by chance.
constexpr qint64 kIdsThatShowDigits = 20;

} // namespace

namespace {

/// Digits alone that any 64-bit number holds.
constexpr qsizetype kMostPlainDigits = 18;

/// As BioImportWholeNumber tells, but without its reading where the first characters show it: a few digits alone are
/// one, and a text that begins with a letter is none.
bool IsWholeNumber(QStringView id)
{
    if (id.size() <= kMostPlainDigits &&
        std::all_of(id.begin(), id.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return true;
    return !id.front().isLetter() && BioImportWholeNumber(id.toString()).has_value();
}

} // namespace

void CBioImportIdShapes::Add(QStringView id)
{
    if (m_mixed)
        return;
    const bool whole = IsWholeNumber(id);
    m_mixed = m_whole && *m_whole != whole;
    m_whole = whole;
    ++m_count;
    if (!whole && m_allHoldDigits)
        m_allHoldDigits = std::ranges::any_of(id, [](QChar c) { return c.isDigit(); });
}

bool CBioImportIdShapes::Differs(const QString& id) const
{
    if (m_mixed || !m_whole)
        return false;
    const bool whole = BioImportWholeNumber(id).has_value();
    if (whole != *m_whole)
        return true;
    return !whole && m_allHoldDigits && m_count >= kIdsThatShowDigits &&
           std::ranges::none_of(id, [](QChar c) { return c.isDigit(); });
}

namespace {

bool IsNumber(const QString& text)
{
    QString digits = text;
    digits.remove(u'%').replace(u',', u'.');
    return CmnIsIntegerText(digits) || CmnIsDecimalText(digits);
}

/// A number, alone or before a word such as dogs.
bool IsCount(const QString& text)
{
    static const QRegularExpression count(R"(^\d[\d.,]*%?( \p{L}+)*$)");
    return IsNumber(text) || count.match(text).hasMatch();
}

bool IsTotalsWord(const QString& text)
{
    QString word = text.toUpper();
    while (word.endsWith(u':') || word.endsWith(u' '))
        word.chop(1);
    return BioImportIsTotalsWord(word);
}

/// A word of totals, alone or before its number, as "Total 67" or "Count: 3".
bool IsTotalsWordCell(const QString& text)
{
    if (IsTotalsWord(text))
        return true;
    const qsizetype space = text.lastIndexOf(u' ');
    return space > 0 && IsTotalsWord(text.first(space)) && IsNumber(text.sliced(space + 1));
}

} // namespace

bool BioImportIsTotalCell(const QString& text)
{
    return IsCount(text) || IsTotalsWordCell(text);
}

CBioImportFooterRows::CBioImportFooterRows(const CBioImportCols& cols, const CBioImportIdShapes& rows)
    : m_idPosition(cols.Position(AnimalId)), m_sirePosition(cols.Position(SireId)), m_damPosition(cols.Position(DamId)),
      m_namePosition(cols.Position(Name)), m_sexPosition(cols.Position(Sex)),
      m_birthPosition(cols.Position(DateOfBirth)), m_sexWords(cols.MaleWords() + cols.FemaleWords()),
      m_datePattern(cols.dateformat), m_shapes(rows)
{}

bool CBioImportFooterRows::HoldsAnAnimal(const QStringList& cells) const
{
    const QString name = Cell(cells, m_namePosition);
    if (!name.isEmpty() && !BioImportIsTotalCell(name))
        return true;
    const QString sex = Cell(cells, m_sexPosition).toUpper();
    if (!sex.isEmpty() && (m_sexWords.contains(sex) || BioImportSexOfWord(sex) != EBioSex::Unknown))
        return true;
    const QString born = Cell(cells, m_birthPosition);
    return !born.isEmpty() && !IsNumber(born) && !m_datePattern.Read(born).IsEmpty();
}

bool CBioImportFooterRows::IsTotalsWordLine(const QStringList& cells)
{
    // The word heads the line, so that a dog named Count beside its ID is none.
    bool first = true;
    for (const QString& cell : cells) {
        const QString text = CmnCSVCellText(cell);
        if (text.isEmpty())
            continue;
        if (first ? !IsTotalsWordCell(text) : !BioImportIsTotalCell(text))
            return false;
        first = false;
    }
    return !first;
}

bool CBioImportFooterRows::IdDiffersWithoutParents(const QString& id, const QStringList& cells) const
{
    if (m_shapes.Mixed() || m_idPosition < 0 || m_sirePosition < 0 || m_damPosition < 0)
        return false;
    return !id.isEmpty() && m_shapes.Differs(id) && Cell(cells, m_sirePosition).isEmpty() &&
           Cell(cells, m_damPosition).isEmpty();
}

bool CBioImportFooterRows::Hold(int line, const QStringList& cells)
{
    const QString id = Cell(cells, m_idPosition);
    if (m_held.size() < kBioImportMostTotalsLines && !HoldsAnAnimal(cells) &&
        (IsTotalsWordLine(cells) || IdDiffersWithoutParents(id, cells))) {
        m_held.append({line, cells});
        return true;
    }
    // The rows held back, whose IDs are of the other kind, were animals.
    for (const SRow& held : std::as_const(m_held)) {
        if (const QString heldId = Cell(held.cells, m_idPosition); !heldId.isEmpty())
            m_shapes.Add(heldId);
    }
    if (!id.isEmpty())
        m_shapes.Add(id);
    m_held.clear();
    return false;
}

QList<int> BioImportTotalsLines(const CBioImportCols& cols, const CBioImportIdShapes& before,
                                const QList<CBioImportFooterRows::SRow>& last)
{
    CBioImportFooterRows footer(cols, before);
    for (const CBioImportFooterRows::SRow& row : last)
        footer.Hold(row.line, row.cells);
    QList<int> lines;
    for (const CBioImportFooterRows::SRow& totals : footer.Held())
        lines << totals.line;
    return lines;
}

CBioImportTotalsLines::CBioImportTotalsLines(QList<qsizetype> idPositions)
    : m_positions(std::move(idPositions)), m_shapes(m_positions.size())
{}

std::optional<CBioImportFooterRows::SRow> CBioImportTotalsLines::Add(int line, const QStringList& cells)
{
    m_last.append({line, cells});
    if (m_last.size() <= kBioImportMostTotalsLines + 1)
        return std::nullopt;
    CBioImportFooterRows::SRow first = m_last.takeFirst();
    for (qsizetype i = 0; i < m_positions.size(); ++i) {
        CBioImportIdShapes& shapes = m_shapes[i];
        if (m_positions[i] >= first.cells.size() || shapes.Mixed())
            continue;
        if (const QStringView cell = CmnCSVCellView(first.cells.at(m_positions[i])); !cell.isEmpty())
            shapes.Add(cell);
    }
    return first;
}

QList<int> CBioImportTotalsLines::Lines(const CBioImportCols& cols) const
{
    const qsizetype ids = cols.Position(AnimalId);
    const qsizetype weighed = m_positions.indexOf(ids);
    const CBioImportIdShapes shapes = ids < 0        ? CBioImportIdShapes()
                                      : weighed >= 0 ? m_shapes[weighed]
                                                     : CBioImportIdShapes::Unused();
    return BioImportTotalsLines(cols, shapes, Last());
}

bool CBioImportTotalsLines::Weighs(const CBioImportCols& cols) const
{
    const qsizetype ids = cols.Position(AnimalId);
    return ids < 0 || m_positions.contains(ids);
}
