#pragma once

#include "output/tables/controller.h"

#include <QTextDocument>

class QTextCharFormat;
class QTextTable;

/// Builds the table in a text document, to be printed, previewed or written as OpenDocument text.
class CCmnExportTableController_TextDocument : public CCmnExportTableController
{
public:
    using CCmnExportTableController::CCmnExportTableController;

    /// Complete after End.
    const QTextDocument& Document() const { return m_document; }

    void Start(bool rowHeadings, int rows, int columns) override;
    void RowHeading(const QString& text) override;
    void StartHeader() override { StartRow(); }
    void ColumnHeading(const CCmnExportDataStyle&, const QString& text) override { RowHeading(text); }
    void EndHeader() override { EndRow(); }
    void StartRow() override { m_column = 0; }
    void Data(const CCmnExportDataStyle&, const CCmnExportDatum& datum) override;
    void EndRow() override { ++m_row; }

private:
    void FillNextCell(const QString& text, const QTextCharFormat& format);

    QTextDocument m_document;
    QTextTable* m_table = nullptr;
    int m_row = 0;
    int m_column = 0;
};
