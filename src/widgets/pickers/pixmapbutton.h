#pragma once

#include "widgets/pickers/itembutton.h"

/// Small pictures, each given by its resource path.
using CCmnPixmapCollection = TCmnItemCollection<QString>;

/// The process-wide collection of marker pictures. It takes no custom items.
CCmnPixmapCollection* CmnPixmapCollection();

/// A picture in the grid. The default item, and a path that does not load, show an empty cell.
class CCmnPixmapPopupItemSelector : public TCmnItemPopupItemSelector<QString>
{
public:
    using TCmnItemPopupItemSelector::TCmnItemPopupItemSelector;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CCmnPixmapPopup : public TCmnItemPopup<QString>
{
    Q_OBJECT

public:
    using TCmnItemPopup::TCmnItemPopup;

signals:
    void selected(const QString& path);

protected:
    TSelector* CreateSelector(const TCollection* collection) override;
    void EmitSelectedValue() override { emit selected(Value()); }
};

/// Picks a small picture. The default item is the empty path and reads "None" unless it is given a caption.
class CCmnPixmapButton : public TCmnItemButton<QString>
{
    Q_OBJECT

public:
    explicit CCmnPixmapButton(CCmnPixmapCollection* collection, ECmnItemButtonFlags flags = {},
                              const QString& defaultCaption = {}, QWidget* parent = nullptr);

    void SetFilename(const QString& path) { SetValue(path); }

signals:
    void valueChanged(const QString& path);

protected:
    void EmitValueChanged(const QString& path) override { emit valueChanged(path); }
    QIcon CreateValueIcon(const QWidget* widget, const QString& path) const override;
};
