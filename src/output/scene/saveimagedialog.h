#pragma once

#include "widgets/dialogs/dialog.h"

#include <QPrinter>

class CCmnLineEdit;

/// The size and quality of a picture of a page.
struct CCmnSaveImageParams
{
    /// Works out a width or height that is absent, and makes the aspect ratio agree with the two.
    void CompleteSize();
    QSize PixelSize() const;

    bool lockAspectRatio = true;
    double aspectRatio = 1; ///< Width divided by height.
    /// In `unit`; absent unless above 0.001.
    double width = -1;
    double height = -1;
    QPrinter::Unit unit = QPrinter::DevicePixel; ///< Or Millimeter, Point or Inch.
    int resolution = 300;                        ///< Dots per inch.
    int quality = 75;                            ///< 0 to 100.
};

enum class ECmnSaveImageParamsFlag {
    Quality = 1,
    FixedUnit = 2,
    FixedAspectRatioLock = 4,
    PdfTitle = 0x10,
    PostScriptTitle = 0x20,
};
using ECmnSaveImageParamsFlags = QFlags<ECmnSaveImageParamsFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnSaveImageParamsFlags)

/// Edits `params`, of which the caller sets what it knows: typically the aspect ratio and one of the lengths.
class CCmnSaveImageParamsDialog : public CCmnDialogEx
{
    Q_OBJECT

public:
    explicit CCmnSaveImageParamsDialog(ECmnSaveImageParamsFlags flags, QWidget* parent = nullptr);

    static double ConvertLength(QPrinter::Unit to, QPrinter::Unit from, int resolution, double value);

    int DoModal() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

    CCmnSaveImageParams params;

private:
    void AddSizeRows(QGridLayout* grid);
    void AddQualityRows(QGridLayout* grid);
    void ConnectControls();

    bool ExchangeLength(CCmnDataExchange* dx, double& length, QLineEdit* edit);
    void ShowLength(QLineEdit* edit, double length) const;
    void ChangeUnit(int index);
    void UpdateHeightFromWidth();
    void UpdateWidthFromHeight();
    void UpdatePixelLabel();
    void UpdateQualityLabel();

    QPrinter::Unit m_shownUnit = QPrinter::DevicePixel;
    CCmnLineEdit* m_widthEdit;
    CCmnLineEdit* m_heightEdit;
    CCmnLineEdit* m_resolutionEdit;
    CCmnComboBox* m_widthUnitBox;
    CCmnComboBox* m_heightUnitBox;
    CCmnCheckBox* m_lockBox;
    CCmnLabel* m_pixelLabel;
    CCmnSlider* m_qualitySlider = nullptr; ///< May be null, and its label with it.
    CCmnLabel* m_qualityLabel = nullptr;
};
