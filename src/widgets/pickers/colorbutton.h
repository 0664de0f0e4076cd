#pragma once

#include "widgets/pickers/colorcollections.h"
#include "widgets/pickers/itembutton.h"

/// A colour swatch in the grid. The default item shows the collection's default colour.
class CCmnColorPopupItemSelector : public TCmnItemPopupItemSelector<QColor>
{
public:
    using TCmnItemPopupItemSelector::TCmnItemPopupItemSelector;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The grid of colours, whose "More" cell opens the colour dialog.
class CCmnColorPopup : public TCmnItemPopup<QColor>
{
    Q_OBJECT

public:
    using TCmnItemPopup::TCmnItemPopup;

signals:
    void selected(const QColor& color);

protected:
    TSelector* CreateSelector(const TCollection* collection) override;
    void EmitSelectedValue() override { emit selected(Value()); }
    void Slot_CustomSelected() override;
};

/// Picks a colour. The default item is the invalid colour and reads "Default" unless it is given a caption.
class CCmnColorButton : public TCmnItemButton<QColor>
{
    Q_OBJECT

public:
    explicit CCmnColorButton(CCmnColorCollection* collection, ECmnItemButtonFlags flags = {},
                             const QString& defaultCaption = {}, QWidget* parent = nullptr);

    void SetColor(const QColor& color) { SetValue(color); }

signals:
    void valueChanged(const QColor& color);

protected:
    void EmitValueChanged(const QColor& color) override { emit valueChanged(color); }
    QIcon CreateValueIcon(const QWidget* widget, const QColor& color) const override;
};
