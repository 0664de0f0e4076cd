#pragma once

#include "forms/dialogs/propctrls.h"
#include "forms/dialogs/propertiespanel.h"
#include "forms/themedform/readers.h"
#include "foundation/text/enumtexts.h"

/// A function that adds the row of one property to a panel.
template<class Prop, class Ctrl>
struct TCmnPropCtrlFactory
{
    /// Any %1 stands for the locale's spelling of "Colour".
    const char* defaultCaption;

    void operator()(CCmnFormBoxPropertiesPanel& panel, bool automatic, const Prop& current, const Prop& inherited,
                    const QString& caption = {}, const CCmnGridCellSpec& cell = {}) const
    {
        const QString shown = caption.isEmpty() ? QString(defaultCaption).replace("%1", CmnColourWord()) : caption;
        panel.AddRow<Ctrl>(automatic, current, inherited, shown, cell);
    }
};

inline constexpr TCmnPropCtrlFactory<CCmnFormBoxPropBordercolor, CCmnFormBoxPropBordercolorCtrl>
    CmnCreateBordercolorPropCtrl{"Border %1"};
inline constexpr TCmnPropCtrlFactory<CCmnFormBoxPropBorderstyle, CCmnFormBoxPropBorderstyleCtrl>
    CmnCreateBorderstylePropCtrl{"Border Style"};
inline constexpr TCmnPropCtrlFactory<CCmnFormBoxPropFillcolor, CCmnFormBoxPropFillcolorCtrl> CmnCreateFillcolorPropCtrl{
    "Fill %1"};
inline constexpr TCmnPropCtrlFactory<CCmnFormBoxPropFillstyle, CCmnFormBoxPropFillstyleCtrl> CmnCreateFillstylePropCtrl{
    "Fill Style"};
inline constexpr TCmnPropCtrlFactory<CCmnFormBoxPropMargins, CCmnFormBoxPropRectmetricsCtrl> CmnCreateMarginsPropCtrl{
    "Margins"};
inline constexpr TCmnPropCtrlFactory<CCmnFormBoxPropPadding, CCmnFormBoxPropRectmetricsCtrl> CmnCreatePaddingPropCtrl{
    "Padding"};
inline constexpr TCmnPropCtrlFactory<CCmnFormBoxPropPicpos, CCmnFormBoxPropPicposCtrl> CmnCreatePicposPropCtrl{
    "Photo Position"};
inline constexpr TCmnPropCtrlFactory<CCmnFormBoxPropTextalign, CCmnFormBoxPropTextalignCtrl> CmnCreateTextalignPropCtrl{
    "Text Alignment"};
inline constexpr TCmnPropCtrlFactory<CCmnFormBoxPropTextcolor, CCmnFormBoxPropTextcolorCtrl> CmnCreateTextcolorPropCtrl{
    "Text %1"};
inline constexpr TCmnPropCtrlFactory<CCmnFormBoxPropTextface, CCmnFormBoxPropTextfaceCtrl> CmnCreateTextfacePropCtrl{
    "Font Face"};
inline constexpr TCmnPropCtrlFactory<CCmnFormBoxPropTextsize, CCmnFormBoxPropTextsizeCtrl> CmnCreateTextsizePropCtrl{
    "Font Size"};
inline constexpr TCmnPropCtrlFactory<CCmnFormBoxPropTextscale, CCmnFormBoxPropTextscaleCtrl> CmnCreateTextscalePropCtrl{
    "Font Scaling"};
/// Only the caller knows what the length is for; the default caption makes a forgotten one obvious.
inline constexpr TCmnPropCtrlFactory<CCmnFormBoxPropSinglemetric, CCmnFormBoxPropSinglemetricCtrl>
    CmnCreateSinglemetricPropCtrl{
        "!Single Extent - OVERRIDE NAME MUST BE PROVIDED IN CALL TO CMN_THEMEDFORMBOX_GENERICPROPERTIES_DATA_INIT..."};

/// One line in the description of a dialog: a property of a theme's layout, and where its row stands.
struct SCmnPropertyRow
{
    using CLayout = CCmnThemedFormBoxGenericLayout;

    template<class Prop, class Ctrl>
    SCmnPropertyRow(TCmnPropCtrlFactory<Prop, Ctrl> create, const CCmnGridCellSpec& cell = {},
                    const QString& caption = {})
        : add([=](CCmnFormBoxPropertiesPanel& panel, const CLayout& layout, const CCmnThemeReaders& readers) {
              create(panel, layout.Property<Prop>().automatic, readers.Read<Prop>(false), readers.Read<Prop>(true),
                     caption, cell);
          }),
          store(Store<Prop>)
    {}

    std::function<void(CCmnFormBoxPropertiesPanel&, const CLayout&, const CCmnThemeReaders&)> add;
    void (*store)(const CCmnFormBoxPropertiesPanel&, CLayout&);

private:
    template<class Prop>
    static void Store(const CCmnFormBoxPropertiesPanel& panel, CLayout& layout)
    {
        const auto& row = panel.Row<Prop>();
        if (row.ctrl->IsAutomatic())
            layout.SetAutomatic<Prop>();
        else
            layout.Set(row.value);
    }
};

/// The rows of the tabs "Photo", "Text" and "Layout". Without photo rows there is no Photo tab.
struct SCmnGenericTabRows
{
    /// Text and layout rows as most boxes have them.
    static SCmnGenericTabRows Standard();

    /// Gives the Layout tab a row for the position of a picture that the theme does not supply.
    void AddPicposToLayoutTab() { layout.push_back({CmnCreatePicposPropCtrl, {1, 2}}); }

    std::vector<SCmnPropertyRow> photo;
    std::vector<SCmnPropertyRow> text;
    std::vector<SCmnPropertyRow> layout;
    /// The width of the text editor above the text rows.
    int textColumns = 2;
};
