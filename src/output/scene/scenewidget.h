#pragma once

#include "foundation/files/filefilters.h"
#include "output/printing/printdialogs.h"
#include "output/printing/printparams.h"
#include "output/scene/scenewidgetconfig.h"

#include <QGraphicsScene>

#include <array>
#include <memory>

class CCmnSceneView;

/// What a scene is wanted for. Where several are set, the first of screen, print, preview and export counts.
enum class ECmnSceneContextFlag { Print = 1, Preview = 2, Export = 4, Screen = 8 };
using ECmnSceneContextFlags = QFlags<ECmnSceneContextFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnSceneContextFlags)

/// The controls of a scene widget, for an owner that lays them out itself. They have no parent until it does.
struct CCmnSceneWidgetCtrlsHolder
{
    QList<QAbstractButton*> outputButtons;            ///< Export and print.
    QList<std::pair<QString, QComboBox*>> comboBoxes; ///< Printer and paper, with their labels.
    QList<CCmnToolButton*> orientationButtons;        ///< Landscape, Portrait.
    QList<CCmnToolButton*> marginsButtons;
    QList<CCmnToolButton*> viewButtons; ///< Fit Width, Fit Page, Zoom In, Zoom Out.
};

/// Shows one page, and prints, previews and exports it. It knows nothing of what is on the page: for each purpose it
/// asks its owner for a scene, and then for the scene's content, in the printer's dots.
///
/// Scenes are held by shared pointers alone, and must have no QObject parent. The screen scene may be rebuilt from an
/// event handler of one of its own items, and then lives until that event has returned. A dialog or menu that is opened
/// from a mouse press leaves no mouse grab and no hand drag behind.
class CCmnSceneWidget : public CCmnWidget
{
    Q_OBJECT

public:
    /// Without a holder, the controls are laid out below the page.
    CCmnSceneWidget(const CCmnSceneWidgetConfig& config, const CCmnPrintParams& printParams,
                    CCmnSceneWidgetCtrlsHolder* holder = nullptr, QWidget* parent = nullptr);
    ~CCmnSceneWidget() override;

    /// What the page is, for the texts of the controls: "Pedigree".
    void SetSubjectName(const QString& name);
    /// Shown before every export, unless it is empty.
    void SetExportWarning(const QString& text, int messageId);

    // These two take effect with UpdateOrientationButtons or UpdatePrinterCombo, and UpdatePageGeometry.
    void SetOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    void SetPrintParams(const CCmnPrintParams& printParams) { m_printParams = printParams; }
    QPageLayout::Orientation Orientation() const { return m_orientation; }
    const CCmnPrintParams& PrintParams() const { return m_printParams; }

    void UpdateOrientationButtons();
    /// A printer that is no longer installed is forgotten, and with it the paper.
    void UpdatePrinterCombo();
    /// Measures the page anew and rebuilds the screen scene. A scene to which the owner adds nothing is not shown.
    void UpdatePageGeometry();

    /// The answer to SignalAllocateScene; without it a plain scene is used.
    void SetScene(ECmnSceneContextFlags context, std::shared_ptr<CCmnGraphicsScene> scene);
    /// Empties the view and disables the controls.
    void ReleaseScene();
    bool HasScene() const { return m_scenes.front() != nullptr; }

    // In scene coordinates, as of the last UpdatePageGeometry.
    /// The printable area, with its origin at (0, 0).
    const QRectF& PageRect() const { return m_pageRect; }
    QSizeF PageSize() const { return m_pageRect.size(); }
    /// The whole sheet.
    const QRectF& PaperRect() const { return m_paperRect; }
    /// Dots per inch.
    double ResolutionX() const { return m_resolution.width(); }
    double ResolutionY() const { return m_resolution.height(); }

signals:
    void SignalAllocateScene(CCmnSceneWidget* widget, ECmnSceneContextFlags context);
    void SignalPopulateScene(CCmnGraphicsScene* scene, ECmnSceneContextFlags context);
    /// The user turned the page. Emitted before the scene is rebuilt, so that the new one is built for it.
    void SignalOrientationChanged();
    /// The user chose a printer, paper or margins. Emitted after the scene is rebuilt.
    void SignalPrintParamsChanged();

private:
    enum class EFit { None, Width, Page };
    enum class EButtonKind { Plain, Checkable, Repeating };
    using CScenePtr = std::shared_ptr<CCmnGraphicsScene>;

