#include "output/tables/xmlwriter.h"

#include "foundation/dates/datetext.h"

namespace {

constexpr char kSpreadsheetNamespace[] = "urn:schemas-microsoft-com:office:spreadsheet";
constexpr int kStyleIdOffset = 61;
/// Spreadsheet programs refuse a workbook that holds an earlier date.
constexpr int kFirstSpreadsheetYear = 1900;

QString StyleId(int index)
{
    return 's' + QString::number(index + kStyleIdOffset);
}

/// Empty for a kind that is shown as text.
QString NumberFormat(const CCmnExportDataStyle& style)
{
    if (style.IsWholeNumber())
        return "0";
    if (style.IsNumeric())
        return style.percent ? "0.00%" : "0.000000";
    return style.kind == ECmnExportDataKind::Date ? "Short Date" : "";
}

bool IsSpreadsheetDate(const CCmnDate& date)
{
    return date.IsDay() && QDate::fromJulianDay(date.FirstDay()).year() >= kFirstSpreadsheetYear;
}

bool IsAllowedInXml(char32_t code)
{
    if (code < ' ')
        return code == '\t' || code == '\n' || code == '\r';
    return !QChar::isSurrogate(code) && code != 0xFFFE && code != 0xFFFF;
}

QString WithoutForbiddenCharacters(const QString& text)
{
    std::u32string codes = text.toStdU32String();
    std::erase_if(codes, std::not_fn(IsAllowedInXml));
    return QString::fromStdU32String(codes);
}

} // namespace

bool CCmnExportTableController_XLSXML::Open(const QString& fileName)
{
    if (!CCmnExportTableController_TextFile::Open(fileName, {.deduced = {"UTF-8", "LF", false}}))
        return false;
    m_xml.setDevice(Device());
    m_xml.setAutoFormatting(true);
    return true;
}

int CCmnExportTableController_XLSXML::AddStyle(const CCmnExportDataStyle& style)
{
    if (NumberFormat(style).isEmpty())
        return 0;
    if (!m_styles.contains(style))
        m_styles << style;
    return int(m_styles.indexOf(style));
}

void CCmnExportTableController_XLSXML::Start(bool rowHeadings, int rows, int columns)
{
    m_xml.writeStartDocument();
    m_xml.writeStartElement("Workbook");
    m_xml.writeAttribute("xmlns", kSpreadsheetNamespace);
    m_xml.writeAttribute("xmlns:o", "urn:schemas-microsoft-com:office:office");
    m_xml.writeAttribute("xmlns:x", "urn:schemas-microsoft-com:office:excel");
    m_xml.writeAttribute("xmlns:ss", kSpreadsheetNamespace);
    m_xml.writeAttribute("xmlns:html", "http://www.w3.org/TR/REC-html40");
    WriteStyles();

    const int headingColumns = rowHeadings ? 1 : 0;
    m_xml.writeStartElement("Worksheet");
    m_xml.writeAttribute("ss:Name", "Sheet1");
    m_xml.writeStartElement("Table");
    m_xml.writeAttribute("ss:ExpandedColumnCount", QString::number(columns + headingColumns));
    m_xml.writeAttribute("ss:ExpandedRowCount", QString::number(rows + 1));
    m_xml.writeAttribute("x:FullColumns", "1");
    m_xml.writeAttribute("x:FullRows", "1");
    WriteColumns(1 + headingColumns);
}

void CCmnExportTableController_XLSXML::WriteStyles()
{
    m_xml.writeStartElement("Styles");
    m_xml.writeStartElement("Style");
    m_xml.writeAttribute("ss:ID", "Default");
    m_xml.writeAttribute("ss:Name", "Normal");
    m_xml.writeEmptyElement("Alignment");
    m_xml.writeAttribute("ss:Vertical", "Bottom");
    for (const char* name : {"Borders", "Interior", "NumberFormat", "Protection"})
        m_xml.writeEmptyElement(name);
    m_xml.writeEndElement();

    for (int index = 1; index < m_styles.size(); ++index) {
        m_xml.writeStartElement("Style");
        m_xml.writeAttribute("ss:ID", StyleId(index));
        m_xml.writeEmptyElement("NumberFormat");
        m_xml.writeAttribute("ss:Format", NumberFormat(m_styles[index]));
        m_xml.writeEndElement();
    }
    m_xml.writeEndElement();
}

void CCmnExportTableController_XLSXML::WriteColumns(int firstPosition)
{
    for (int column = 0; column < m_columnStyles.size(); ++column) {
        if (m_columnStyles[column] == 0)
            continue;
        m_xml.writeEmptyElement("Column");
        m_xml.writeAttribute("ss:Index", QString::number(firstPosition + column));
        m_xml.writeAttribute("ss:StyleID", StyleId(m_columnStyles[column]));
    }
}

void CCmnExportTableController_XLSXML::StartRow()
{
    m_xml.writeStartElement("Row");
    m_column = 0;
}

void CCmnExportTableController_XLSXML::Data(const CCmnExportDataStyle& style, const CCmnExportDatum& datum)
{
    const int index = int(m_styles.indexOf(style));
    const int ownStyle = index != m_columnStyles.value(m_column++) ? index : 0;
    if (IsSpreadsheetDate(datum.date))
        WriteCell("DateTime", CmnDateIsoText(datum.date), ownStyle);
    else
        WriteCell(style.IsNumeric() && !datum.value.isEmpty() ? "Number" : "String", datum.value, ownStyle);
}

void CCmnExportTableController_XLSXML::WriteCell(const QString& type, const QString& text, int styleIndex)
{
    m_xml.writeStartElement("Cell");
    if (styleIndex > 0)
        m_xml.writeAttribute("ss:StyleID", StyleId(styleIndex));
    m_xml.writeStartElement("Data");
    m_xml.writeAttribute("ss:Type", type);
    m_xml.writeCharacters(WithoutForbiddenCharacters(text));
    m_xml.writeEndElement();
    m_xml.writeEndElement();
}

void CCmnExportTableController_XLSXML::EndRow()
{
    m_xml.writeEndElement();
    CheckDevice();
}

void CCmnExportTableController_XLSXML::End()
{
    m_xml.writeEndDocument();
    CheckDevice();
}

void CCmnExportTableController_XLSXML::CheckDevice()
{
    if (m_xml.hasError())
        RecordError(Device()->errorString());
}
