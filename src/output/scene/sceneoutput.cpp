// The print, preview and export commands of CCmnSceneWidget.

#include "foundation/application/appinfo.h"
#include "foundation/text/fill.h"
#include "output/outputfile.h"
#include "output/preview/pagerecorder.h"
#include "output/preview/previewdialog.h"
#include "output/printing/printjob.h"
#include "output/scene/saveimagedialog.h"
#include "output/scene/scenerender.h"
#include "output/scene/scenewidget.h"
#include "widgets/messages/fileprompts.h"
#include "widgets/messages/messagebox.h"

namespace {

constexpr char kJobName[] = "Document";
constexpr int kLongerImageSide = 1024;

CmnPaintPages ScenePainter(CCmnGraphicsScene& scene)
{
    return [&scene](QPrinter* printer) { CmnPrintScene(scene, printer); };
}

} // namespace

/// The widget does not keep the scene: it lasts as long as the command.
CCmnSceneWidget::CScenePtr CCmnSceneWidget::BuildOutputScene(ECmnSceneContextFlag context)
{
    const CScenePtr scene = AllocateScene(context);
    emit SignalPopulateScene(scene.get(), context);
    SetScene(context, nullptr);
    return scene;
}

std::unique_ptr<CCmnPrinter> CCmnSceneWidget::CreateConfiguredPrinter() const
{
    std::unique_ptr<CCmnPrinter> printer = CmnCreateConfiguredPrinter(m_printParams, m_orientation);
    CmnSetPrintJobName(printer.get(), kJobName);
    return printer;
}

void CCmnSceneWidget::Slot_clicked_Print()
{
    if (!HasScene())
        return;
    const CScenePtr scene = BuildOutputScene(ECmnSceneContextFlag::Print);
    const std::unique_ptr<CCmnPrinter> printer = CreateConfiguredPrinter();
    if (CmnRunPrintDialog(!HasFlag(ECmnSceneWidgetFlag::PlatformPrintDialog), printer.get(), this,
                          CmnFill("Print %1", m_subjectName)))
        CmnPrint(printer.get(), this, ScenePainter(*scene));
}

void CCmnSceneWidget::Slot_clicked_PrintPreview()
{
    if (!HasScene())
        return;
    const CScenePtr previewScene = BuildOutputScene(ECmnSceneContextFlag::Preview);
    const CScenePtr printScene =
        HasFlag(ECmnSceneWidgetFlag::SeparatePrintScene) ? BuildOutputScene(ECmnSceneContextFlag::Print) : previewScene;
    const std::unique_ptr<CCmnPrinter> printer = CreateConfiguredPrinter();

    ECmnPrintPreviewFlags flags;
    flags.setFlag(ECmnPrintPreviewFlag::ScenePrintDialog, HasFlag(ECmnSceneWidgetFlag::ScenePrintDialog));
    CCmnPrintPreviewDialogEx dialog(flags, printer.get(), this);
    dialog.setWindowTitle(CmnFill("Print Preview %1", m_subjectName));
    dialog.SetSubjectName(kJobName);
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, this, [&](QPrinter* target) {
        CmnPrintScene(CmnIsPreviewPrinter(target) ? *previewScene : *printScene, target);
    });
    dialog.exec();
}

void CCmnSceneWidget::Export(const QList<CCmnSaveFormat>& formats)
{
    if (!HasScene() || formats.isEmpty())
        return;
    if (!m_exportWarning.isEmpty())
        CmnShowMessage(QMessageBox::Information, this, {}, m_exportWarning, {.messageId = m_exportWarningId});
    const QString path = AskExportFileName(formats);
    if (path.isEmpty())
        return;

    const CScenePtr scene = BuildOutputScene(ECmnSceneContextFlag::Export);
    const bool postScript = CmnIsPostScriptFileName(path);
    const bool written = postScript || path.endsWith(".pdf", Qt::CaseInsensitive)
                             ? CmnPrintToFile(CreateConfiguredPrinter().get(), path, this, ScenePainter(*scene))
                             : ExportImage(*scene, path);
    if (written && !postScript)
        CmnViewCreatedFile(this, path);
}

/// Empty when the user cancels, or gives the extension of none of the formats. A name without an extension gets that
/// of the chosen type, which then gives the format.
QString CCmnSceneWidget::AskExportFileName(const QList<CCmnSaveFormat>& formats)
{
    QStringList filters;
    for (const CCmnSaveFormat& format : formats)
        filters << format.first;
    const QString filter = filters.join(";;");
    const QString path =
        CmnAskSaveFileName(this, CmnFill("Export %1", m_subjectName),
                           CmnGetAppInfo().ApplicationTitleWithoutSpaces() + '.' + formats.first().third, filter);
    return !path.isEmpty() && CmnValidateFileNameExtension(QFileInfo(path).suffix(), filter, this) ? path : QString();
}

bool CCmnSceneWidget::ExportImage(CCmnGraphicsScene& scene, const QString& path)
{
    CCmnSaveImageParamsDialog dialog(ECmnSaveImageParamsFlag::Quality, this);
    CCmnSaveImageParams& params = dialog.params;
    params.aspectRatio = m_pageRect.width() / m_pageRect.height();
    (params.aspectRatio > 1 ? params.width : params.height) = kLongerImageSide;
    return dialog.DoModal() == QDialog::Accepted && CmnReportExport(this, path, CmnSaveSceneImage(scene, path, params));
}
