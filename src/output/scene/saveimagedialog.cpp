#include "output/scene/saveimagedialog.h"

#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "widgets/controls/label.h"
#include "widgets/controls/lineedit.h"
#include "widgets/exchange/exchange.h"
#include "widgets/layouts/boxlayout.h"

namespace {

using enum ECmnSaveImageParamsFlag;

constexpr double kAbsent = 0.001;
constexpr double kShortest = 1;
constexpr double kLongest = 10000;
constexpr int kDecimals = 3;
constexpr int kLowestResolution = 72;
constexpr int kHighestResolution = 1200;
constexpr int kBestQuality = 100;
constexpr int kFieldCharacters = 8;
constexpr QSize kDefaultPixels(1024, 768);

double UnitsPerInch(QPrinter::Unit unit, int resolution)
{
    switch (unit) {
    case QPrinter::Millimeter: return 25.4;
    case QPrinter::Point: return 72;
    case QPrinter::DevicePixel: return std::max(resolution, 1);
    default: return 1;
    }
}

int RoundedPixels(double pixels)
{
    return int(qBound(0.0, pixels + 0.5, double(std::numeric_limits<int>::max())));
}

QString Title(ECmnSaveImageParamsFlags flags)
{
    if (flags & PdfTitle)
        return "PDF File Parameters";
    return flags & PostScriptTitle ? "PostScript File Parameters" : "Image File Parameters";
}

QString QualityText(int quality)
{
    switch (quality) {
    case kBestQuality: return "Maximum image quality (largest file size)";
    case CCmnSaveImageParams().quality: return "Default image quality";
    case 0: return "Minimum image quality (smallest file size)";
    default: return CmnFill("%1% image quality", quality);
    }
}

CCmnLineEdit* NewField(QValidator* validator)
{
    auto* edit = new CCmnLineEdit;
    edit->SetMinimumChars(kFieldCharacters);
    edit->SetMaximumChars(kFieldCharacters);
    // The fields are written and read with a decimal point and without group separators in every locale.
    validator->setLocale(QLocale::c());
    edit->setValidator(validator);
    return edit;
}

CCmnComboBox* NewUnitBox()
{
    auto* box = new CCmnComboBox;
    box->addItem("Pixels", int(QPrinter::DevicePixel));
    box->addItem("Points", int(QPrinter::Point));
    box->addItem("Millimeters", int(QPrinter::Millimeter));
    box->addItem("Inches", int(QPrinter::Inch));
    return box;
}

std::optional<double> FieldValue(const QLineEdit* edit)
{
    bool isNumber = false;
    const double value = edit->text().toDouble(&isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

} // namespace

void CCmnSaveImageParams::CompleteSize()
{
    if (!(aspectRatio > kAbsent))
        aspectRatio = 1;
    const bool hasWidth = width > kAbsent;
    const bool hasHeight = height > kAbsent;
    if (!hasWidth && !hasHeight) {
        width = kDefaultPixels.width();
        height = kDefaultPixels.height();
        unit = QPrinter::DevicePixel;
        aspectRatio = width / height;
    } else if (lockAspectRatio && hasWidth) {
        height = width / aspectRatio;
    } else if (lockAspectRatio) {
        width = height * aspectRatio;
    } else if (hasWidth && hasHeight) {
        const double ratio = width / std::max(height, 1.0);
        aspectRatio = ratio > kAbsent ? ratio : 1;
    } else {
        width = height = std::max(width, height);
        aspectRatio = 1;
    }
}

QSize CCmnSaveImageParams::PixelSize() const
{
    const auto pixels = [this](double length) {
        return RoundedPixels(CCmnSaveImageParamsDialog::ConvertLength(QPrinter::DevicePixel, unit, resolution, length));
    };
    return {pixels(width), pixels(height)};
}

double CCmnSaveImageParamsDialog::ConvertLength(QPrinter::Unit to, QPrinter::Unit from, int resolution, double value)
{
    return to == from ? value : value / UnitsPerInch(from, resolution) * UnitsPerInch(to, resolution);
}

CCmnSaveImageParamsDialog::CCmnSaveImageParamsDialog(ECmnSaveImageParamsFlags flags, QWidget* parent)
    : CCmnDialogEx(parent), m_widthUnitBox(NewUnitBox()), m_heightUnitBox(NewUnitBox()),
      m_lockBox(new CCmnCheckBox("Lock aspect ratio")), m_pixelLabel(new CCmnLabel("dpi"))
{
    setWindowTitle(Title(flags));
    auto* lengthValidator = new QDoubleValidator(kShortest, kLongest, kDecimals, this);
    lengthValidator->setNotation(QDoubleValidator::StandardNotation);
    m_widthEdit = NewField(lengthValidator);
    m_heightEdit = NewField(lengthValidator);
    m_resolutionEdit = NewField(new QIntValidator(kLowestResolution, kHighestResolution, this));
    m_widthUnitBox->setDisabled(flags.testFlag(FixedUnit));
    m_heightUnitBox->setDisabled(flags.testFlag(FixedUnit));
    m_lockBox->setDisabled(flags.testFlag(FixedAspectRatioLock));

    auto* grid = new QGridLayout;
    AddSizeRows(grid);
    if (flags & Quality)
        AddQualityRows(grid);
    DialogLayout()->addLayout(grid);
    ConnectControls();
}

void CCmnSaveImageParamsDialog::AddSizeRows(QGridLayout* grid)
{
    const auto addRow = [grid](int row, const QString& caption, QWidget* field, auto*... others) {
        grid->addWidget(CmnNewBuddyLabel(caption, field), row, 0);
        grid->addLayout(CmnBoxLayout(ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::TrailingStretch, field, others...),
                        row, 1);
    };
    addRow(0, "Width:", m_widthEdit, m_widthUnitBox, m_lockBox);
    addRow(1, "Height:", m_heightEdit, m_heightUnitBox);
    addRow(2, "Resolution:", m_resolutionEdit, m_pixelLabel);
}

void CCmnSaveImageParamsDialog::AddQualityRows(QGridLayout* grid)
{
    constexpr int kPageStep = 25;
    constexpr int kSingleStep = 5;
    m_qualitySlider = new CCmnSlider(Qt::Horizontal);
    m_qualitySlider->setRange(0, kBestQuality);
    m_qualitySlider->setPageStep(kPageStep);
    m_qualitySlider->setSingleStep(kSingleStep);
    m_qualityLabel = new CCmnLabel;
    grid->addWidget(CmnNewBuddyLabel("Quality:", m_qualitySlider), 3, 0);
    grid->addWidget(m_qualitySlider, 3, 1);
    grid->addWidget(m_qualityLabel, 4, 1);
    connect(m_qualitySlider, &QSlider::valueChanged, this, &CCmnSaveImageParamsDialog::UpdateQualityLabel);
}

void CCmnSaveImageParamsDialog::ConnectControls()
{
    const auto onChange = [this](auto* control, auto signal, std::function<void()> update) {
        connect(control, signal, this, [this, update] {
            if (AreSlotsBlocked())
                return;
            const CCmnSlotBlocker blocker(this);
            update();
            UpdatePixelLabel();
        });
    };
    onChange(m_widthEdit, &QLineEdit::textChanged, [this] { UpdateHeightFromWidth(); });
    onChange(m_heightEdit, &QLineEdit::textChanged, [this] { UpdateWidthFromHeight(); });
    onChange(m_resolutionEdit, &QLineEdit::textChanged, [] {});
    onChange(m_lockBox, &QCheckBox::stateChanged, [this] { UpdateHeightFromWidth(); });
    for (QComboBox* box : {m_widthUnitBox, m_heightUnitBox})
        onChange(box, &QComboBox::currentIndexChanged, [this, box] { ChangeUnit(box->currentIndex()); });
}

int CCmnSaveImageParamsDialog::DoModal()
{
    params.CompleteSize();
    return CCmnDialogEx::DoModal();
}

bool CCmnSaveImageParamsDialog::DoDataExchange(CCmnDataExchange* dx)
{
    const CCmnSlotBlocker blocker(this);
    if (dx->IsLoading())
        m_shownUnit = params.unit;
    const bool exchanged =
        CmnExchangeCheckBox(dx, params.lockAspectRatio, m_lockBox) && ExchangeLength(dx, params.width, m_widthEdit) &&
        CmnExchangeEnumComboBox(dx, params.unit, m_widthUnitBox) && ExchangeLength(dx, params.height, m_heightEdit) &&
        CmnExchangeLineEditInt(dx, params.resolution, m_resolutionEdit, ECmnExchangeFlag::Required, 0,
                               kLowestResolution, kHighestResolution) &&
        (!m_qualitySlider || CmnExchangeSlider(dx, params.quality, m_qualitySlider));
    if (dx->IsLoading()) {
        m_heightUnitBox->setCurrentIndex(m_widthUnitBox->currentIndex());
        UpdatePixelLabel();
        UpdateQualityLabel();
    }
    return exchanged && MixinDoDataExchange(dx);
}

bool CCmnSaveImageParamsDialog::ExchangeLength(CCmnDataExchange* dx, double& length, QLineEdit* edit)
{
    if (dx->IsSaving())
        return CmnExchangeLineEditDouble(dx, length, edit, ECmnExchangeFlag::Required, {}, kDecimals, 0, kShortest,
                                         kLongest);
    ShowLength(edit, length);
    return true;
}

void CCmnSaveImageParamsDialog::ShowLength(QLineEdit* edit, double length) const
{
    edit->setText(m_shownUnit == QPrinter::DevicePixel ? QString::number(RoundedPixels(length))
                                                       : CmnDoubleToText(length, kDecimals));
}

void CCmnSaveImageParamsDialog::ChangeUnit(int index)
{
    m_widthUnitBox->setCurrentIndex(index);
    m_heightUnitBox->setCurrentIndex(index);
    const QPrinter::Unit oldUnit = std::exchange(m_shownUnit, QPrinter::Unit(m_widthUnitBox->currentData().toInt()));
    const auto converted = [&](const QLineEdit* edit) {
        return ConvertLength(m_shownUnit, oldUnit, m_resolutionEdit->text().toInt(), edit->text().toDouble());
    };
    const double width = converted(m_widthEdit);
    ShowLength(m_widthEdit, width);
    ShowLength(m_heightEdit, m_lockBox->isChecked() ? width / params.aspectRatio : converted(m_heightEdit));
}

void CCmnSaveImageParamsDialog::UpdateHeightFromWidth()
{
    if (const std::optional<double> width = FieldValue(m_widthEdit); width && m_lockBox->isChecked())
        ShowLength(m_heightEdit, *width / params.aspectRatio);
}

void CCmnSaveImageParamsDialog::UpdateWidthFromHeight()
{
    if (const std::optional<double> height = FieldValue(m_heightEdit); height && m_lockBox->isChecked())
        ShowLength(m_widthEdit, *height * params.aspectRatio);
}

void CCmnSaveImageParamsDialog::UpdatePixelLabel()
{
    const CCmnSaveImageParams shown{.width = m_widthEdit->text().toDouble(),
                                    .height = m_heightEdit->text().toDouble(),
                                    .unit = m_shownUnit,
                                    .resolution = m_resolutionEdit->text().toInt()};
    const QSize pixels = shown.PixelSize();
    m_pixelLabel->setText(
        m_shownUnit == QPrinter::DevicePixel
            ? "dpi"
            : CmnFill("dpi (%1 x %2 pixels)", CmnThousandsText(pixels.width()), CmnThousandsText(pixels.height())));
}

void CCmnSaveImageParamsDialog::UpdateQualityLabel()
{
    if (m_qualitySlider)
        m_qualityLabel->setText(QualityText(m_qualitySlider->value()));
}
