#pragma once

#include "support/captions.h"
#include "support/modaldriver.h"

#include <QContextMenuEvent>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QListView>
#include <QToolButton>

/// Works the form in a window, and the controls around it, as the user does: by what can be read there.
class CFormDriver
{
public:
    explicit CFormDriver(QWidget& window) : m_window(window) {}

    QGraphicsView& View() const { return *m_window.findChild<QGraphicsView*>(); }

    /// How many boxes show this text.
    int Count(const QString& text) const { return int(Items(text).size()); }

    /// One of those boxes' texts, counted from left to right and then downwards.
    QGraphicsTextItem& Item(const QString& text, int index = 0) const
    {
        if (index >= Count(text))
            qFatal("the form does not show '%s'", qPrintable(text));
        return *Items(text).at(index);
    }

    QPoint PointOf(const QString& text, int index = 0) const
    {
        return View().mapFromScene(Item(text, index).sceneBoundingRect().center());
    }

    void ClickAt(const QPoint& point) const
    {
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, point);
        QCoreApplication::processEvents();
    }
    void Click(const QString& text, int index = 0) const { ClickAt(PointOf(text, index)); }

    void RightClick(const QString& text, int index = 0) const
    {
        const QPoint point = PointOf(text, index);
        QContextMenuEvent request(QContextMenuEvent::Mouse, point, View().viewport()->mapToGlobal(point));
        QTest::mouseClick(View().viewport(), Qt::RightButton, {}, point);
        QCoreApplication::sendEvent(View().viewport(), &request);
        QCoreApplication::processEvents();
    }

    /// The printable part of the page, in a size that does not depend on the window, and without the outline of a box
    /// under the mouse.
    QImage Picture() const
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(View().viewport(), &leave);
        QImage image(600, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        View().scene()->render(&painter);
        return image;
    }

    QComboBox& Combo(const QString& label) const { return Labelled<QComboBox>(m_window, label); }

    void ShowPage(const QString& name) const
    {
        WithTip<QComboBox>("Select the type of form shown").setCurrentText(name);
    }
    QToolButton& Tool(const QString& tip) const { return WithTip<QToolButton>(tip); }

    /// One of the lists of animals on show, from the top.
    QListView& List(int index = 0) const { return *Visible<QListView>().at(index); }
    QLineEdit& FindBox() const { return Labelled<QLineEdit>(m_window, "Find: "); }

    /// The names of the list, the selected one in brackets, and its count: "Bella [Rex]: 2 dogs".
    QString Listed(int index = 0) const
    {
        const QListView& list = List(index);
        QStringList names;
        for (int row = 0; row < list.model()->rowCount(); ++row) {
            const QModelIndex item = list.model()->index(row, 0);
            names << QString(list.selectionModel()->isSelected(item) ? "[%1]" : "%1").arg(item.data().toString());
        }
        return names.join(' ') + ": " + list.parentWidget()->findChildren<QLabel*>().last()->text();
    }

    void Pick(const QString& name, int index = 0, bool doubleClick = false) const
    {
        QListView& list = List(index);
        const QModelIndexList found = list.model()->match(list.model()->index(0, 0), Qt::DisplayRole, name);
        ASSERT_FALSE(found.isEmpty()) << "not listed: " << qPrintable(name);
        list.scrollTo(found.first());
        const QPoint point = list.visualRect(found.first()).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
        if (doubleClick)
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
    }

    template<class T>
    QList<T*> Visible() const
    {
        QCoreApplication::processEvents();
        QList<T*> widgets = m_window.findChildren<T*>();
        widgets.removeIf([](const T* widget) { return !widget->isVisible(); });
        std::ranges::stable_sort(widgets, {}, [](const T* widget) { return widget->mapToGlobal(QPoint()).y(); });
        return widgets;
    }

private:
    template<class T>
    T& WithTip(const QString& tip) const
    {
        for (T* widget : m_window.findChildren<T*>()) {
            if (widget->toolTip() == tip)
                return *widget;
        }
        qFatal("no control with the tip '%s'", qPrintable(tip));
    }

    QList<QGraphicsTextItem*> Items(const QString& text) const
    {
        QList<QGraphicsTextItem*> found;
        for (QGraphicsItem* item : View().items()) {
            auto* textItem = qgraphicsitem_cast<QGraphicsTextItem*>(item);
            if (textItem && textItem->isVisible() && textItem->toPlainText().contains(text))
                found << textItem;
        }
        std::ranges::sort(
            found, {}, [](const auto* item) { return std::pair(qRound(item->scenePos().x()), item->scenePos().y()); });
        return found;
    }

    QWidget& m_window;
};

// Steps for a CModalDriver.

/// Enters a name in an animal's details window and accepts it.
inline std::function<void(QDialog&)> EnterAnimal(const QString& title, const QString& name, const QString& sex = {})
{
    return [=](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), title);
        TypeInto(Labelled(dialog, "Name:"), name);
        if (!sex.isEmpty())
            Labelled<QComboBox>(dialog, "Sex:").setCurrentText(sex);
        ClickButton(dialog, "OK");
    };
}

/// Chooses an animal in a selection window and presses OK.
inline std::function<void(QDialog&)> SelectAnimal(const QString& name)
{
    return [=](QDialog& dialog) {
        CFormDriver(dialog).Pick(name);
        ClickButton(dialog, "OK");
    };
}

/// Presses a button of a window with that title.
inline std::function<void(QDialog&)> Press(const QString& title, const QString& button)
{
    return [=](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), title);
        ClickButton(dialog, button);
    };
}

/// The entries of a menu, joined by "|", with "-" for a separator.
inline QString EntriesOf(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions())
        entries << (action->isSeparator() ? "-" : PlainCaption(action->text()));
    return entries.join('|');
}
