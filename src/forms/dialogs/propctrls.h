#pragma once

#include "forms/boxes/boxprops.h"
#include "widgets/automatic/autoormanualctrl.h"
#include "widgets/dialogs/pagemixin.h"

class CCmnColorButton;
class CCmnFontCtrl;

// The rows of the box-properties dialogs: an "Automatic" switch and the widgets of one property. None refuses a value.

/// A row that edits a value of its caller's, and shows the inherited one instead while it is automatic.
template<class Value>
class TCmnFormBoxPropCtrl : public CCmnAutoOrManualCtrl
{
public:
    using CCmnAutoOrManualCtrl::CCmnAutoOrManualCtrl;

    /// Returns what the caller is to place. `value` must outlive the row; every save writes what is shown into it.
    CCmnWidgetOrLayout Create(const QString& caption, ECmnAutoOrManualFlags flags, Value* value, const Value& inherited)
    {
        m_value = value;
        m_inherited = inherited;
        const SWidgets widgets = CreateValueWidgets();
        return CreateWidgets(caption, flags, widgets.besideSwitch, widgets.belowSwitch);
    }

    bool DoDataExchange(CCmnDataExchange* dx) override
    {
        Value& target = dx->IsLoading() && ShowsAutomaticValue() ? m_inherited : *m_value;
        return ExchangeValue(dx, target) && CCmnAutoOrManualCtrl::DoDataExchange(dx);
    }

    void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& prefix) const override
    {
        CCmnAutoOrManualCtrl::SetWhatsThisCtrl(page, prefix);
        for (const auto& [widget, key] : m_helpKeys)
            page->ApplyWhatsThis(widget, prefix + key);
    }

protected:
    struct SWidgets
    {
        QList<CAssemblyItem> belowSwitch;
        CCmnLayoutEntries besideSwitch;
    };

    virtual SWidgets CreateValueWidgets() = 0;
    virtual bool ExchangeValue(CCmnDataExchange* dx, Value& value) = 0;

    /// Notes the widget's WhatsThis key, and returns the widget.
    template<class Widget>
    Widget* Helped(Widget* widget, const QString& key)
    {
        m_helpKeys.append({widget, key});
        return widget;
    }

private:
    Value* m_value = nullptr;
    Value m_inherited;
    QList<std::pair<QWidget*, QString>> m_helpKeys;
};

class CCmnFormBoxPropSinglemetricCtrl : public TCmnFormBoxPropCtrl<CCmnFormBoxPropSinglemetric>
{
public:
    using TCmnFormBoxPropCtrl::TCmnFormBoxPropCtrl;

private:
    SWidgets CreateValueWidgets() override;
    bool ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropSinglemetric& length) override;

    QDoubleSpinBox* m_length = nullptr;
};

/// Margins or padding.
class CCmnFormBoxPropRectmetricsCtrl : public TCmnFormBoxPropCtrl<CCmnFormBoxPropRectmetrics>
{
public:
    using TCmnFormBoxPropCtrl::TCmnFormBoxPropCtrl;

private:
    SWidgets CreateValueWidgets() override;
    bool ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropRectmetrics& sides) override;

    QDoubleSpinBox* m_left = nullptr;
    QDoubleSpinBox* m_top = nullptr;
    QDoubleSpinBox* m_right = nullptr;
    QDoubleSpinBox* m_bottom = nullptr;
};

/// The button's "Default" stands for the property's built-in colour.
template<class Prop>
class TCmnFormBoxPropColorCtrl : public TCmnFormBoxPropCtrl<Prop>
{
public:
    using TCmnFormBoxPropCtrl<Prop>::TCmnFormBoxPropCtrl;

protected:
    QWidget* CreateButton(const QString& helpKey);

private:
    bool ExchangeValue(CCmnDataExchange* dx, Prop& colour) override;

    CCmnColorButton* m_button = nullptr;
};

extern template class TCmnFormBoxPropColorCtrl<CCmnFormBoxPropBordercolor>;
extern template class TCmnFormBoxPropColorCtrl<CCmnFormBoxPropTextcolor>;
extern template class TCmnFormBoxPropColorCtrl<CCmnFormBoxPropFillcolor>;

class CCmnFormBoxPropBordercolorCtrl : public TCmnFormBoxPropColorCtrl<CCmnFormBoxPropBordercolor>
{
public:
    using TCmnFormBoxPropColorCtrl::TCmnFormBoxPropColorCtrl;

private:
    SWidgets CreateValueWidgets() override;
};

