#include "tableimport/decide/record/columnsrecord.h"

std::optional<SBioImportColumnsReading>
BioImportReadRowsOfColumns(const SBioImportTable& table, const CBioImportCols& cols, const QStringList& headers,
                           const SBioImportSkippedLines& skipped, const SBioImportLinesAside& aside, QWidget* window)
{
    const bool dump = table.isDump && table.isDump();
    CBioImportParentLinksReading links;
    SBioImportColumnsReading reading;
    CBioImportDateNotes& dates = reading.dates.emplace(cols, dump);
    CBioImportFieldLooks looks(cols, headers);
    CBioImportSexTickColumns ticks(cols, headers);
    const auto add = [&](const QStringList& row, int line) {
        links.Add(row, line);
        dates.Add(row, line);
        looks.Add(row);
        ticks.Add(row, line);
    };
    if (!table.rows || !table.rows(add, window))
        return std::nullopt;
    if (links.Holds())
        reading.rowsLinked = links.Links(cols, dump, skipped, aside);
    reading.fieldLooks = looks.Looks(cols);
    reading.loneSexTicks = ticks.LoneColumn(cols);
    return reading;
}

namespace {

/// What automatic's record holds of the table whatever its columns: its rows, its header and what lies beside them.
SBioImportDecision OfTheTable(const SBioImportDecision& found, const CBioImportCols& cols)
{
    SBioImportDecision record;
    record.key = found.key;
    record.size = found.size;
    record.headers = found.headers;
    record.cols = cols;
    record.header = found.header;
    record.lastRows = found.lastRows;
    record.loneShapedRows = found.loneShapedRows;
    record.linesAside = found.linesAside;
    return record;
}

/// Where the columns take the sexes from ticks, those columns and the rows that they give none, among the rows taken;
/// none yet where those are still to be read.
std::optional<SBioImportSexTicks> SexTicks(const CBioImportCols& cols,
                                           const std::optional<SBioImportRowsLinked>& linked)
{
    const std::optional<std::pair<qsizetype, qsizetype>> ticks = cols.SexTicks();
    if (!ticks)
        return std::nullopt;
    const SBioImportUnsexed unsexed = linked ? linked->taken.unsexedByTicks : SBioImportUnsexed();
    return SBioImportSexTicks{ticks->first, ticks->second, unsexed.rows, unsexed.firstLine};
}

} // namespace

std::optional<SBioImportDecision> BioImportRecordOfColumns(const SBioImportDecision& found,
                                                           const SBioImportTable& table, const CBioImportCols& cols,
                                                           QWidget* window)
{
    if (!table.rows)
        return std::nullopt;
    SBioImportDecision record = OfTheTable(found, cols);
    std::optional<SBioImportSkippedLines> skipped = BioImportSkippedLines(found, table, cols, window);
    if (!skipped)
        return std::nullopt;
    record.skipped = std::move(*skipped);
    std::optional<SBioImportColumnsReading> reading =
        BioImportReadRowsOfColumns(table, cols, record.headers, record.skipped, record.linesAside, window);
    if (!reading)
        return std::nullopt;
    record.rowsLinked = std::move(reading->rowsLinked);
    record.linksToRead = !record.rowsLinked;
    // What automatic's date format says of the dates holds where the columns read them as automatic's do; else the
    // notes of the dates tell the order of the day and the month too.
    if (found.dateFormat && BioImportReadsDatesAlike(found.cols, cols))
        record.dateFormat = found.dateFormat;
    record.dateNotes = reading->dates->Notes(!record.dateFormat);
    record.fieldLooks = std::move(reading->fieldLooks);
    record.loneSexTicks = reading->loneSexTicks;
    record.sexTicks = SexTicks(cols, record.rowsLinked);
    return record;
}
