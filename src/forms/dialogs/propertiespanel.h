#pragma once

#include "forms/boxes/boxprops.h"
#include "widgets/automatic/autoormanualctrl.h"
#include "widgets/pictures/pic.h"

#include <tuple>

class CCmnGridLayoutEx;
class CCmnPicCtrl;

/// A place in a panel's grid. A negative row or column takes the next free cell.
struct CCmnGridCellSpec
{
    int row = -1;
    int column = -1;
    int rowSpan = 1;
    int columnSpan = 1;
    Qt::Alignment alignment = {};
    // For the picture and the text control only, which need a row and a column.
    int rowStretch = 0;
    int columnStretch = 0;
};

/// One page of a box-properties dialog: property rows, a text and a picture on a grid of three columns, and the values
/// that they edit. The controls belong to the parent widget, which must adopt Grid().
class CCmnFormBoxPropertiesPanel
{
public:
    template<class Prop>
    struct TRow
    {
        Prop value;
        /// Null while the panel has no row for the property.
        CCmnAutoOrManualCtrl* ctrl = nullptr;
    };

    CCmnFormBoxPropertiesPanel(QWidget* parent, CCmnTabOrDialogOrPanelOrPageMixin* helpTarget);
    Q_DISABLE_COPY_MOVE(CCmnFormBoxPropertiesPanel)

    CCmnGridLayoutEx* Grid() const { return m_grid; }

    void AddPicCtrl(const QString& caption, const CCmnGridCellSpec& cell);
    /// Without a caption there is no group box.
    void AddTextCtrl(const QString& caption, int minimumLines, bool offerHtml, const CCmnGridCellSpec& cell);

    /// At most once for each property. The factories of propertyrows.h know the class and the caption of each.
    template<class Ctrl, class Prop>
    void AddRow(bool automatic, const Prop& current, const Prop& inherited, const QString& caption,
                const CCmnGridCellSpec& cell)
    {
        auto* ctrl = new Ctrl(m_parent);
        auto& row = std::get<TRow<Prop>>(m_rows) = {current, ctrl};
        Place(ctrl->Create(caption, kRowFlags, &row.value, inherited), cell);
        ctrl->SetWhatsThisCtrl(m_helpTarget, {});
        ctrl->SetAutomatic(automatic);
    }

    template<class Prop>
    const TRow<Prop>& Row() const
    {
        return std::get<TRow<Prop>>(m_rows);
    }

    /// Call after adding the rows and before the first load.
    void PreExec();
    bool DoDataExchange(CCmnDataExchange* dx);
    /// Whether a picture was chosen where there was none.
    bool IsPicAdded() const;

    CCmnPic pic;
    QString text;
    bool textIsHtml = false;

private:
    static constexpr auto kRowFlags = ECmnAutoOrManualFlag::CheckBox | ECmnAutoOrManualFlag::GroupBox;

    void Place(const CCmnWidgetOrLayout& item, const CCmnGridCellSpec& cell);
    void Stretch(const CCmnGridCellSpec& cell);
    QList<CCmnAutoOrManualCtrl*> RowCtrls() const;

    QWidget* m_parent;
    CCmnTabOrDialogOrPanelOrPageMixin* m_helpTarget;
    CCmnGridLayoutEx* m_grid;
    CCmnPicCtrl* m_picCtrl = nullptr;
    QTextEdit* m_textEdit = nullptr;
    QCheckBox* m_htmlCheckBox = nullptr;

    template<class... Props>
    using TRows = std::tuple<TRow<Props>...>;
    TRows<CCmnFormBoxPropBordercolor, CCmnFormBoxPropBorderstyle, CCmnFormBoxPropFillcolor, CCmnFormBoxPropFillstyle,
          CCmnFormBoxPropMargins, CCmnFormBoxPropPadding, CCmnFormBoxPropPicpos, CCmnFormBoxPropTextalign,
          CCmnFormBoxPropTextcolor, CCmnFormBoxPropTextface, CCmnFormBoxPropTextsize, CCmnFormBoxPropTextscale,
          CCmnFormBoxPropSinglemetric>
        m_rows;
};
