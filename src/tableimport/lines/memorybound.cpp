#include "tableimport/lines/memorybound.h"

#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"

namespace {

// Measured at the peak of imports through the wizard, above what the program holds before, and rounded up: a million
// rows of six short cells took 830 bytes a row, of three IDs and one user field 830 bytes, 200,000 rows of three IDs
// and 47 user fields 4,600 bytes.
/// The row's record in the register, its IDs and names as the import holds them, and its animal among the IDs.
constexpr qint64 kBytesPerRow = 700;
/// A value of the record, with its place among the record's values.
constexpr qint64 kBytesPerCell = 90;
/// The text of a cell, which the import reads in UTF-16.
constexpr qint64 kBytesPerCharacter = 2;

constexpr qint64 kMegabyte = 1'000'000;

QString MegabytesText(qint64 bytes)
{
    return CmnThousandsText64((bytes + kMegabyte - 1) / kMegabyte) + " MB";
}

} // namespace

void SBioImportTableSize::Add(const QStringList& row)
{
    ++rows;
    cells += row.size();
    for (const QString& cell : row)
        characters += cell.size();
}

qint64 SBioImportTableSize::ImportBytes() const
{
    return rows * kBytesPerRow + cells * kBytesPerCell + characters * kBytesPerCharacter;
}

QString BioImportMemoryRefusal(const SBioImportTableSize& size, std::optional<qint64> freeBytes)
{
    const qint64 needed = size.ImportBytes();
    if (!freeBytes || needed <= *freeBytes)
        return {};
    return CmnFill("The file holds %1, which would take about %2 of memory to import, but only %3 are free. Close "
                   "other programs and try again, or import the file in parts.",
                   CmnCountText64(size.rows, "row", "rows"), MegabytesText(needed), MegabytesText(*freeBytes));
}

QString BioImportMemoryRanOutMessage(qint64 rowsRead, const QString& consequence)
{
    return CmnFill("The memory ran out after %1 of the file had been read, %2. Close other programs and import the "
                   "file again, or import it in parts.",
                   CmnCountText64(rowsRead, "row", "rows"), consequence);
}

QString BioImportSampleRanOutMessage(const QString& sample)
{
    return CmnFill("The memory ran out while the first %1 of the file were read, so it cannot be imported. Close "
                   "other programs and import the file again, or import it in parts.",
                   sample);
}
