#pragma once

#include <QFlags>
#include <QString>

class CCmnExportTableController;
class CCmnReg;
class QWidget;
struct CCmnRegExportCols;

/// The formats that an export offers besides text and CSV.
enum class ECmnRegExportFormat {
    Html = 1,
    PdfAndPostScript = 2,
    OpenDocument = 4,
    XmlSpreadsheet = 8,
    All = 15,
};
using ECmnRegExportFormats = QFlags<ECmnRegExportFormat>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnRegExportFormats)

/// Feeds the register to the controller, a row per record, with progress and a Cancel button. The outcome is the
/// controller's error text. No other window receives input meanwhile.
void CmnRegWriteExportTable(const CCmnReg& reg, CCmnExportTableController& controller, const CCmnRegExportCols& cols);

/// The Export command: asks for a file and the columns, writes the table in the format of the file's extension, and
/// tells the user of any failure.
void CmnRegExportData(const CCmnReg& reg, ECmnRegExportFormats formats, QWidget* parent);

/// The Print Data and Print Preview Data commands. The path is empty for a document that was never saved.
void CmnRegPrintData(const CCmnReg& reg, const QString& documentPath, QWidget* parent, bool preview);
