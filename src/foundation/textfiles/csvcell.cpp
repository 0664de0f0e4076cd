#include "foundation/textfiles/csvcell.h"

namespace {

constexpr char16_t kZeroWidthSpace = 0x200B;
constexpr char16_t kZeroWidthNoBreakSpace = 0xFEFF;
constexpr char16_t kWordJoiner = 0x2060;

/// ="text", its inner quotes doubled.
bool IsSpreadsheetText(QStringView cell)
{
    return cell.size() >= 3 && cell.startsWith(u"=\"") && cell.endsWith(u'"');
}

} // namespace

bool CmnCSVCellDetail::IsSpaceBeyondAscii(QChar character)
{
    const char16_t code = character.unicode();
    return character.isSpace() || code == kZeroWidthSpace || code == kZeroWidthNoBreakSpace || code == kWordJoiner;
}

QStringView CmnCSVCellDetail::Trimmed(QStringView cell)
{
    while (!cell.isEmpty() && CmnCSVIsSpace(cell.front()))
        cell = cell.sliced(1);
    while (!cell.isEmpty() && CmnCSVIsSpace(cell.back()))
        cell.chop(1);
    return cell;
}

QString CmnCSVTrimmedText(QString cell)
{
    const QStringView text = CmnCSVTrimmed(cell);
    if (text.size() == cell.size())
        return cell;
    const qsizetype start = text.data() - cell.constData();
    cell.truncate(start + text.size());
    cell.remove(0, start);
    return cell;
}

QString CmnCSVCellDetail::CellText(QString cell)
{
    cell = CmnCSVTrimmedText(std::move(cell));
    if (!IsSpreadsheetText(cell))
        return cell;
    return CmnCSVTrimmedText(cell.sliced(2, cell.size() - 3).replace(QStringLiteral("\"\""), QStringLiteral("\"")));
}

QStringView CmnCSVCellDetail::CellView(QStringView cell)
{
    cell = Trimmed(cell);
    return IsSpreadsheetText(cell) ? Trimmed(cell.sliced(2, cell.size() - 3)) : cell;
}
