#pragma once

#include "output/printing/printparams.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

/// The printer that the program prints on; its output names the application as the creator.
/// While no printer is installed it writes PDF, and has no file name yet.
class CCmnPrinter : public QPrinter
{
public:
    explicit CCmnPrinter(PrinterMode mode = HighResolution);
    explicit CCmnPrinter(const QPrinterInfo& info, PrinterMode mode = HighResolution);
};

/// The position of the named printer, whatever its case, among the installed ones; -1 when there is none.
int CmnFindConfiguredPrinter(const QStringList& installedNames, const QString& name);

/// The named printer or, failing that, the default one. Null when none is installed.
QPrinterInfo CmnConfiguredPrinterInfo(const QString& name);

/// The papers of the printer, with those that have no stored number left out. For a null printer, all papers.
QList<ECmnPaperSize> CmnSupportedPaperSizes(const QPrinterInfo& info);

/// A printer set up for the page. An unknown paper, and margins that leave no page, give way to the defaults.
std::unique_ptr<CCmnPrinter> CmnCreateConfiguredPrinter(const CCmnPrintParams& params,
                                                        QPageLayout::Orientation orientation);

/// "Tarvix - subject", by which the job shows in the print queue.
void CmnSetPrintJobName(QPrinter* printer, const QString& subject);
