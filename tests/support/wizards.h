#pragma once

#include "support/modaldriver.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QWizard>

#include <gtest/gtest.h>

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

/// Every note that the import's Columns page shows over its table, whatever it tells of; empty when none shows.
inline QString ColumnsNotes(const QWizard& wizard)
{
    for (const QLabel* label : wizard.currentPage()->findChildren<QLabel*>()) {
        if (label->isVisible() && label->textFormat() == Qt::PlainText)
            return label->text();
    }
    return {};
}

/// The Columns page's note while it reads the rows of a table larger than it holds in the background.
inline constexpr char kColumnsReadingTheRows[] =
    "The rows that the import leaves out, fills from their litters or links by name are being read...";

/// The Columns page's notes once it has read the rows in the background, or after three minutes, still saying so.
inline QString ColumnsNotesOnceTheRowsAreRead(const QWizard& wizard)
{
    constexpr int kMostMilliseconds = 180'000;
    const QDeadlineTimer deadline(kMostMilliseconds);
    while (ColumnsNotes(wizard).contains(kColumnsReadingTheRows) && !deadline.hasExpired())
        QTest::qWait(10);
    return ColumnsNotes(wizard);
}

/// Clicks a chooser of the field or the type in the import's Columns table, as the user does, which opens its combo
/// box with the list dropped down; null where the cell offers no choice.
inline QComboBox* OpenChooser(QTableWidget& table, int row, int column)
{
    const QModelIndex cell = table.model()->index(row, column);
    table.scrollTo(cell);
    QTest::mousePress(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
    return qobject_cast<QComboBox*>(table.indexWidget(cell));
}

/// Closes the combo box that OpenChooser opened, choosing nothing.
inline void CloseChooser(QComboBox* box)
{
    box->hidePopup();
    QTest::keyClick(box, Qt::Key_Escape);
}

/// Chooses the first item whose text begins so in the list of that chooser, as the user does.
inline void ChooseInColumnsTable(QTableWidget& table, int row, int column, const QString& textStart)
{
    QComboBox* box = OpenChooser(table, row, column);
    ASSERT_TRUE(box) << "no chooser in row " << row << ", column " << column;
    const int position = box->findText(textStart, Qt::MatchStartsWith);
    ASSERT_GE(position, 0) << qPrintable(textStart);
    ASSERT_TRUE(box->view()->isVisible());
    box->view()->setCurrentIndex(box->model()->index(position, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
}
