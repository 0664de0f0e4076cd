#pragma once

#include "widgets/controls/widgets.h"
#include "widgets/pickers/itemcollection.h"

/// The side of a picker's cells and of its button's icon.
int CmnItemCellSide(const QStyle& style);
/// A square of that side in the widget's button colour, on which to draw an icon.
QPixmap CmnBlankItemIcon(const QWidget& widget);

/// A cell of a picker's grid. It takes the keyboard focus when the mouse is over it.
class CCmnItemPopupCell : public CCmnFrame
{
    Q_OBJECT

public:
    explicit CCmnItemPopupCell(QWidget* parent);

    /// Whether the cell holds the value on which the popup was opened.
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    /// Outlines the cell with the painter's pen, `inset` pixels inside its edge.
    void DrawOutline(QPainter& painter, int inset) const;

private:
    bool m_selected = false;
};

/// A cell that stands for one value.
class CCmnItemPopupItemSelector : public CCmnItemPopupCell
{
    Q_OBJECT

public:
    using CCmnItemPopupCell::CCmnItemPopupCell;

signals:
    /// Left to a derived cell: the popup listens to selected() alone.
    void clicked();
    void selected();

protected:
    void EmitClicked() { emit clicked(); }
    void EmitSelected() { emit selected(); }

    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

/// The cell of a picker of T; a derived class paints it.
template<class T>
class TCmnItemPopupItemSelector : public CCmnItemPopupItemSelector
{
public:
    TCmnItemPopupItemSelector(const TCmnItemCollection<T>* collection, QWidget* parent)
        : CCmnItemPopupItemSelector(parent), m_collection(collection)
    {}

    const T& Value() const { return m_value; }
    void SetValue(const T& value) { m_value = value; }

protected:
    const TCmnItemCollection<T>& Collection() const { return *m_collection; }

private:
    const TCmnItemCollection<T>* m_collection;
    T m_value;
};

/// The "More" cell: a small button with three dots.
class CCmnItemPopupCustomSelector : public CCmnItemPopupCell
{
    Q_OBJECT

public:
    explicit CCmnItemPopupCustomSelector(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Release();
};
