#include "output/preview/previewdialog.h"
#include "output/scene/saveimagedialog.h"
#include "output/scene/scenewidget.h"
#include "pages.h"
#include "support/files.h"
#include "support/snapshot.h"

#include <QFileDialog>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>

namespace {

using enum ECmnSceneWidgetFlag;

class CPressItem : public QGraphicsRectItem
{
public:
    CPressItem(const QRectF& rect, std::function<void(QGraphicsSceneMouseEvent*)> onPress)
        : QGraphicsRectItem(rect), m_onPress(std::move(onPress))
    {}

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { m_onPress(event); }

private:
    std::function<void(QGraphicsSceneMouseEvent*)> m_onPress;
};

/// Owns a scene widget, and draws a frame around the page and a line of text that names the context.
class SceneWidget : public testing::Test
{
protected:
    static constexpr ECmnSceneWidgetFlags kAllControls =
        Interactive | PrintPreview | ScenePrintDialog | SeparatePrintScene | Save | SavePdf | SaveImage;

    void Create(ECmnSceneWidgetFlags flags = kAllControls)
    {
        widget =
            std::make_unique<CCmnSceneWidget>(CCmnSceneWidgetConfig{flags, QPageLayout::Landscape}, CCmnPrintParams());
        widget->SetSubjectName("Pedigree");
        QObject::connect(widget.get(), &CCmnSceneWidget::SignalPopulateScene,
                         [this](auto* scene, auto context) { Populate(*scene, context); });
        widget->resize(700, 560);
        widget->show();
        widget->UpdatePageGeometry();
    }

    void Populate(QGraphicsScene& scene, ECmnSceneContextFlags context)
    {
        events << "populate";
        auto* frame = new CPressItem(widget->PageRect(), [this](auto* event) { onPress(event); });
        frame->setPen(QPen(Qt::black, 40));
        scene.addItem(frame);
        QFont font;
        font.setPixelSize(400);
        scene.addText(QString("Rex in context %1").arg(context.toInt()), font)->setPos(900, 900);
    }

    void Use(const CCmnPrintParams& params)
    {
        widget->SetPrintParams(params);
        widget->UpdatePageGeometry();
    }

    QAbstractButton* Button(const QString& toolTip) const
    {
        for (QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
            if (button->toolTip() == toolTip)
                return button;
        }
        return nullptr;
    }

    QGraphicsView& View() const { return *widget->findChild<QGraphicsView*>(); }
    void ExportPdf() const { Button("Export the pedigree as a PDF file")->click(); }
    void ExportImage() const { Button("Export the pedigree as an image file e.g. JPEG")->click(); }

