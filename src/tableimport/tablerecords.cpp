#include "tableimport/tablerecords.h"

#include "tableimport/columns/headerwords.h"
#include "tableimport/columns/importcols.h"

namespace {

/// One backslash or more before an N or an n, as the null of a dump is one before an N.
bool IsBackslashesBeforeN(QStringView text)
{
    if (text.size() < 2 || text.back().toUpper() != u'N')
        return false;
    return std::all_of(text.cbegin(), text.cend() - 1, [](QChar c) { return c == u'\\'; });
}

} // namespace

void BioImportSpellCells(const CCmnCSVFormat& format, QStringList& cells)
{
    if (!format.databaseEscapes)
        return;
    static const QString null = kBioImportNullMarker.toString(); // shared by every null cell
    for (QString& cell : cells) {
        if (cell.isNull())
            cell = null;
        else if (const QStringView text = QStringView(cell).trimmed(); IsBackslashesBeforeN(text))
            cell = u'\\' + text.toString();
    }
}

QString BioImportDumpText(const QString& cell)
{
    return cell.size() > 2 && IsBackslashesBeforeN(cell) ? cell.sliced(1) : cell;
}

namespace {

qsizetype FilledCells(const QStringList& record)
{
    return std::ranges::count_if(record, [](const QString& cell) { return !cell.trimmed().isEmpty(); });
}

/// A row's cells may be letters of the sexes, such as M and F, which the header words also take for the mother and the
/// father: a line that finds the parents only by such is a header where another heading names the IDs or the names.
bool IsHeaderLine(const QStringList& record)
{
    if (!BioImportHeadingsFindTheParents(record))
        return false;
    const CBioImportCols defaults;
    const QStringList sexWords = defaults.MaleWords() + defaults.FemaleWords();
    QStringList headings = record;
    for (QString& heading : headings) {
        if (sexWords.contains(heading.trimmed().toUpper()))
            heading.clear();
    }
    // Of the headings that hold a name, only those that are name words count here, where no cells tell.
    return BioImportHeadingsFindTheParents(headings) ||
           BioImportHeadersNameTheColumns(record, [](qsizetype) { return false; });
}

} // namespace

bool BioImportIsShapedAsTitle(const QStringList& record, const QStringList& header)
{
    const qsizetype filled = FilledCells(record);
    return filled < FilledCells(header) && 2 * filled <= FilledCells(header);
}

std::optional<qsizetype> BioImportParentsHeader(const QList<QStringList>& records)
{
    const qsizetype reach = std::min(records.size(), kBioImportMaxTitleRecords + 1);
    for (qsizetype i = 0; i < reach; ++i) {
        if (!IsHeaderLine(records[i]))
            continue;
        const auto title = [&](const QStringList& above) { return BioImportIsShapedAsTitle(above, records[i]); };
        if (std::all_of(records.begin(), records.begin() + i, title))
            return i;
    }
    return std::nullopt;
}

QStringList BioImportLinesBelowTitle(const CCmnCSVFormat& format, const QStringList& lines)
{
    bool belowTitle = false;
    for (CBioImportTableRecords records(format, lines); records.HasMore();) {
        if (const QStringList cells = records.ReadRecord(); records.IsTitle())
            belowTitle = true;
        else if (!CmnCSVIsBlankRecord(cells))
            return belowTitle ? lines.mid(records.LineNumber() - 1) : lines;
    }
    return lines;
}

CBioImportTableRecords::CBioImportTableRecords(const CCmnCSVFormat& format, CCmnTextFileReader& reader)
    : m_records(format, reader), m_format(format)
{
    FindTheHeader(format.header);
}

CBioImportTableRecords::CBioImportTableRecords(const CCmnCSVFormat& format, const QStringList& lines)
    : m_records(format, lines), m_format(format)
{
    FindTheHeader(format.header);
}

void CBioImportTableRecords::FindTheHeader(bool header)
{
    if (!header)
        return;
    QList<QStringList> filled;
    while (filled.size() <= kBioImportMaxTitleRecords && m_records.HasMore()) {
        m_ahead.push_back(Next());
        if (!CmnCSVIsBlankRecord(m_ahead.back().cells))
            filled << m_ahead.back().cells;
    }
    qsizetype titles = BioImportParentsHeader(filled).value_or(0);
    for (auto record = m_ahead.begin(); titles > 0; ++record) {
        if (!CmnCSVIsBlankRecord(record->cells)) {
            record->title = true;
            --titles;
        }
    }
}

CBioImportTableRecords::SRecord CBioImportTableRecords::Next()
{
    SRecord record;
    record.cells = m_records.ReadRecord();
    BioImportSpellCells(m_format, record.cells);
    record.line = m_records.LineNumber();
    record.namedTheSeparator = m_records.NamedTheSeparator();
    return record;
}

QStringList CBioImportTableRecords::ReadRecord()
{
    if (m_ahead.empty()) {
        m_last = Next();
    } else {
        m_last = std::move(m_ahead.front());
        m_ahead.pop_front();
    }
    return m_last.cells;
}
