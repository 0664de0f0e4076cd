#include "widgets/layouts/geometry.h"

#include "foundation/text/textutils.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSplitter>

namespace {

int HeightOfLines(const QWidget* widget, int lines)
{
    return widget->fontMetrics().lineSpacing() * (lines + 1);
}

} // namespace

QRect CmnAvailableDesktopGeometry()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QSize CmnAvailableScreenSize()
{
    return CmnAvailableDesktopGeometry().size();
}

QRect CmnMoveRectInside(QRect rect, const QRect& bounds)
{
    if (rect.bottom() > bounds.bottom())
        rect.moveBottom(bounds.bottom());
    else if (rect.top() < bounds.top())
        rect.moveTop(bounds.top());
    if (rect.right() > bounds.right())
        rect.moveRight(bounds.right());
    else if (rect.left() < bounds.left())
        rect.moveLeft(bounds.left());
    return rect;
}

void CmnPlaceWindow(QWidget* window, const QPoint& centre, const QSize& size)
{
    if (!window->parentWidget() || (!CmnIsPointSet(centre) && size.isEmpty()))
        return;
    const QRect client = window->geometry();
    const QRect frame = window->frameGeometry();
    const QSize newSize = size.isEmpty() ? client.size() : size;
    const auto half = [](const QSize& whole) { return QPoint(whole.width() / 2, whole.height() / 2); };
    const QPoint shift =
        CmnIsPointSet(centre) ? centre - half(newSize) - client.topLeft() : half(client.size() - newSize);

    const QRect newFrame(frame.topLeft() + shift, frame.size() + newSize - client.size());
    window->move(CmnMoveRectInside(newFrame, CmnAvailableDesktopGeometry()).topLeft());
    if (!size.isEmpty())
        window->resize(size);
}

void CmnCentreWindowAt(QWidget* window, const QPoint& centre)
{
    CmnPlaceWindow(window, centre, {});
}

void CmnResizeWindowAroundCentre(QWidget* window, const QSize& size)
{
    CmnPlaceWindow(window, {-1, -1}, size);
}

void CmnSaveSplitterState(const QSplitter* splitter, const QString& key)
{
    if (splitter)
        QSettings().setValue(key, splitter->saveState());
}

void CmnRestoreSplitterState(QSplitter* splitter, const QString& key)
{
    if (const QByteArray state = QSettings().value(key).toByteArray(); splitter && !state.isEmpty())
        splitter->restoreState(state);
}

void CmnSetFixedHeightInLines(QWidget* widget, int lines)
{
    widget->setFixedHeight(HeightOfLines(widget, lines));
    widget->setSizePolicy(widget->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

void CmnSetMinimumHeightInLines(QWidget* widget, int lines)
{
    widget->setMinimumHeight(HeightOfLines(widget, lines));
}

void CmnSetMinimumWidthInChars(QWidget* widget, int characters)
{
    widget->setMinimumWidth(CmnFontCharWidth(widget->fontMetrics(), characters));
}
