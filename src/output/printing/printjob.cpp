#include "output/printing/printjob.h"

#include "foundation/text/fill.h"
#include "output/outputfile.h"
#include "output/printing/postscript.h"
#include "widgets/messages/busycursor.h"
#include "widgets/messages/fileprompts.h"
#include "widgets/messages/messagebox.h"

#include <QPrinter>
#include <QTemporaryDir>

namespace {

void RedirectToFile(QPrinter* printer, const QString& path)
{
    const QPageLayout layout = printer->pageLayout();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageLayout(layout);
}

/// Qt does not report a write that failed, but a whole PDF or PostScript file ends with this mark.
bool IsComplete(const QByteArray& contents)
{
    constexpr int kTailLength = 16;
    return contents.right(kTailLength).contains("%%EOF");
}

QString CopyIfComplete(const QString& source, const QString& target)
{
    QFile file(source);
    const QByteArray contents = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!IsComplete(contents))
        return "The pages could not be written to the folder for temporary files.";
    return CmnWriteOutputFile(target, contents);
}

QString WritePages(QPrinter* printer, const QString& path, const CmnPaintPages& paint, const CmnCheckPages& check,
                   QWidget* parent)
{
    const CCmnBusyCursor busy;
    const QTemporaryDir folder;
    if (!folder.isValid())
        return folder.errorString();

    const QString pdf = folder.filePath("pages.pdf");
    RedirectToFile(printer, pdf);
    paint(printer);
    printer->setOutputFileName(path);
    if (const QString failure = check ? check() : QString(); !failure.isEmpty())
        return failure;
    if (!CmnIsPostScriptFileName(path))
        return CopyIfComplete(pdf, path);

    const QString postScript = folder.filePath("pages.ps");
    const QString error = CmnConvertPdfToPostScript(pdf, postScript, parent);
    return error.isEmpty() ? CopyIfComplete(postScript, path) : error;
}

bool PrintOnPaper(QPrinter* printer, QWidget* parent, const CmnPaintPages& paint)
{
    const CCmnBusyCursor busy;
    paint(printer);
    if (printer->printerState() != QPrinter::Error)
        return true;
    CmnShowMessage(QMessageBox::Warning, parent, {}, CmnFill("Failed to print to '%1'", printer->printerName()));
    return false;
}

} // namespace

bool CmnPrintToFile(QPrinter* printer, const QString& path, QWidget* parent, const CmnPaintPages& paint,
                    const CmnCheckPages& check)
{
    return CmnReportExport(parent, path, WritePages(printer, path, paint, check, parent));
}

bool CmnPrint(QPrinter* printer, QWidget* parent, const CmnPaintPages& paint)
{
    if (!printer->outputFileName().isEmpty())
        return CmnPrintToFile(printer, printer->outputFileName(), parent, paint);
    if (printer->outputFormat() == QPrinter::NativeFormat)
        return PrintOnPaper(printer, parent, paint);

    const QString path = CmnAskPrintFileName(printer, parent);
    if (path.isEmpty() || !CmnPrintToFile(printer, path, parent, paint))
        return false;
    CmnViewCreatedFile(parent, path);
    return true;
}

QString CmnAskPrintFileName(const QPrinter* printer, QWidget* parent)
{
    const QString start = printer->outputFileName();
    return CmnIsPostScriptFileName(start) ? CmnAskSaveFileName(parent, "Export to PostScript", start, "*.ps", "ps")
                                          : CmnAskSaveFileName(parent, "Export to PDF", start, "*.pdf", "pdf");
}

bool CmnIsPostScriptFileName(const QString& path)
{
    return path.endsWith(".ps", Qt::CaseInsensitive);
}
