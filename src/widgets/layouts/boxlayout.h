#pragma once

#include "widgets/controls/widgets.h"

#include <QBoxLayout>

class QGridLayout;

enum class ECmnLayoutFlag {
    Horizontal = 1,
    Vertical = 2,
    TrailingStretch = 4,
    ZeroMargins = 8,
    /// An empty widget at the end, which takes spare room without asking for it.
    TrailingFiller = 16,
};
using ECmnLayoutFlags = QFlags<ECmnLayoutFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnLayoutFlags)

/// A widget, a layout or nothing; it owns neither.
struct CCmnWidgetOrLayout
{
    CCmnWidgetOrLayout() = default;
    CCmnWidgetOrLayout(QWidget* widget) : widget(widget) {}
    CCmnWidgetOrLayout(QLayout* layout) : layout(layout) {}

    bool IsEmpty() const { return !widget && !layout; }
    /// The widget, or all those inside the layout.
    QList<QWidget*> Widgets() const;

    /// The alignment applies to a widget only.
    void AddToBoxLayout(QBoxLayout* box, int stretch = 0, Qt::Alignment alignment = {}) const;
    void AddToGridLayout(QGridLayout* grid, int row, int column, Qt::Alignment alignment = {}) const;
    void AddToGridLayout(QGridLayout* grid, int row, int column, int rowSpan, int columnSpan,
                         Qt::Alignment alignment = {}) const;

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
};

/// The stretch and alignment of the entry that follows it.
struct SCmnLayoutHint
{
    int stretch = 0;
    Qt::Alignment alignment;
};

/// One entry of the description of a box layout.
struct CCmnWidgetOrLayoutOrLayoutHint : CCmnWidgetOrLayout
{
    using CCmnWidgetOrLayout::CCmnWidgetOrLayout;
    CCmnWidgetOrLayoutOrLayoutHint(const CCmnWidgetOrLayout& item) : CCmnWidgetOrLayout(item) {}
    CCmnWidgetOrLayoutOrLayoutHint(const SCmnLayoutHint& hint) : hint(hint) {}

    std::optional<SCmnLayoutHint> hint;
};
using CCmnLayoutEntries = QList<CCmnWidgetOrLayoutOrLayoutHint>;

// The layouts and widgets made here have no parent until the caller installs them.

QBoxLayout* CmnNewBoxLayout(ECmnLayoutFlags flags);
/// An empty entry adds nothing, but uses up the hint before it.
void CmnAddEntriesToBoxLayout(QBoxLayout* box, const CCmnLayoutEntries& entries);
void CmnAddWidgetsToBoxLayout(QBoxLayout* box, const QList<QWidget*>& widgets);
void CmnAddWidgetsOrLayoutsToBoxLayout(QBoxLayout* box, const QList<CCmnWidgetOrLayout>& items);
/// Applies the flags other than the direction, and returns the layout.
QBoxLayout* CmnFinishBoxLayout(ECmnLayoutFlags flags, QBoxLayout* box);

QBoxLayout* CmnBoxLayoutFromHints(ECmnLayoutFlags flags, const CCmnLayoutEntries& entries);
QBoxLayout* CmnBoxLayoutFromWidgets(ECmnLayoutFlags flags, const QList<QWidget*>& widgets);
QBoxLayout* CmnBoxLayoutFromWidgetsOrLayouts(ECmnLayoutFlags flags, const QList<CCmnWidgetOrLayout>& items);

/// Appends any number of widgets, layouts and hints; null pointers are left out.
template<class... Entries>
void CmnAddHintsToBoxLayout(QBoxLayout* box, const Entries&... entries)
{
    CCmnLayoutEntries list{CCmnWidgetOrLayoutOrLayoutHint(entries)...};
    list.removeIf([](const CCmnWidgetOrLayoutOrLayoutHint& entry) { return entry.IsEmpty() && !entry.hint; });
    CmnAddEntriesToBoxLayout(box, list);
}

/// `CmnBoxLayout(ECmnLayoutFlag::Horizontal, label, SCmnLayoutHint{1}, edit, buttonsLayout)`
template<class... Entries>
QBoxLayout* CmnBoxLayout(ECmnLayoutFlags flags, const Entries&... entries)
{
    QBoxLayout* box = CmnNewBoxLayout(flags);
    CmnAddHintsToBoxLayout(box, entries...);
    return CmnFinishBoxLayout(flags, box);
}

/// Null for an empty content.
CCmnGroupBox* CmnGroupBox(const CCmnWidgetOrLayout& content, const QString& title, QWidget* parent = nullptr);

/// The widgets of the layout and of the layouts nested in it, depth first.
QList<QWidget*> CmnLayoutWidgets(const QLayout* layout);
void CmnCollectLayoutWidgets(const QLayout* layout, QList<QWidget*>& widgets);

// A pane for the given side of a splitter, with a small gap towards the handle.
CCmnWidget* CmnWidgetForLayoutWithMargin(QLayout* layout, Qt::Alignment side);
CCmnWidget* CmnWidgetWithMargin(QWidget* widget, Qt::Alignment side);
