#pragma once

#include "widgets/layouts/boxlayout.h"

#include <QScrollArea>

/// The kinds of entry of a side panel, in the order in which they stand in each of its two sections.
enum class ECmnSidePanelGroup { MouseAndView, BaseFont, LabelledRows, Buttons, Switches };

struct SCmnSidePanelItem
{
    ECmnSidePanelGroup group;
    /// The lower part of the panel, which holds the controls of the design mode.
    bool secondSection = false;
    /// Within the group. Entries of equal order keep the order of the list.
    int order = 0;
    /// Shown to the left of the content; may be null.
    QWidget* label = nullptr;
    CCmnWidgetOrLayout content;
};

/// A column of controls that is as wide as they need, and scrolls when the window is too low for them.
class CCmnSidePanel : public QScrollArea
{
    Q_OBJECT

public:
    /// Adopts the widgets and layouts of the items.
    explicit CCmnSidePanel(QList<SCmnSidePanelItem> items);

    QSize sizeHint() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
