#include "output/tables/regexport.h"

#include "foundation/text/fill.h"
#include "output/preview/previewdialog.h"
#include "output/printing/printdialogs.h"
#include "output/printing/printjob.h"
#include "output/tables/documentwriter.h"
#include "output/tables/xmlwriter.h"
#include "output/wizards/exportcolspanel.h"
#include "output/wizards/exportwizard.h"
#include "register/reg.h"
#include "widgets/messages/fileprompts.h"
#include "widgets/messages/messagebox.h"
#include "widgets/messages/progressdialog.h"

#include <QBuffer>
#include <QTextDocumentWriter>

namespace {

constexpr char kExportTitle[] = "Export";
constexpr char kExportColumnsKey[] = "exportdatacolumns";
constexpr char kPrintColumnsKey[] = "printdatacolumns";
/// Above this, making pages of a register takes long.
constexpr int kMostRecordsOfSmallRegister = 1000;

/// Qt lays a document out in one strip of at most 2^25 dots, which at 1200 dpi is only 2,400 pages. Text and lines are
/// drawn as outlines, and lose nothing by a lower resolution.
class CTablePrinter : public CCmnPrinter
{
public:
    CTablePrinter() { setResolution(kResolution); }

private:
    static constexpr int kResolution = 300;
};

/// Counts its pages in a progress window, and takes no more once that is cancelled.
class CReportingPrinter : public CTablePrinter
{
public:
    explicit CReportingPrinter(CCmnProgressDialog& progress) : m_progress(progress) {}

    int PageCount() const { return m_page; }

