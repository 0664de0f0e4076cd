#pragma once

#include "widgets/controls/label.h"
#include "widgets/layouts/boxlayout.h"

#include <QGridLayout>
#include <QSet>

class CCmnTabOrDialogOrPanelOrPageMixin;

/// A grid that remembers which cells are taken and hands out the next free one.
class CCmnGridLayoutEx : public QGridLayout
{
public:
    /// How NextFreeCell moves: along rows (or down columns) of so many cells. At first, rows of three.
    void SetWrap(int cells, bool fillRowsFirst = true);

    // A negative row or column stands for the next free cell. Null is ignored.
    void Add(const CCmnWidgetOrLayout& item, int row = -1, int column = -1, int rowSpan = 1, int columnSpan = 1,
             Qt::Alignment alignment = {});
    void AddWidget(QWidget* widget, int row = -1, int column = -1, int rowSpan = 1, int columnSpan = 1,
                   Qt::Alignment alignment = {});
    void AddLayout(QLayout* layout, int row = -1, int column = -1, int rowSpan = 1, int columnSpan = 1,
                   Qt::Alignment alignment = {});

    /// The row and the column.
    std::pair<int, int> NextFreeCell();
    void ReserveCells(int row, int column, int rowSpan, int columnSpan);
    /// -1 while no cell is taken.
    int LastUsedRow() const;

private:
    int m_nextRow = 0;
    int m_nextColumn = 0;
    int m_wrapCount = 3;
    bool m_fillRowsFirst = true;
    QSet<std::pair<int, int>> m_takenCells;
};

/// One captioned control of a form. Of layout, control and expanding control, the first that is set is shown.
struct CCmnLabelledDialogElement
{
    /// Plain text, shown followed by a colon.
    QString caption;
    QString whatsThisId;
    QLayout* layout = nullptr;
    QWidget* control = nullptr;
    /// A control that takes all the height it is given; it may be part of the layout.
    QWidget* expandingControl = nullptr;
    /// The caption is bold and is nobody's buddy.
    bool heading = false;
    bool showCaption = true;
    bool captionAbove = false;
    bool newColumn = false;
    int rows = 1;
};

/// The grid rows that the element takes, with a caption above it.
int CmnLabelledElementRowCount(const CCmnLabelledDialogElement& element);
/// The element's first widget, or null.
QWidget* CmnLabelledElementBuddy(const CCmnLabelledDialogElement& element);
CCmnWidgetOrLayout CmnLabelledElementWidgetOrLayout(const CCmnLabelledDialogElement& element);

/// A form: the full-width elements on top, the others below in columns of equal height. The page, which may be null,
/// supplies the WhatsThis texts.
CCmnGridLayoutEx* CmnFormGridLayout(CCmnTabOrDialogOrPanelOrPageMixin* page,
                                    const QList<CCmnLabelledDialogElement>& fullWidthElements,
                                    const QList<CCmnLabelledDialogElement>& columnElements);
CCmnLabel* CmnFormGridCaptionLabel(const QString& caption, bool heading);
void CmnFormGridAddElement(const CCmnLabelledDialogElement& element, CCmnGridLayoutEx* grid,
                           CCmnTabOrDialogOrPanelOrPageMixin* page, int row, int column, int rowSpan, int columnSpan,
                           bool lastInColumn);
