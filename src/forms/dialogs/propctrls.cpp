#include "forms/dialogs/propctrls.h"

#include "forms/dialogs/fontctrl.h"
#include "forms/dialogs/propcombos.h"
#include "foundation/text/fill.h"
#include "widgets/controls/factories.h"
#include "widgets/controls/label.h"
#include "widgets/exchange/buttonexchange.h"
#include "widgets/pickers/colorbutton.h"

namespace {

using CItems = QList<CCmnAutoOrManualCtrl::CAssemblyItem>;

constexpr auto kLine = ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::ZeroMargins;
constexpr auto kBareFontCtrl = ECmnFontCtrlOption::NoTrailingStretch | ECmnFontCtrlOption::ZeroMargins;
constexpr int kPercentStep = 5;
constexpr double kTextFactorStep = 0.01;
constexpr double kSmallestTextFactor = 0.01;
constexpr double kLargestTextFactor = 20;

CItems Stacked(const QList<CCmnWidgetOrLayout>& lines)
{
    CItems items;
    for (int row = 0; const CCmnWidgetOrLayout& line : lines)
        items.append({.item = line, .row = row++, .alignment = {}});
    return items;
}

CItems Captioned(const QList<std::pair<QString, QWidget*>>& lines)
{
    CItems items;
    for (int row = 0; const auto& [caption, widget] : lines) {
        items.append({.item = CmnNewBuddyLabel(caption, widget), .row = row, .alignment = {}});
        items.append({.item = widget, .row = row++, .column = 1, .alignment = {}});
    }
    return items;
}

QSpinBox* NewPercentBox()
{
    QSpinBox* box = CmnNewSpinBox(0, 100);
    box->setSingleStep(kPercentStep);
    box->setSuffix("%");
    return box;
}

} // namespace

auto CCmnFormBoxPropSinglemetricCtrl::CreateValueWidgets() -> SWidgets
{
    m_length = Helped(new CCmnMetricWidget, "SingleExtent");
    return {Stacked({m_length}), {}};
}

bool CCmnFormBoxPropSinglemetricCtrl::ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropSinglemetric& length)
{
    return CmnExchangeMetricSpinBox(m_length, dx, length.value);
}

auto CCmnFormBoxPropRectmetricsCtrl::CreateValueWidgets() -> SWidgets
{
    for (QDoubleSpinBox** side : {&m_left, &m_top, &m_right, &m_bottom})
        *side = Helped(new CCmnMetricWidget, "RectExtents");
    return {Captioned({{"Left:", m_left}, {"Top:", m_top}, {"Right:", m_right}, {"Bottom:", m_bottom}}), {}};
}

bool CCmnFormBoxPropRectmetricsCtrl::ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropRectmetrics& sides)
{
    return CmnExchangeMetricSpinBox(m_left, dx, sides.left) && CmnExchangeMetricSpinBox(m_top, dx, sides.top) &&
           CmnExchangeMetricSpinBox(m_right, dx, sides.right) && CmnExchangeMetricSpinBox(m_bottom, dx, sides.bottom);
}

template<class Prop>
QWidget* TCmnFormBoxPropColorCtrl<Prop>::CreateButton(const QString& helpKey)
{
    m_button = new CCmnColorButton(CmnNamedColorList(), ECmnItemButtonFlag::StartOnDefault);
    return this->Helped(m_button, helpKey);
}

// The button has no entry for a transparent fill, so that is shown as "Default".
template<class Prop>
bool TCmnFormBoxPropColorCtrl<Prop>::ExchangeValue(CCmnDataExchange* dx, Prop& colour)
{
    const QColor& builtIn = Prop::Defaults().value;
    QColor shown = colour.value == builtIn && builtIn.alpha() == 0 ? QColor() : colour.value;
    CmnExchangeColorButton(dx, shown, m_button);
    if (dx->IsSaving())
        colour.value = shown.isValid() ? shown : builtIn;
    return true;
}

template class TCmnFormBoxPropColorCtrl<CCmnFormBoxPropBordercolor>;
template class TCmnFormBoxPropColorCtrl<CCmnFormBoxPropTextcolor>;
template class TCmnFormBoxPropColorCtrl<CCmnFormBoxPropFillcolor>;

auto CCmnFormBoxPropBordercolorCtrl::CreateValueWidgets() -> SWidgets
{
    return {Stacked({CreateButton("BorderColor")}), {}};
}

auto CCmnFormBoxPropTextcolorCtrl::CreateValueWidgets() -> SWidgets
{
    return {{}, {CreateButton("TextColor")}};
}

auto CCmnFormBoxPropFillcolorCtrl::CreateValueWidgets() -> SWidgets
{
    auto* tip =
        new CCmnLabel(CmnFill("TIP: To have the %1 show up,<br/>you must also set the fill style,<br/>e.g to solid",
                              CmnColourWord().toLower()));
    return {Stacked({CreateButton("FillColor"), tip}), {}};
}

auto CCmnFormBoxPropBorderstyleCtrl::CreateValueWidgets() -> SWidgets
{
    m_penStyle = Helped(CmnNewPenStyleComboBox(), "BorderStyle");
    m_roundness = Helped(CmnNewBorderRoundnessComboBox(), "BorderRoundness");
    m_thickness = Helped(new CCmnMetricWidget, "BorderThickness");
    QLayout* thickness =
        CmnBoxLayout(kLine, SCmnLayoutHint{1, {}}, m_thickness, CmnNewBuddyLabel("thick", m_thickness));
    return {Stacked({m_penStyle, m_roundness, thickness}), {}};
}