    bool newPage() override
    {
        m_progress.setLabelText(CmnFill("Writing page %1...", ++m_page));
        if (m_progress.isVisible())
            QCoreApplication::processEvents();
        return !m_progress.WasCancelled() && CTablePrinter::newPage();
    }

private:
    CCmnProgressDialog& m_progress;
    int m_page = 1;
};

bool IsLarge(const CCmnReg& reg)
{
    return reg.RecordCount() > kMostRecordsOfSmallRegister;
}

/// One run of an export or print command.
struct SJob
{
    const CCmnReg& reg;
    QWidget* parent;
    QString path;
    CCmnRegExportCols cols;
};

bool ChooseColumns(SJob& job, const QString& key, const QString& helpPage, const QString& title)
{
    job.cols.Load(key, job.reg);
    CCmnRegExportColsDialog dialog(job.reg, helpPage, &job.cols, job.parent);
    dialog.setWindowTitle(title);
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    job.cols.Save(key);
    return true;
}

bool ChooseExportColumns(SJob& job)
{
    return ChooseColumns(job, kExportColumnsKey, "CCmnRegExportColsDialog.html", kExportTitle);
}

template<class Controller, class... Settings>
bool WriteTextFile(const SJob& job, const Settings&... settings)
{
    Controller controller(job.parent);
    if (!controller.Open(job.path, settings...))
        return false;
    CmnRegWriteExportTable(job.reg, controller, job.cols);
    if (!controller.Close())
        return false;
    if (controller.HasLostCharacters()) {
        CmnShowMessage(QMessageBox::Warning, job.parent, {},
                       "The file was written, but the chosen character set lacks some of the characters in your data. "
                       "To keep them all, export again with the character set UTF-8.");
    }
    return true;
}

/// Builds the table as a text document and, unless the user cancels, hands it to `output`.
bool WithDocument(const SJob& job, const std::function<bool(const QTextDocument&)>& output)
{
    CCmnExportTableController_TextDocument controller(job.parent);
    CmnRegWriteExportTable(job.reg, controller, job.cols);
    return !controller.HasError() && output(controller.Document());
}

CmnPaintPages DocumentPainter(const QTextDocument& document)
{
    return [&document](QPrinter* printer) { document.print(printer); };
}

bool ExportDelimitedText(SJob& job)
{
    job.cols.Load(kExportColumnsKey, job.reg);
    CCmnExportCSVWizard wizard(job.path, ECmnCSVPanelFlag::StripSpaces, job.parent);
    wizard.setWindowTitle(CmnFill("%1 - Text/CSV", kExportTitle));
    const bool spreadsheet = job.path.endsWith(".csv", Qt::CaseInsensitive);
    // Spreadsheets read a quote inside a cell only when it is doubled.
    wizard.formatChoice.deduced.PresetCommaQuoted(spreadsheet).backslashEscapes = !spreadsheet;
    wizard.AddPageEx(new CCmnRegExportColsPage(job.reg, &job.cols));
    if (wizard.Run() != QDialog::Accepted)
        return false;
    job.cols.Save(kExportColumnsKey);
    return WriteTextFile<CCmnExportTableController_CSV>(job, wizard.encodingChoice, wizard.formatChoice);
}

bool ExportXml(SJob& job)
{
    return ChooseExportColumns(job) && WriteTextFile<CCmnExportTableController_XLSXML>(job);
}

bool ExportHtml(SJob& job)
{
    const CCmnImportExportTextEncodingBase encoding{.deduced = {.charset = "UTF-8"}};
    return ChooseExportColumns(job) && WriteTextFile<CCmnExportTableController_HTML>(job, encoding);
}

bool WritePages(const SJob& job, const QTextDocument& document)
{
    CCmnProgressDialog progress(job.parent);
    progress.Initialize(kExportTitle);
    if (IsLarge(job.reg))
        progress.ShowAtOnce("Laying out the pages...");
    CReportingPrinter printer(progress);
    return CmnPrintToFile(&printer, job.path, job.parent, DocumentPainter(document), [&]() -> QString {
        if (progress.WasCancelled())
            return "Cancelled";
        // Of a table that overflows its strip, Qt prints one empty page.
        if (IsLarge(job.reg) && !document.isEmpty() && printer.PageCount() == 1)
            return "The table has too many pages. Please choose fewer columns, or another format.";
        return {};
    });
}

bool ExportPages(SJob& job)
{
    return ChooseExportColumns(job) && WithDocument(job, std::bind_front(WritePages, std::cref(job)));
}

/// Gives the reason for a failure; empty on success. Qt's writer cannot be interrupted.
QString PackOpenDocument(const SJob& job, const QTextDocument& document)
{
    const CCmnBusyCursor busy;
    CCmnProgressDialog progress(job.parent);
    progress.InitializeWithoutCancel(kExportTitle);
    if (IsLarge(job.reg))
        progress.ShowAtOnce("Writing the document...");
    QBuffer archive;
    return QTextDocumentWriter(&archive, "odf").write(&document) ? CmnWriteOutputFile(job.path, archive.data())
                                                                 : "The document could not be packed.";
}

bool WriteOpenDocument(const SJob& job, const QTextDocument& document)
{
    const QString failure = PackOpenDocument(job, document);
    if (!failure.isEmpty())
        CmnShowMessage(QMessageBox::Warning, job.parent, {},
                       CmnFill("Failed to write ODF file '%1'", QDir::toNativeSeparators(job.path)),
                       {.informativeText = failure});
    return failure.isEmpty();
}

bool ExportOpenDocument(SJob& job)
{
    return ChooseExportColumns(job) && WithDocument(job, std::bind_front(WriteOpenDocument, std::cref(job)));
}

struct SFormat
{
    const char* description;
    QStringList extensions;
    ECmnRegExportFormats needs; ///< None for a format that is always offered.
    bool (*run)(SJob&);
};

QList<SFormat> OfferedFormats(ECmnRegExportFormats offered)
{
    using enum ECmnRegExportFormat;
    QList<SFormat> formats{
        {"Text files", {"txt"}, {}, ExportDelimitedText},
        {"CSV files", {"csv"}, {}, ExportDelimitedText},
        {"XML files [for Excel]", {"xml"}, XmlSpreadsheet, ExportXml},
        {"HTML files", {"html", "htm"}, Html, ExportHtml},
        {"PDF files", {"pdf"}, PdfAndPostScript, ExportPages},
        {"Open Document Format files", {"odt"}, OpenDocument, ExportOpenDocument},
        {"PostScript files", {"ps"}, PdfAndPostScript, ExportPages},
    };
    formats.removeIf([&](const SFormat& format) { return (offered & format.needs) != format.needs; });
    return formats;
}

QString FileFilter(const QList<SFormat>& formats)
{
    QStringList filters;
    for (const SFormat& format : formats)
        filters << CmnFill("%1 (*.%2)", format.description, format.extensions.join(" *."));
    return filters.join(";;");
}

bool ConfirmLargePrint(QWidget* parent, bool preview)
{
    const QString warning =
        preview ? "<p>Your data set is large, and to produce a print preview may take a (very) long time.</p>"
                : "<p>Your data set is large, and to produce a printout may take a (very) long time and consume a lot "
                  "of paper.</p>";
    return CmnAskYesNo(QMessageBox::Question, QMessageBox::No, parent, {},
                       warning + "<p>Do you wish to continue</p>") == QMessageBox::Yes;
}

bool PreviewDocument(const SJob& job, const QString& title, const QTextDocument& document)
{
    CTablePrinter printer;
    CCmnPrintPreviewDialogEx dialog(ECmnPrintPreviewFlag::AllTools, &printer, job.parent);
    dialog.setWindowTitle(title);
    dialog.SetSubjectName(job.path);
    dialog.SetTextDocument(&document);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintDocument(const SJob& job, const QString& title, const QTextDocument& document)
{
    CTablePrinter printer;
    CCmnPrintDialog dialog(&printer, job.parent);
    dialog.setWindowTitle(title);
    dialog.setOptions(dialog.options() | QPrintDialog::PrintToFile | QPrintDialog::PrintPageRange |
                      QPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printer.setDocName(job.path);
    return CmnPrint(&printer, job.parent, DocumentPainter(document));
}

} // namespace

void CmnRegExportData(const CCmnReg& reg, ECmnRegExportFormats formats, QWidget* parent)
{
    const QList<SFormat> offered = OfferedFormats(formats);
    const QString filter = FileFilter(offered);
    SJob job{reg, parent, CmnAskSaveFileName(parent, kExportTitle, {}, filter)};
    const QString extension = QFileInfo(job.path).suffix().toLower();
    if (job.path.isEmpty() || !CmnValidateFileNameExtension(extension, filter, parent))
        return;

    const auto format =
        std::ranges::find_if(offered, [&](const SFormat& f) { return f.extensions.contains(extension); });
    if (format == offered.end())
        CmnShowMessage(QMessageBox::Warning, parent, kExportTitle,
                       CmnFill("Unknown export file extension '%1'", extension));
    else if (format->run(job) && !CmnIsPostScriptFileName(job.path))
        CmnViewCreatedFile(parent, job.path);
}

void CmnRegPrintData(const CCmnReg& reg, const QString& documentPath, QWidget* parent, bool preview)
{
    if (IsLarge(reg) && !ConfirmLargePrint(parent, preview))
        return;
    const QString title = preview ? "Print Preview Data" : "Print Data";
    SJob job{reg, parent, documentPath.isEmpty() ? "Data" : documentPath};
    if (ChooseColumns(job, kPrintColumnsKey, "CCmnRegPrintColsDialog.html", title + " - Select Columns"))
        WithDocument(job, std::bind_front(preview ? PreviewDocument : PrintDocument, std::cref(job), title));
}