    /// An export or print button, whose texts name the subject.
    struct SOutputButton
    {
        QAbstractButton* button;
        SCmnSceneControlLook look;
        QString text;
        QString toolTip;
    };

    bool HasFlag(ECmnSceneWidgetFlag flag) const { return m_config.flags.testFlag(flag); }

    // scenecontrols.cpp
    void CreateControls(CCmnSceneWidgetCtrlsHolder* holder);
    void CreateOutputButtons();
    void AddOutputButton(const SCmnSceneControlLook& look, const QString& icon, const QString& text,
                         const QString& toolTip, const std::function<void()>& slot);
    void CreateComboBoxes();
    void CreateToolButtons();
    CCmnToolButton* NewToolButton(const SCmnSceneControlLook& look, const QString& icon, const QString& toolTip,
                                  const std::function<void()>& slot, EButtonKind kind = EButtonKind::Plain);
    void LayOutControls();
    void FillPaperSizes();
    void UpdateActionTexts();
    void UpdateControlStates();

    // scenewidget.cpp
    CScenePtr* SceneSlot(ECmnSceneContextFlags context);
    CScenePtr AllocateScene(ECmnSceneContextFlag context);
    void DropScreenScene();
    void BuildScreenScene();
    void MeasurePage();
    void SetFit(EFit fit);
    void FitView();
    void ZoomBy(double factor);
    void ShowZoomFactor();
    void ChangeOrientation(QPageLayout::Orientation orientation);
    void OnPrintParamsEdited();
    void Slot_editingFinished_ZoomFactor();
    void Slot_currentIndexChanged_Printer(int index);
    void Slot_currentIndexChanged_PaperSize(int index);
    void Slot_clicked_Margins();

    // sceneoutput.cpp
    CScenePtr BuildOutputScene(ECmnSceneContextFlag context);
    std::unique_ptr<CCmnPrinter> CreateConfiguredPrinter() const;
    void Slot_clicked_Print();
    void Slot_clicked_PrintPreview();
    void Export(const QList<CCmnSaveFormat>& formats);
    QString AskExportFileName(const QList<CCmnSaveFormat>& formats);
    bool ExportImage(CCmnGraphicsScene& scene, const QString& path);

    CCmnSceneWidgetConfig m_config;
    CCmnPrintParams m_printParams;
    QPageLayout::Orientation m_orientation;
    QStringList m_printerNames; ///< Those installed.
    QString m_subjectName = "Document";
    QString m_exportWarning;
    int m_exportWarningId = 0;

    std::array<CScenePtr, 4> m_scenes; ///< Screen, print, preview, export.
    QRectF m_pageRect;
    QRectF m_paperRect;
    QSizeF m_resolution{-1, -1};
    EFit m_fit = EFit::Page;

    CCmnSceneView* m_view = nullptr;
    CCmnSceneWidgetCtrlsHolder m_controls;
    QList<SOutputButton> m_outputButtons;
    CCmnPrintMenuButton m_printMenuButton;
    QComboBox* m_printerBox = nullptr;
    QComboBox* m_paperBox = nullptr;
    QComboBox* m_zoomBox = nullptr; ///< May be null.
    CCmnToolButton* m_landscapeButton = nullptr;
    CCmnToolButton* m_portraitButton = nullptr;
    CCmnToolButton* m_fitWidthButton = nullptr;
    CCmnToolButton* m_fitPageButton = nullptr;
};