bool CCmnFormBoxPropBorderstyleCtrl::ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropBorderstyle& border)
{
    return CmnExchangeEnumComboBox(dx, border.penStyle, m_penStyle) &&
           CmnExchangeBorderRoundnessComboBox(dx, border.roundness, m_roundness) &&
           CmnExchangeMetricSpinBox(m_thickness, dx, border.thickness);
}

auto CCmnFormBoxPropFillstyleCtrl::CreateValueWidgets() -> SWidgets
{
    m_brushStyle = Helped(CmnNewBrushStyleComboBox(), "FillStyle");
    m_opacity = Helped(NewPercentBox(), "FillOpacity");
    m_opacityLabel = CmnNewBuddyLabel("Opacity:", m_opacity);
    connect(m_brushStyle, &QComboBox::currentIndexChanged, this,
            &CCmnFormBoxPropFillstyleCtrl::Slot_currentIndexChanged_Style);
    return {Stacked({m_brushStyle, CmnBoxLayout(kLine, m_opacityLabel, SCmnLayoutHint{1, {}}, m_opacity)}), {}};
}

bool CCmnFormBoxPropFillstyleCtrl::ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropFillstyle& fill)
{
    return CmnExchangeEnumComboBox(dx, fill.brushStyle, m_brushStyle) &&
           CmnExchangeSpinBoxInt(dx, fill.opacity, m_opacity);
}

bool CCmnFormBoxPropFillstyleCtrl::IsCtrlEnabled(QWidget* widget) const
{
    return (widget != m_opacityLabel && widget != m_opacity) || m_brushStyle->currentIndex() > 0;
}

auto CCmnFormBoxPropTextfaceCtrl::CreateValueWidgets() -> SWidgets
{
    m_font = new CCmnFontCtrl(Owner(), kBareFontCtrl | ECmnFontCtrlOption::Face | ECmnFontCtrlOption::Style, "font");
    return {Stacked({m_font->Layout()}), {}};
}

bool CCmnFormBoxPropTextfaceCtrl::ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropTextface& face)
{
    return m_font->DoDataExchange(dx, face.value);
}

void CCmnFormBoxPropTextfaceCtrl::SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& prefix) const
{
    TCmnFormBoxPropCtrl::SetWhatsThisCtrl(page, prefix);
    m_font->SetWhatsThisCtrl(page, prefix + "TextFace");
}

auto CCmnFormBoxPropTextsizeCtrl::CreateValueWidgets() -> SWidgets
{
    m_font = new CCmnFontCtrl(Owner(), kBareFontCtrl | ECmnFontCtrlOption::Size, "font");
    return {{}, {m_font->Layout()}};
}

bool CCmnFormBoxPropTextsizeCtrl::ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropTextsize& size)
{
    return m_font->DoDataExchange(dx, size.value);
}

void CCmnFormBoxPropTextsizeCtrl::SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& prefix) const
{
    TCmnFormBoxPropCtrl::SetWhatsThisCtrl(page, prefix);
    m_font->SetWhatsThisCtrl(page, prefix + "TextSize");
}

auto CCmnFormBoxPropTextscaleCtrl::CreateValueWidgets() -> SWidgets
{
    m_percent =
        Helped(CmnNewPercentSpinBox(1, nullptr, kTextFactorStep, kSmallestTextFactor, kLargestTextFactor), "TextScale");
    return {Stacked({m_percent}), {}};
}

bool CCmnFormBoxPropTextscaleCtrl::ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropTextscale& scale)
{
    double factor = 1 + scale.value;
    CmnExchangeDoubleSpinBoxPercent(dx, factor, m_percent);
    if (dx->IsSaving())
        scale.value = factor - 1;
    return true;
}

auto CCmnFormBoxPropTextalignCtrl::CreateValueWidgets() -> SWidgets
{
    m_horizontal = Helped(CmnNewTextAlignHorzComboBox(), "TextAlignHorz");
    m_vertical = Helped(CmnNewTextAlignVertComboBox(), "TextAlignVert");
    return {Stacked({CmnBoxLayout(kLine, m_horizontal, m_vertical)}), {}};
}

bool CCmnFormBoxPropTextalignCtrl::ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropTextalign& alignment)
{
    return CmnExchangeTextAlignHorzComboBox(dx, alignment.horizontal, m_horizontal) &&
           CmnExchangeTextAlignVertComboBox(dx, alignment.vertical, m_vertical);
}

auto CCmnFormBoxPropPicposCtrl::CreateValueWidgets() -> SWidgets
{
    m_mode = Helped(CmnNewPicposModeComboBox(), "PicposMode");
    m_alignment = Helped(CmnNewPicposAlignComboBox(), "PicposAlign");
    m_scaling = Helped(NewPercentBox(), "PicposScaling");
    m_gap = Helped(new CCmnMetricWidget, "PicposGap");
    return {Captioned({{"Mode:", m_mode}, {"Alignment:", m_alignment}, {"Scaling:", m_scaling}, {"Gap:", m_gap}}), {}};
}

bool CCmnFormBoxPropPicposCtrl::ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropPicpos& position)
{
    return CmnExchangePicposModeComboBox(dx, position.mode, m_mode) &&
           CmnExchangePicposAlignComboBox(dx, position.alignment, m_alignment) &&
           CmnExchangeSpinBoxInt(dx, position.scaling, m_scaling) && CmnExchangeMetricSpinBox(m_gap, dx, position.gap);
}
