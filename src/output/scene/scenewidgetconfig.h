#pragma once

#include <QPageLayout>
#include <QString>

enum class ECmnSceneWidgetFlag {
    NoZoomBox = 1,
    /// The scene's items receive mouse events.
    Interactive = 2,
    PrintPreview = 4,
    /// A Print control that runs the platform's dialog. It wins over ScenePrintDialog.
    PlatformPrintDialog = 8,
    /// A Print control that runs CCmnScenePrintDialog, as the preview's then does too.
    ScenePrintDialog = 16,
    /// The export and print controls are push buttons with texts, not tool buttons with icons.
    PushButtons = 32,
    /// Two push buttons for Print and Print Preview, not one with a menu.
    SeparatePrintButtons = 64,
    /// Printing from the preview paints a scene that was populated for printing.
    SeparatePrintScene = 128,
    /// One control that offers PDF and the image formats.
    Save = 256,
    SavePdf = 512,
    SaveImage = 1024,
};
using ECmnSceneWidgetFlags = QFlags<ECmnSceneWidgetFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnSceneWidgetFlags)

/// Replacements for the look of one control; an empty one leaves the default.
struct SCmnSceneControlLook
{
    QString text; ///< Of a push button.
    QString icon; ///< A complete resource path or file name.
    QString toolTip;
};

/// Which controls a CCmnSceneWidget has, and how they look.
struct CCmnSceneWidgetConfig
{
    ECmnSceneWidgetFlags flags = ECmnSceneWidgetFlag::ScenePrintDialog;
    QPageLayout::Orientation initialOrientation = QPageLayout::Portrait;
    /// Put before every item of the printer box and of the paper box.
    QString printerPrefix;
    QString paperPrefix;
    QString printMenuButtonText;
    SCmnSceneControlLook save, savePdf, saveImage, print, printPreview;
    SCmnSceneControlLook landscape, portrait, margins, fitWidth, fitPage, zoomIn, zoomOut;
};