    QTemporaryDir folder;
    CModalDriver driver;
    QStringList events;
    std::function<void(QGraphicsSceneMouseEvent*)> onPress;
    std::unique_ptr<CCmnSceneWidget> widget;
};

TEST_F(SceneWidget, Pdf_HasThePaperAndTheSceneBetweenTheMargins)
{
    Create();
    Snapshot(*widget, "scenewidget");
    for (const auto& [paper, size] :
         {std::pair(ECmnPaperSize::A4, QSize(842, 595)), {ECmnPaperSize::Legal, {1008, 612}}}) {
        CCmnPrintParams read;
        ASSERT_TRUE(read.FromByteArray(CCmnPrintParams{{}, false, paper}.ToByteArray()));
        Use(read);
        const QString name = folder.filePath(CmnPaperSizeName(paper));
        DeclineViewing(driver.ExpectFileDialog(name));
        ExportPdf();

        EXPECT_TRUE(PdfText(name + ".pdf").contains("Rex in context 4"));
        const QImage page = PdfPage(name + ".pdf");
        EXPECT_EQ(page.size(), size);
        EXPECT_TRUE(AreNear(InkBounds(page), page.rect().adjusted(36, 36, -36, -36)));
    }
}

TEST_F(SceneWidget, UnusablePaperAndMargins_GiveTheDefaultPage)
{
    Create();
    const QRectF standard = widget->PageRect();
    EXPECT_EQ(widget->PaperRect().topLeft(), QPointF(-600, -600));
    for (const double inches : {50.0, -1.0, qQNaN()}) {
        CCmnPrintParams params{{}, false, ECmnPaperSize(77)};
        params.margins.left.value = inches;
        Use(params);
        EXPECT_EQ(widget->PageRect(), standard) << inches;
    }
    Use({.margins = {.fullPage = true}});
    EXPECT_EQ(widget->PageRect(), widget->PaperRect());
}

TEST_F(SceneWidget, FailedExports_AreReportedAndNotOfferedForViewing)
{
    Create();
    ASSERT_TRUE(QFile::link("/dev/full", folder.filePath("full.pdf")));
    driver.ExpectFileDialog(folder.filePath("full")).ExpectMessage("already exists", QMessageBox::Yes);
    driver.ExpectMessage("Failed to export to '" + folder.filePath("full.pdf") + "'");
    ExportPdf();

    driver.ExpectFileDialog(folder.filePath("a.doc")).ExpectMessage("does not have a valid extension");
    ExportPdf();
}

TEST_F(SceneWidget, Images_HaveTheSizeAskedForOnWhite)
{
    Create();
    Use({.margins = {.right = {ECmnMeasurementUnit::Inches, 0.2917}}}); // 785 by 523 points
    for (const char* name : {"a.jpg", "a.png", "a.tif"}) {
        driver.ExpectFileDialog(folder.filePath(name)).Expect<CCmnSaveImageParamsDialog>([](auto& dialog) {
            auto fields = dialog.template findChildren<QLineEdit*>();
            EXPECT_EQ(fields[0]->text() + 'x' + fields[1]->text(), "1024x682");
            dialog.template findChild<QCheckBox*>()->setChecked(false);
            fields[1]->setText("1024");
            dialog.accept();
        });
        DeclineViewing(driver);
        ExportImage();

        const QImage image(folder.filePath(name));
        ASSERT_EQ(image.size(), QSize(1024, 1024)) << name;
        EXPECT_EQ(image.pixelColor(512, 600), Qt::white) << name;
        const QColor outside = image.pixelColor(512, 20);
        EXPECT_TRUE(name == QString("a.jpg") ? outside == Qt::white : outside.alpha() == 0) << name;
        EXPECT_LT(image.pixelColor(512, 171).lightness() + image.pixelColor(512, 852).lightness(), 250) << name;
    }
}

TEST_F(SceneWidget, ImageType_ChosenForANameWithoutExtension_GivesTheExtensionAndTheFormat)
{
    Create();
    struct SCase
    {
        const char* type;
        const char* extension;
        QByteArrayList signatures; // the first bytes of such a file
    };
    const SCase cases[] = {
        {"JPEG files", "jpg", {"\xFF\xD8\xFF"}},
        {"Tagged Image files", "tif", {QByteArray("II*\0", 4), QByteArray("MM\0*", 4)}},
        {"Portable Network Graphics files", "png", {"\x89PNG\r\n\x1A\n"}},
        {"Other image files", "bmp", {"BM"}},
    };
    for (const auto& [type, extension, signatures] : cases) {
        const QString name = folder.filePath(QString("chart-%1").arg(extension));
        driver.Expect<QFileDialog>([&](QFileDialog& dialog) {
            const QStringList types = dialog.nameFilters().filter(QRegularExpression('^' + QString(type) + " \\("));
            ASSERT_EQ(types.size(), 1) << type;
            dialog.selectNameFilter(types[0]);
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);
            static_cast<QDialog&>(dialog).accept();
        });
        driver.Expect<CCmnSaveImageParamsDialog>([](QDialog& dialog) { dialog.accept(); });
        DeclineViewing(driver);
        ExportImage();

        const QByteArray bytes = ReadFile(name + '.' + extension);
        EXPECT_TRUE(std::ranges::any_of(signatures, [&](const QByteArray& start) { return bytes.startsWith(start); }))
            << type << ": " << bytes.left(8).toHex().toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), std::size(cases));
}

TEST_F(SceneWidget, HugeImage_IsRefusedWithAMessage)
{
    Create();
    // At 300 dpi: a side beyond what Qt paints, and 14400 by 9781 pixels, 563 MB.
    for (const char* inches : {"10000", "48"}) {
        driver.ExpectFileDialog(folder.filePath("a.png")).Expect<CCmnSaveImageParamsDialog>([&](QDialog& dialog) {
            dialog.findChild<QComboBox*>()->setCurrentText("Inches");
            dialog.findChild<QLineEdit*>()->setText(inches);
            dialog.accept();
        });
        driver.Expect<QMessageBox>([&](QMessageBox& box) {
            EXPECT_TRUE(box.text().startsWith("Failed to export to")) << inches;
            EXPECT_EQ(box.informativeText(), "The image is too large.") << inches;
            box.accept();
        });
        ExportImage();
        EXPECT_TRUE(driver.IsDone());
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << inches;
    }
}

