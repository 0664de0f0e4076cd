#include "output/preview/pagerecorder.h"
#include "output/preview/previewdialog.h"
#include "output/preview/zoombox.h"
#include "output/printing/postscript.h"
#include "output/printing/printjob.h"
#include "output/scene/scenerender.h"
#include "pages.h"
#include "support/files.h"
#include "support/snapshot.h"
#include "widgets/messages/progressdialog.h"

#include <QGraphicsView>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

#include <csignal>

namespace {

/// A document of five pages, each with more on it than the last, and a printer that writes PDF.
class Printing : public testing::Test
{
protected:
    Printing()
    {
        QString html;
        for (int page = 1; page <= 5; ++page)
            html += QString("<h1 style='page-break-before:%1'>Litter %2</h1><table border=1>%3</table>")
                        .arg(page == 1 ? "auto" : "always")
                        .arg(page)
                        .arg(QString("<tr><td>Rex</td><td><i>Bella of the Moor</i></td></tr>").repeated(page * 4));
        document.setHtml(html);
        printer.setOutputFormat(QPrinter::PdfFormat);
    }

    bool PrintToFile(const QString& path)
    {
        return CmnPrintToFile(&printer, path, nullptr, [this](QPrinter* target) { document.print(target); });
    }

    /// A recorded page at one pixel per point.
    QImage Played(const QPicture& page, const QSize& size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(72.0 / printer.resolution(), 72.0 / printer.resolution());
        painter.drawPicture(printer.pageLayout().paintRectPixels(printer.resolution()).topLeft(), page);
        painter.end();
        return image;
    }

    QTemporaryDir folder;
    CModalDriver driver;
    QTextDocument document;
    CCmnPrinter printer;
};

TEST_F(Printing, RecordedPages_MatchThePdf)
{
    CCmnPageRecorder recorder(&printer);
    document.print(&recorder);
    ASSERT_EQ(recorder.Pages().size(), 5);
    ASSERT_TRUE(PrintToFile(folder.filePath("a.pdf")));

    for (const int number : {1, 4}) {
        const QImage printed = PdfPage(folder.filePath("a.pdf"), number);
        const QImage recorded = Played(recorder.Pages()[number - 1], printed.size());
        EXPECT_TRUE(AreNear(InkBounds(recorded), InkBounds(printed), 3)) << number;
    }
}

TEST_F(Printing, RecordedScene_KeepsClipsTurnsAndPictures)
{
    QGraphicsScene scene(0, 0, 1000, 1400);
    QGraphicsItem* window = scene.addRect(100, 100, 500, 300);
    window->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    for (const QColor color : {Qt::red, Qt::blue}) {
        QGraphicsItem* clipped = scene.addEllipse(0, 0, 900, 250, Qt::NoPen, color);
        clipped->setParentItem(window);
        clipped->setRotation(color.red() / 10);
    }
    QPixmap photo(40, 30);
    photo.fill(Qt::darkGreen);
    scene.addPixmap(photo)->setTransform(QTransform().translate(800, 1200).rotate(180).scale(10, 10));

    CCmnPageRecorder recorder(&printer);
    CmnPrintScene(scene, &recorder);
    const QString path = folder.filePath("a.pdf");
    ASSERT_TRUE(CmnPrintToFile(&printer, path, nullptr, [&](QPrinter* target) { CmnPrintScene(scene, target); }));

    const QImage printed = PdfPage(path);
    const QImage recorded = Played(recorder.Pages().first(), printed.size());
    int differing = 0;
    for (int y = 0; y < printed.height(); ++y) {
        for (int x = 0; x < printed.width(); ++x)
            differing += std::abs(qGray(printed.pixel(x, y)) - qGray(recorded.pixel(x, y))) > 40;
    }
    EXPECT_LT(differing, printed.width() * printed.height() / 100);
    EXPECT_TRUE(AreNear(InkBounds(recorded), InkBounds(printed), 3));
}

TEST_F(Printing, Scene_FillsThePageAsFarAsItsShapeAllows_AndIsCentred)
{
    const QRectF page = printer.pageLayout().paintRect(QPageLayout::Point);
    for (const QSizeF size : {QSizeF(1000, 1000), QSizeF(3000, 500)}) {
        QGraphicsScene scene(QRectF({}, size));
        scene.addRect(scene.sceneRect(), Qt::NoPen, Qt::black);
        const QString path = folder.filePath("a.pdf");
        ASSERT_TRUE(CmnPrintToFile(&printer, path, nullptr, [&](QPrinter* target) { CmnPrintScene(scene, target); }));

        QRectF expected({}, size * std::min(page.width() / size.width(), page.height() / size.height()));
        expected.moveCenter(page.center());
        EXPECT_TRUE(AreNear(InkBounds(PdfPage(path)), expected.toRect().adjusted(0, 0, -1, -1))) << size.width();
    }
}

TEST_F(Printing, PostScript_IsReadByGhostscript)
{
    const QString path = folder.filePath("-odd $(name).ps");
    ASSERT_TRUE(PrintToFile(path));
    EXPECT_TRUE(ReadFile(path).startsWith("%!PS"));
    EXPECT_EQ(InkedPostScriptPages(path), 5);
}

/// Stands in for pdftocairo while it lives. A script may note its process id in "$0.pid".
class CFakeConverter
{
public:
    static constexpr char kHanging[] = "#!/bin/sh\necho $$ > \"$0.pid\"\nprintf '%%!PS-Adobe-3.0' > \"$4\"\n"
                                       "exec sleep 600\n";

