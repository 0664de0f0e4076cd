#pragma once

#include "output/tables/textwriters.h"

#include <QXmlStreamWriter>

/// Writes an XML Spreadsheet 2003 workbook.
class CCmnExportTableController_XLSXML : public CCmnExportTableController_TextFile
{
public:
    using CCmnExportTableController_TextFile::CCmnExportTableController_TextFile;

    [[nodiscard]] bool Open(const QString& fileName);

    bool NeedsStylePrePass() const override { return true; }
    void ColumnStyle(const CCmnExportDataStyle& style) override { m_columnStyles << AddStyle(style); }
    void CellStyle(const CCmnExportDataStyle& style) override { AddStyle(style); }
    void Start(bool rowHeadings, int rows, int columns) override;
    void RowHeading(const QString& text) override { WriteCell("String", text); }
    void StartHeader() override { StartRow(); }
    void ColumnHeading(const CCmnExportDataStyle&, const QString& text) override { WriteCell("String", text); }
    void EndHeader() override { EndRow(); }
    void StartRow() override;
    void Data(const CCmnExportDataStyle& style, const CCmnExportDatum& datum) override;
    void EndRow() override;
    void End() override;

private:
    /// The style's index; 0, that of the default style, for one that needs no number format.
    int AddStyle(const CCmnExportDataStyle& style);
    void WriteStyles();
    void WriteColumns(int firstPosition);
    void WriteCell(const QString& type, const QString& text, int styleIndex = 0);
    void CheckDevice();

    QXmlStreamWriter m_xml;
    QList<CCmnExportDataStyle> m_styles{CCmnExportDataStyle()};
    QList<int> m_columnStyles;
    int m_column = 0;
};