TEST_F(SceneWidget, ImageThatCannotBeWritten_LeavesNoFile)
{
    Create();
    ASSERT_TRUE(QFile::link("/dev/full", folder.filePath("full.png")));
    for (const QString& name : {folder.filePath("missing/a.png"), folder.filePath("full.png")}) {
        driver.ExpectFileDialog(name);
        if (name.endsWith("full.png"))
            driver.ExpectMessage("already exists", QMessageBox::Yes);
        driver.Expect<CCmnSaveImageParamsDialog>([](QDialog& dialog) { dialog.accept(); });
        driver.ExpectMessage("Failed to export to '" + name + "'");
        ExportImage();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System), QStringList{"full.png"});
}

TEST_F(SceneWidget, PrintAndPreview_WithoutAPrinter_OfferAFileOfThePrintScene)
{
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
    Create();
    driver.Expect<CCmnScenePrintDialog>([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Print Pedigree");
        Snapshot(dialog, "sceneprint");
        dialog.accept();
    });
    DeclineViewing(driver.ExpectFileDialog(folder.filePath("printed.pdf")));
    Button("Print the pedigree")->click();
    EXPECT_TRUE(PdfText(folder.filePath("printed.pdf")).contains("Rex in context 1"));

    driver.Expect<CCmnPrintPreviewDialogEx>([](QDialog& dialog) {
        Snapshot(dialog, "scenepreview");
        ClickButton(dialog, "Print");
    });
    DeclineViewing(driver.ExpectFileDialog(folder.filePath("previewed.pdf")));
    Button("Print preview the pedigree")->click();
    EXPECT_TRUE(PdfText(folder.filePath("previewed.pdf")).contains("Rex in context 1"));
}

TEST_F(SceneWidget, Orientation_IsAnnouncedBeforeTheRebuild_AndMarginsAfterIt)
{
    Create();
    events.clear();
    QObject::connect(widget.get(), &CCmnSceneWidget::SignalOrientationChanged, [&] { events << "turned"; });
    QObject::connect(widget.get(), &CCmnSceneWidget::SignalPrintParamsChanged, [&] { events << "changed"; });
    Button("Portrait")->click();
    EXPECT_LT(widget->PageSize().width(), widget->PageSize().height());

    driver.Expect<CCmnPrintMarginsDialog>([](QDialog& dialog) {
        Snapshot(dialog, "margins");
        const auto boxes = dialog.findChildren<QDoubleSpinBox*>();
        boxes[1]->setValue(2);
        ClickButton(dialog, "Full page");
        EXPECT_FALSE(boxes[0]->isEnabled() || dialog.findChild<QCheckBox*>()->isEnabled());
        ClickButton(dialog, "Full page");
        dialog.accept();
    });
    Button("Margins")->click();
    EXPECT_NEAR(widget->PaperRect().right() - widget->PageRect().right(), 2 * widget->ResolutionX(), 1);
    EXPECT_EQ(events, (QStringList{"turned", "populate", "populate", "changed"}));
}

TEST_F(SceneWidget, Zoom_FollowsTheBoxAndTheButtons_AndSurvivesARebuild)
{
    Create();
    QLineEdit* zoom = widget->findChild<QLineEdit*>();
    zoom->selectAll();
    QTest::keyClicks(zoom, "100\r");
    EXPECT_FALSE(Button("Fit Page")->isChecked());
    EXPECT_NEAR(View().transform().m11() * widget->ResolutionY(), widget->logicalDpiY(), 0.01);
    for (int click = 0; click < 3; ++click)
        Button("Zoom In")->click();
    View().verticalScrollBar()->setValue(123);
    widget->UpdatePageGeometry();
    EXPECT_EQ(zoom->text(), "133.1%");
    EXPECT_EQ(View().verticalScrollBar()->value(), 123);

    Button("Fit Width")->click();
    widget->resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_NEAR(View().transform().mapRect(widget->PaperRect()).width(), View().viewport()->width(), 1);
}

TEST_F(SceneWidget, RebuildFromAnItemsPress_KeepsTheSceneUntilTheEventHasReturned)
{
    Create();
    const QPointer<QGraphicsScene> first = View().scene();
    onPress = [&](QGraphicsSceneMouseEvent*) {
        widget->UpdatePageGeometry();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(first);
    };
    QTest::mouseClick(View().viewport(), Qt::LeftButton);
    EXPECT_FALSE(first);
    EXPECT_TRUE(View().scene());
}

