#pragma once

#include "support/modaldriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

/// The control behind the label with this caption, accelerator marks aside. One that is on show is preferred.
/// Without such a control the test cannot go on, and ends.
template<class T = QWidget>
T& Labelled(const QWidget& parent, const QString& caption)
{
    T* found = nullptr;
    for (const QLabel* label : parent.findChildren<QLabel*>()) {
        if (PlainCaption(label->text()) == caption && (!found || label->isVisible()))
            found = dynamic_cast<T*>(label->buddy());
    }
    if (!found)
        qFatal("no control labelled '%s'", qPrintable(caption));
    return *found;
}

/// Replaces the text of an edit, spin box or editable combo box from the keyboard.
inline void TypeInto(QWidget& control, const QString& text)
{
    QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&control, Qt::Key_Delete);
    QTest::keyClicks(&control, text);
}