    explicit CFakeConverter(const QByteArray& script)
    {
        WriteFile(m_script, script);
        QFile::setPermissions(m_script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", (m_folder.path() + ':' + m_searchPath).toLocal8Bit());
    }
    ~CFakeConverter() { qputenv("PATH", m_searchPath); }

    bool IsRunning() const
    {
        const pid_t id = ReadFile(m_script + ".pid").trimmed().toInt();
        return id > 0 && ::kill(id, 0) == 0;
    }

private:
    QTemporaryDir m_folder;
    QString m_script = m_folder.filePath("pdftocairo");
    QByteArray m_searchPath = qgetenv("PATH");
};

TEST_F(Printing, Failures_AreReportedAndKeepTheOldFile)
{
    driver.ExpectMessage("Failed to export to")
        .ExpectMessage("Failed to export to")
        .ExpectMessage("Failed to export to");
    EXPECT_FALSE(PrintToFile(folder.filePath("missing/a.pdf")));
    EXPECT_FALSE(PrintToFile("/dev/full"));

    WriteFile(folder.filePath("a.ps"), "old");
    const QByteArray searchPath = qgetenv("PATH");
    qputenv("PATH", folder.path().toLocal8Bit());
    EXPECT_FALSE(PrintToFile(folder.filePath("a.ps")));
    qputenv("PATH", searchPath);

    const CFakeConverter unstartable("#!/no/such/shell\n");
    driver.Expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_TRUE(box.informativeText().startsWith("The conversion to PostScript failed.")) << box.informativeText();
        box.accept();
    });
    EXPECT_FALSE(PrintToFile(folder.filePath("a.ps")));
    EXPECT_EQ(ReadFile(folder.filePath("a.ps")), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.ps"});
}

TEST_F(Printing, HangingPostScriptConverter_IsEndedOnCancelOrInTime_AndLeavesNoFile)
{
    const CFakeConverter converter(CFakeConverter::kHanging);
    const QString path = folder.filePath("a.ps");
    WriteFile(path, "old");
    QTimer canceller;
    canceller.callOnTimeout([] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<CCmnProgressDialog*>(window); progress && progress->isVisible()) {
                Snapshot(*progress, "postscript-progress");
                ClickButton(*progress, "Cancel");
            }
        }
    });
    canceller.start(0);
    driver.ExpectMessage("Failed to export to");
    EXPECT_FALSE(PrintToFile(path));
    EXPECT_FALSE(converter.IsRunning());
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.ps"});

    canceller.stop();
    const QString converted = folder.filePath("b.ps");
    EXPECT_TRUE(
        CmnConvertPdfToPostScript(path, converted, nullptr, std::chrono::seconds(2)).contains("did not finish"));
    EXPECT_FALSE(converter.IsRunning());
    EXPECT_FALSE(QFile::exists(converted));
}