TEST_F(SceneWidget, DialogFromAPress_LeavesNoGrabAndNoDrag)
{
    Create();
    onPress = [](QGraphicsSceneMouseEvent*) {};
    QTest::mousePress(View().viewport(), Qt::LeftButton);
    EXPECT_TRUE(View().scene()->mouseGrabberItem());
    QTest::mouseRelease(View().viewport(), Qt::LeftButton);

    for (const bool accepted : {true, false}) {
        driver.Expect<QDialog>([](QDialog&) {});
        onPress = [accepted](QGraphicsSceneMouseEvent* event) {
            QDialog().exec();
            event->setAccepted(accepted);
        };
        QTest::mousePress(View().viewport(), Qt::LeftButton);
        EXPECT_FALSE(View().scene()->mouseGrabberItem());
        EXPECT_EQ(View().viewport()->cursor().shape(), Qt::OpenHandCursor);
        QTest::mouseRelease(View().viewport(), Qt::LeftButton);
    }
}

TEST_F(SceneWidget, HandedOutControls_FollowTheFlags_AndStayDisabledForAnEmptyScene)
{
    CCmnSceneWidgetConfig config{PushButtons | PrintPreview | ScenePrintDialog | Save | SavePdf};
    config.savePdf.text = "PDF";
    CCmnSceneWidgetCtrlsHolder holder;
    QWidget panel;
    CCmnSceneWidget empty(config, {"No such printer", false, ECmnPaperSize::A3}, &holder);
    empty.SetSubjectName("Cover Sheet");
    empty.UpdatePageGeometry();
    EXPECT_FALSE(empty.HasScene());
    EXPECT_TRUE(empty.PrintParams().printerName.isEmpty() && empty.PrintParams().useDefaultPaperSize);

    QStringList texts;
    for (QAbstractButton* button : holder.outputButtons) {
        button->setParent(&panel);
        texts << button->text();
        EXPECT_FALSE(button->isEnabled());
    }
    EXPECT_EQ(texts, (QStringList{"Export Cover Sheet", "PDF", "Print Cover Sheet"}));
    EXPECT_EQ(panel.findChild<QMenu*>()->actions().last()->statusTip(), "Print preview the cover sheet");
    for (const auto& [label, box] : holder.comboBoxes)
        box->setParent(&panel);
    for (QToolButton* button : holder.viewButtons + holder.marginsButtons + holder.orientationButtons) {
        button->setParent(&panel);
        EXPECT_FALSE(button->icon().pixmap(32).isNull()) << button->toolTip();
    }
}

TEST(SaveImageDialog, ConvertsUnits_AndKeepsThePixelCountCurrent)
{
    CCmnSaveImageParamsDialog dialog(ECmnSaveImageParamsFlag::Quality);
    dialog.params = {.aspectRatio = 1.5, .width = 1024};
    CModalDriver driver;
    driver.Expect<QDialog>([](QDialog& shown) {
        const auto edits = shown.findChildren<QLineEdit*>();
        const auto hasLabel = [&](const QString& text) {
            return std::ranges::any_of(shown.findChildren<QLabel*>(),
                                       [&](QLabel* label) { return label->text() == text; });
        };
        EXPECT_EQ(edits[1]->text(), "683");
        shown.findChildren<QComboBox*>()[1]->setCurrentText("Inches");
        EXPECT_EQ(edits[0]->text() + ' ' + edits[1]->text(), "3.413 2.276");
        EXPECT_TRUE(hasLabel("dpi (1,024 x 683 pixels)") && hasLabel("Default image quality"));
        Snapshot(shown, "saveimage");

        ClickButton(shown, "Lock aspect ratio");
        edits[0]->setText("0.5");
        EXPECT_TRUE(hasLabel("dpi (150 x 683 pixels)"));
        shown.accept();
        edits[0]->setText("2");
        shown.accept();
    });
    driver.ExpectMessage("at least 1.000");
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.params.PixelSize(), QSize(600, 683));
}

TEST(SaveImageDialog, CompletesTheSize)
{
    const std::tuple<CCmnSaveImageParams, QSizeF, double> cases[] = {
        {{}, {1024, 768}, 4.0 / 3},
        {{true, 0.5, -1, 100}, {50, 100}, 0.5},
        {{true, 0, 100, 7}, {100, 100}, 1},
        {{false, 2, -1, 100}, {100, 100}, 1},
        {{false, 2, 800, 0.5}, {800, 0.5}, 800},
    };
    for (auto [params, size, ratio] : cases) {
        params.CompleteSize();
        EXPECT_EQ(QSizeF(params.width, params.height), size);
        EXPECT_DOUBLE_EQ(params.aspectRatio, ratio);
    }
}

} // namespace
