#pragma once

#include "support/modaldriver.h"

#include <QLabel>
#include <QWizard>

/// Goes forward to the last page, as Next does, without finishing; stays on a page that refuses to be left.
inline void GoToLastPage(QWizard& wizard)
{
    for (const int id : wizard.pageIds()) {
        if (id > wizard.currentId())
            wizard.next();
    }
}

/// Next up to the last page, then Finish.
inline void Finish(QWizard& wizard)
{
    GoToLastPage(wizard);
    ClickButton(wizard, "Finish");
}

/// The line that the import's Columns page shows over its table; empty when none shows.
inline QString ColumnsNote(const QWizard& wizard)
{
    for (const QLabel* label : wizard.currentPage()->findChildren<QLabel*>()) {
        if (label->isVisible() && label->text().contains("linked"))
            return label->text();
    }
    return {};
}
