#include "tableimport/lines/headerline.h"
#include "foundation/textfiles/csvcell.h"

#include "tableimport/lines/tablerecords.h"

namespace {

using enum EBioImportHeaderRule;

/// Those that are not blank, as many as a title and the header below it may take.
QList<QStringList> FirstRecords(const CCmnCSVFormat& format, const QStringList& lines)
{
    QList<QStringList> records;
    for (CBioImportTableRecords reader(format, lines);
         reader.HasMore() && records.size() <= kBioImportMaxTitleRecords;) {
        if (const QStringList cells = reader.ReadRecord(); !CmnCSVIsBlankRecord(cells))
            records << cells;
    }
    return records;
}

/// Half the cells of the first record, or more, stand in the same columns further down, as words for the sexes, for
/// unknown parents or for colours do; column headings are not repeated so.
bool FirstRecordRecursBelow(const CCmnCSVFormat& format, const QStringList& lines)
{
    QStringList first;
    QList<bool> recurs;
    for (CBioImportTableRecords records(format, lines); records.HasMore();) {
        const QStringList cells = records.ReadRecord();
        if (CmnCSVIsBlankRecord(cells))
            continue;
        if (first.isEmpty()) {
            first = cells;
            recurs.resize(first.size());
            continue;
        }
        for (qsizetype i = 0; i < std::min(cells.size(), first.size()); ++i)
            recurs[i] = recurs[i] ||
                        (!CmnCSVCellText(first[i]).isEmpty() && CmnCSVCellText(cells[i]) == CmnCSVCellText(first[i]));
    }
    const qsizetype filled =
        std::ranges::count_if(first, [](const QString& cell) { return !CmnCSVCellText(cell).isEmpty(); });
    return filled > 0 && 2 * std::ranges::count(recurs, true) >= filled;
}

/// Records that all begin with a number have no header line, whatever the first looks like; a line in which the
/// column headings find the sire and the dam is one, also below a title, unless it finds them only by letters that a
/// row of the table holds, as an animal whose codes are S and D does, however many of its cells are words.
EBioImportHeaderRule HeaderRule(const CCmnCSVFormat& format, const QStringList& lines, bool numbered)
{
    if (numbered)
        return RecordsAreNumbered;
    const QList<QStringList> records = FirstRecords(format, lines);
    if (const std::optional<SBioImportHeaderLine> found = BioImportFindHeaderLine(records))
        return found->rule;
    if (!format.header)
        return FirstLineNotWords;
    if (FirstRecordRecursBelow(format, lines))
        return FirstLineRecursBelow;
    return BioImportFirstRecordIsARow(records) ? FirstLineIsARow : FirstLineOfWords;
}

bool SaysHeader(EBioImportHeaderRule rule)
{
    return rule == GroupLine || rule == HeadingWords || rule == HeadingsFindTheParents || rule == FirstLineOfWords;
}

/// The title lines, the header line and the line of groups right above it, as the format with a header reads the
/// records.
void TakeTheHeaderLine(SBioImportHeaderDecision& decision, const CCmnCSVFormat& format,
                       CBioImportTableRecords&& records)
{
    QStringList title; // the last line above the header
    while (records.HasMore()) {
        QStringList cells = records.ReadRecord();
        if (records.Line() == EBioImportLine::Title) {
            decision.titleLines << records.LineNumber();
            title = std::move(cells);
        } else if (!CmnCSVIsBlankRecord(cells)) {
            decision.line = records.LineNumber();
            decision.cells = std::move(cells);
            break;
        }
    }
    if (!decision.titleLines.isEmpty())
        decision.groupLine = BioImportGroupLineAbove(format, decision.titleLines.last(), title, decision.cells);
}

void TakeTheHeaderLine(SBioImportHeaderDecision& decision, const CCmnCSVFormat& format, const QStringList& lines)
{
    TakeTheHeaderLine(decision, format, CBioImportTableRecords(format, lines));
}

} // namespace

bool BioImportRecordsAreNumbered(const CCmnCSVFormat& format, const QStringList& lines)
{
    qint64 numbered = 0;
    for (CBioImportTableRecords records(format, lines); records.HasMore();) {
        const QStringList cells = records.ReadRecord();
        if (CmnCSVIsBlankRecord(cells))
            continue;
        bool number = false;
        cells.first().toLongLong(&number);
        if (!number)
            return false;
        ++numbered;
    }
    return numbered > 1;
}

bool BioImportHoldsTheHeaderSearch(const CCmnCSVFormat& format, const QStringList& lines)
{
    CCmnCSVFormat withoutHeader = format;
    withoutHeader.header = false;
    qsizetype filled = 0;
    for (CBioImportTableRecords records(withoutHeader, lines); records.HasMore();) {
        records.ReadRecord();
        if (records.Line() != EBioImportLine::Blank && records.Line() != EBioImportLine::Rule &&
            ++filled > kBioImportMaxTitleRecords + 1)
            return true;
    }
    return false;
}

SBioImportHeaderDecision BioImportDecideHeader(const CCmnCSVFormat& format, const QStringList& lines, bool numbered)
{
    SBioImportHeaderDecision decision;
    decision.rule = HeaderRule(format, lines, numbered);
    decision.header = SaysHeader(decision.rule);
    if (decision.header) {
        CCmnCSVFormat withHeader = format;
        withHeader.header = true;
        TakeTheHeaderLine(decision, withHeader, lines);
    }
    return decision;
}

SBioImportHeaderDecision BioImportChosenHeader(const CCmnCSVFormat& format, const QStringList& lines)
{
    SBioImportHeaderDecision decision;
    decision.rule = Chosen;
    decision.header = format.header;
    if (decision.header)
        TakeTheHeaderLine(decision, format, lines);
    return decision;
}

void BioImportPlaceHeaderLine(SBioImportHeaderDecision& decision, const CCmnCSVFormat& format,
                              CCmnTextFileReader& reader)
{
    if (!decision.header)
        return;
    CCmnCSVFormat withHeader = format;
    withHeader.header = true;
    decision.titleLines.clear();
    decision.line = 0;
    decision.cells.clear();
    decision.groupLine = {};
    TakeTheHeaderLine(decision, withHeader, CBioImportTableRecords(withHeader, reader));
}