class CCmnFormBoxPropTextcolorCtrl : public TCmnFormBoxPropColorCtrl<CCmnFormBoxPropTextcolor>
{
public:
    using TCmnFormBoxPropColorCtrl::TCmnFormBoxPropColorCtrl;

private:
    SWidgets CreateValueWidgets() override;
};

class CCmnFormBoxPropFillcolorCtrl : public TCmnFormBoxPropColorCtrl<CCmnFormBoxPropFillcolor>
{
public:
    using TCmnFormBoxPropColorCtrl::TCmnFormBoxPropColorCtrl;

private:
    SWidgets CreateValueWidgets() override;
};

class CCmnFormBoxPropBorderstyleCtrl : public TCmnFormBoxPropCtrl<CCmnFormBoxPropBorderstyle>
{
public:
    using TCmnFormBoxPropCtrl::TCmnFormBoxPropCtrl;

private:
    SWidgets CreateValueWidgets() override;
    bool ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropBorderstyle& border) override;

    QComboBox* m_penStyle = nullptr;
    QComboBox* m_roundness = nullptr;
    QDoubleSpinBox* m_thickness = nullptr;
};

/// The opacity is offered only while there is a pattern.
class CCmnFormBoxPropFillstyleCtrl : public TCmnFormBoxPropCtrl<CCmnFormBoxPropFillstyle>
{
public:
    using TCmnFormBoxPropCtrl::TCmnFormBoxPropCtrl;

private:
    SWidgets CreateValueWidgets() override;
    bool ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropFillstyle& fill) override;
    bool IsCtrlEnabled(QWidget* widget) const override;
    void Slot_currentIndexChanged_Style() { UpdateCtrlsEnabled(); }

    QComboBox* m_brushStyle = nullptr;
    QWidget* m_opacityLabel = nullptr;
    QSpinBox* m_opacity = nullptr;
};

class CCmnFormBoxPropTextfaceCtrl : public TCmnFormBoxPropCtrl<CCmnFormBoxPropTextface>
{
public:
    using TCmnFormBoxPropCtrl::TCmnFormBoxPropCtrl;
    void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& prefix) const override;

private:
    SWidgets CreateValueWidgets() override;
    bool ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropTextface& face) override;

    CCmnFontCtrl* m_font = nullptr;
};

class CCmnFormBoxPropTextsizeCtrl : public TCmnFormBoxPropCtrl<CCmnFormBoxPropTextsize>
{
public:
    using TCmnFormBoxPropCtrl::TCmnFormBoxPropCtrl;
    void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& prefix) const override;

private:
    SWidgets CreateValueWidgets() override;
    bool ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropTextsize& size) override;

    CCmnFontCtrl* m_font = nullptr;
};

/// Shows the resulting size: a scale of 0 as 100%.
class CCmnFormBoxPropTextscaleCtrl : public TCmnFormBoxPropCtrl<CCmnFormBoxPropTextscale>
{
public:
    using TCmnFormBoxPropCtrl::TCmnFormBoxPropCtrl;

private:
    SWidgets CreateValueWidgets() override;
    bool ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropTextscale& scale) override;

    QDoubleSpinBox* m_percent = nullptr;
};

class CCmnFormBoxPropTextalignCtrl : public TCmnFormBoxPropCtrl<CCmnFormBoxPropTextalign>
{
public:
    using TCmnFormBoxPropCtrl::TCmnFormBoxPropCtrl;

private:
    SWidgets CreateValueWidgets() override;
    bool ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropTextalign& alignment) override;

    QComboBox* m_horizontal = nullptr;
    QComboBox* m_vertical = nullptr;
};

class CCmnFormBoxPropPicposCtrl : public TCmnFormBoxPropCtrl<CCmnFormBoxPropPicpos>
{
public:
    using TCmnFormBoxPropCtrl::TCmnFormBoxPropCtrl;

private:
    SWidgets CreateValueWidgets() override;
    bool ExchangeValue(CCmnDataExchange* dx, CCmnFormBoxPropPicpos& position) override;

    QComboBox* m_mode = nullptr;
    QComboBox* m_alignment = nullptr;
    QSpinBox* m_scaling = nullptr;
    QDoubleSpinBox* m_gap = nullptr;
};
