#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// What a table's cell says, as spreadsheets and web pages write it. Every place that trims a cell trims it so.

namespace CmnCSVCellDetail {
bool IsSpaceBeyondAscii(QChar character);
QStringView Trimmed(QStringView cell);
QString CellText(QString cell);
QStringView CellView(QStringView cell);

/// Neither end holds a space, and the cell is no spreadsheet's text formula: most cells of a table.
inline bool IsPlain(QStringView cell)
{
    const qsizetype size = cell.size();
    if (size == 0)
        return true;
    const char16_t* const text = cell.utf16();
    const char16_t first = text[0];
    const char16_t last = text[size - 1];
    return first > u' ' && first < 0x7F && first != u'=' && last > u' ' && last < 0x7F;
}
} // namespace CmnCSVCellDetail

/// A space around a cell: every Unicode space, the no-break ones too, and the zero-width space and no-break space
/// that pasting from a web page or joining files leaves.
inline bool CmnCSVIsSpace(QChar character)
{
    const char16_t code = character.unicode();
    if (code < 0x80)
        return code == u' ' || (code >= u'\t' && code <= u'\r');
    return CmnCSVCellDetail::IsSpaceBeyondAscii(character);
}

/// Without the spaces around it.
inline QStringView CmnCSVTrimmed(QStringView cell)
{
    return CmnCSVCellDetail::IsPlain(cell) ? cell : CmnCSVCellDetail::Trimmed(cell);
}

QString CmnCSVTrimmedText(QString cell);

/// Without the spaces around it, and a spreadsheet's text formula ="000101", which a program writes to keep the
/// leading zeros, as the text that it holds.
inline QString CmnCSVCellText(const QString& cell)
{
    return CmnCSVCellDetail::IsPlain(cell) ? cell : CmnCSVCellDetail::CellText(cell);
}
inline QString CmnCSVCellText(QString&& cell)
{
    return CmnCSVCellDetail::IsPlain(cell) ? std::move(cell) : CmnCSVCellDetail::CellText(std::move(cell));
}

/// The same without counting a copy where the cell is plain, as most are: the cell itself, or else its text held in
/// `cleaned`.
inline const QString& CmnCSVCellText(const QString& cell, QString& cleaned)
{
    if (CmnCSVCellDetail::IsPlain(cell))
        return cell;
    cleaned = CmnCSVCellDetail::CellText(cell);
    return cleaned;
}

/// The text of the row's cell at that position, as the function above gives it; `cleaned`, left empty, where the row
/// has no cell there.
inline const QString& CmnCSVCellText(const QStringList& row, qsizetype position, QString& cleaned)
{
    if (position >= 0 && position < row.size())
        return CmnCSVCellText(row[position], cleaned);
    cleaned.clear();
    return cleaned;
}

/// The same without a copy, for keys: a text formula's doubled quotes stay doubled.
inline QStringView CmnCSVCellView(QStringView cell)
{
    return CmnCSVCellDetail::IsPlain(cell) ? cell : CmnCSVCellDetail::CellView(cell);
}
