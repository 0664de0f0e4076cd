#pragma once

#include "support/captions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>

/// Looks, each time events are let through, at the progress windows of the import: counts the Columns page's
/// readings of the cells, notes of the last whether it offers Cancel and after how long it shows, and cancels each
/// once it is there if told so; and gathers the texts of the others, the import's phases. A reading's window is
/// counted whether it shows yet or not: it shows once the pass is seen to take longer than a moment, which an
/// optimised build may never reach.
class CProgressWindows
{
public:
    CProgressWindows()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Look(); });
        m_poll.start(0);
    }

    int readings = 0;
    QStringList phases;
    bool withCancel = false;
    int showsAfterMilliseconds = 0;
    bool cancel = false; ///< Each reading of the cells from now on.

private:
    void Look()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(window);
            if (!progress)
                continue;
            if (const QString text = progress->labelText(); !text.contains("cells")) {
                if (phases.value(phases.size() - 1) != text)
                    phases << text;
            } else if (!m_readings.contains(progress)) {
                Count(*progress);
            }
        }
    }

    void Count(QProgressDialog& progress)
    {
        m_readings << &progress;
        ++readings;
        const QList<QAbstractButton*> buttons = progress.findChildren<QAbstractButton*>();
        withCancel = std::ranges::any_of(buttons, [](auto* b) { return PlainCaption(b->text()) == "Cancel"; });
        showsAfterMilliseconds = progress.minimumDuration();
        if (cancel)
            progress.cancel();
    }

    QTimer m_poll;
    QList<QPointer<QProgressDialog>> m_readings;
};