class Preview : public Printing
{
protected:
    Preview()
    {
        dialog.SetTextDocument(&document);
        dialog.resize(900, 600);
        dialog.show();
        QCoreApplication::processEvents();
    }

    /// The column and row of each page.
    QStringList Places() const
    {
        QStringList places;
        for (const QGraphicsItem* page : view.scene()->items(Qt::AscendingOrder))
            places << QString("%1,%2")
                          .arg(page->x() / page->boundingRect().width())
                          .arg(page->y() / page->boundingRect().height());
        return places;
    }

    CCmnPrintPreviewDialogEx dialog{ECmnPrintPreviewFlag::AllTools, &printer};
    CCmnPrintPreviewWidgetEx& preview = *dialog.findChild<CCmnPrintPreviewWidgetEx*>();
    QGraphicsView& view = *dialog.findChild<QGraphicsView*>();
};

TEST_F(Preview, PagesZoomsAndFits)
{
    Snapshot(dialog, "preview");
    const double fitted = preview.ZoomFactor();
    ClickButton(dialog, "Last page");
    ClickButton(dialog, "Previous page");
    EXPECT_EQ(preview.CurrentPage(), 4);
    EXPECT_EQ(view.items(view.viewport()->rect(), Qt::ContainsItemBoundingRect), view.scene()->items().mid(1, 1));
    view.verticalScrollBar()->triggerAction(QScrollBar::SliderPageStepSub);
    EXPECT_EQ(preview.CurrentPage(), 3);

    ClickButton(dialog, "Zoom in");
    EXPECT_NEAR(preview.ZoomFactor(), fitted * 1.1, 1e-6);
    EXPECT_FALSE(dialog.findChild<QAction*>("m_pAction_FitPage")->isChecked());
    dialog.findChild<QComboBox*>()->setCurrentIndex(6);
    EXPECT_NEAR(preview.ZoomFactor(), 2, 1e-6);

    ClickButton(dialog, "Fit width");
    Snapshot(dialog, "preview-width");
    EXPECT_EQ(preview.CurrentPage(), 3);
    EXPECT_NEAR(view.transform().mapRect(view.sceneRect()).width(), view.viewport()->width(), 1);
    ClickButton(dialog, "Fit page");
    EXPECT_NEAR(preview.ZoomFactor(), fitted, 1e-6);
}

TEST_F(Preview, ArrangesThePagesForEachMode)
{
    ClickButton(dialog, "Show facing pages");
    EXPECT_EQ(Places(), (QStringList{"1,0", "0,1", "1,1", "0,2", "1,2"}));
    ClickButton(dialog, "Show overview of all pages");
    EXPECT_EQ(Places(), (QStringList{"0,0", "1,0", "2,0", "3,0", "0,1"}));
    EXPECT_FALSE(dialog.findChild<QAction*>("m_pAction_FitPage")->isEnabled());
    Snapshot(dialog, "preview-overview");
    ClickButton(dialog, "Landscape");
    EXPECT_EQ(Places().mid(0, 3), (QStringList{"0,0", "1,0", "0,1"}));

    ClickButton(dialog, "Show single page");
    ClickButton(dialog, "Last page");
    document.setPlainText("One page");
    preview.RegeneratePages();
    EXPECT_EQ(preview.CurrentPage(), 1);
}

TEST_F(Preview, CancellingTheFileDialog_WritesNothing)
{
    WriteFile(folder.filePath("a.pdf"), "old");
    printer.setOutputFileName(folder.filePath("a.pdf"));
    driver.ExpectFileDialog({});
    ClickButton(dialog, "Print");
    EXPECT_EQ(ReadFile(folder.filePath("a.pdf")), "old");
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ZoomValidator, TakesPercentagesFrom1To1000)
{
    using enum QValidator::State;
    const std::pair<QString, QValidator::State> cases[] = {
        {"250", Acceptable}, {"123.4%", Acceptable}, {"1234", Intermediate}, {"0.5", Intermediate},
        {"12345", Invalid},  {"5000%", Invalid},     {"x", Invalid}};
    for (auto [text, state] : cases) {
        int position = 0;
        EXPECT_EQ(CCmnPrintPreviewZoomFactorValidator().validate(text, position), state) << text;
    }
}

} // namespace
