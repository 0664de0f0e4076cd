#include "document/file/documentfile.h"

#include "foundation/text/fill.h"
#include "support/captions.h"
#include "support/files.h"
#include "support/modaldriver.h"
#include "support/progresswindows.h"
#include "support/snapshot.h"
#include "support/timing.h"
#include "support/wizards.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QPointer>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWizard>

namespace {

/// The ID, the parents and then user fields F4, F5, ...; the data row is left out where the sample would not hold it.
QByteArray WideTable(int columns, bool withRow = true)
{
    QStringList header = {"ID", "Sire", "Dam"};
    QStringList row = {"1", "", ""};
    for (int column = 4; column <= columns; ++column) {
        header << (withRow ? CmnFill("F%1", column) : "F");
        row << CmnFill("%1", column);
    }
    return (header.join(',') + '\n' + (withRow ? row.join(',') + '\n' : QString())).toLatin1();
}

QByteArray LongTable(int rows)
{
    QByteArray table = "ID,Sire,Dam,Sex\n";
    for (int row = 1; row <= rows; ++row)
        table += QByteArray::number(row) + (row % 2 ? ",,,M\n" : ",,,F\n");
    return table;
}

/// A herd whose parents name the animals by another column than the one that the headings take for their IDs: by
/// `parents`, where the IDs are `ids`, or by the registrations beside the parents' titled names.
QByteArray RelinkedHerd(int rows, bool besideNames)
{
    QByteArray table =
        besideNames ? "Registration,Name,Sire Reg,Sire Name,Dam Reg,Dam Name,Sex\n" : "ID,Nr,Name,Sire,Dam,Sex\n";
    for (int row = 1; row <= rows; ++row) {
        const QByteArray number = QByteArray::number(row);
        const bool founder = row <= 10;
        const QByteArray sire = founder ? "" : QByteArray::number(2 * ((row - 1) / 4) + 1);
        const QByteArray dam = founder ? "" : QByteArray::number(2 * ((row - 1) / 4) + 2);
        const QByteArray sex = row % 2 ? "M" : "F";
        if (besideNames) {
            const auto reg = [](const QByteArray& id) { return id.isEmpty() ? id : "R" + id; };
            const auto titled = [](const QByteArray& id) { return id.isEmpty() ? id : "CH Dog " + id; };
            table += reg(number) + ",Dog " + number + ',' + reg(sire) + ',' + titled(sire) + ',' + reg(dam) + ',' +
                     titled(dam) + ',' + sex + '\n';
        } else {
            table += "DE-" + number + ',' + number + ",Dog " + number + ',' + sire + ',' + dam + ',' + sex + '\n';
        }
    }
    return table;
}

/// A herd as a database writes it, each animal after its parents and born on a month-first date over sixty years.
QByteArray HerdTable(int rows)
{
    static constexpr int kFounders = 10;
    static constexpr int kDays = 60 * 365;
    const QDate first(1960, 1, 1);
    QByteArray table = "id,name,sire,dam,sex,born\n";
    for (int row = 1; row <= rows; ++row) {
        QByteArray sire;
        QByteArray dam;
        if (row > kFounders) {
            // An earlier male, odd, and an earlier female, even, spread over the rows before.
            const int male = int((qint64(row) * 7919) % (row - 1)) | 1;
            const int female = std::max(2, int((qint64(row) * 104729) % (row - 1)) & ~1);
            sire = QByteArray::number(male < row ? male : male - 2);
            dam = QByteArray::number(female < row ? female : female - 2);
        }
        const QDate born = first.addDays(qint64(row) * kDays / rows);
        table += QByteArray::number(row) + ",Dog " + QByteArray::number(row) + ',' + sire + ',' + dam +
                 (row % 2 ? ",M," : ",F,") + born.toString("MM/dd/yyyy").toLatin1() + '\n';
    }
    return table;
}

/// The same herd as a French spreadsheet writes it, without the dates, under headings that the header words do not
/// know.
QByteArray FrenchHerdTable(int rows)
{
    QList<QByteArray> lines = HerdTable(rows).split('\n');
    lines.first() = QString("Identifiant;Nom;Père;Mère;Sexe").toUtf8();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            lines[i] = lines[i].left(lines[i].lastIndexOf(',')).replace(',', ';');
    }
    return lines.join('\n');
}

/// The threads that the process runs.
qsizetype Threads()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

QTableWidget& ColumnsTable(const QWizard& wizard)
{
    return *wizard.currentPage()->findChild<QTableWidget*>();
}

/// The choosers of the table that open a combo box when clicked.
int OpeningChoosers(QTableWidget& table)
{
    int opening = 0;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
            if (QComboBox* box = OpenChooser(table, row, column)) {
                ++opening;
                CloseChooser(box);
            }
        }
    }
    return opening;
}

/// The combo boxes of the kinds and types show what their cells hold when they open.
bool ChoosersShowTheirCells(QTableWidget& table)
{
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
            QComboBox* box = OpenChooser(table, row, column);
            const bool shows = !box || box->currentData() == table.item(row, column)->data(Qt::UserRole);
            if (box)
                CloseChooser(box);
            if (!shows)
                return false;
        }
    }
    return true;
}

/// Whether F2 on the cell opens an editor.
bool OpensEditor(QTableWidget& table, int row, int column)
{
    const QModelIndex cell = table.model()->index(row, column);
    table.setCurrentIndex(cell);
    QTest::keyClick(&table, Qt::Key_F2);
    QWidget* editor = table.indexWidget(cell);
    if (editor)
        QTest::keyClick(editor, Qt::Key_Escape);
    return editor;
}

class ColumnsPage : public testing::Test
{
protected:
    void Run(const QByteArray& table, const std::function<void(QWizard&)>& step)
    {
        WriteFile(path, table);
        driver.Expect<QWizard>([&step](QWizard& wizard) {
            step(wizard);
            wizard.reject();
        });
        EXPECT_EQ(OpenDocumentFile(path).error, kCmnCancelledError);
    }

    const QTemporaryDir folder;
    const QString path = folder.filePath("herd.csv");
    CModalDriver driver;
};

/// Holds the page to a time, so it runs alone: on a machine busy with other tests the processor takes longer too.
class ColumnsPageSpeed : public ColumnsPage
{};

} // namespace

TEST_F(ColumnsPage, OnAutomatic_TheTableScrollsToItsLastColumn_ButCannotBeEdited)
{
    static constexpr int kColumns = 40;
    Run(WideTable(kColumns), [](QWizard& wizard) {
        wizard.next();
        wizard.next();
        QTableWidget& table = ColumnsTable(wizard);
        ASSERT_EQ(table.columnCount(), kColumns);
        EXPECT_TRUE(table.isEnabled());
        EXPECT_TRUE(table.horizontalScrollBar()->isEnabled());
        QTest::keyClick(table.horizontalScrollBar(), Qt::Key_End);
        const QRect last = table.visualRect(table.model()->index(0, kColumns - 1));
        EXPECT_TRUE(table.viewport()->rect().contains(last)) << "the last column is in view";
        QCoreApplication::processEvents();
        Snapshot(wizard, "import-columns-automatic-scrolled");
        EXPECT_EQ(OpeningChoosers(table), 0);
        EXPECT_FALSE(OpensEditor(table, 2, kColumns - 1)) << "the label of a user field";

        ClickButton(wizard, "Customize");
        EXPECT_EQ(OpeningChoosers(table), 2 * kColumns);
        EXPECT_TRUE(OpensEditor(table, 2, kColumns - 1));
        ChooseInColumnsTable(table, 0, kColumns - 1, "Ignore");
        ClickButton(wizard, "Customize");
        EXPECT_EQ(OpeningChoosers(table), 0) << "the deduced columns shown anew";
        EXPECT_FALSE(OpensEditor(table, 2, kColumns - 1));
        EXPECT_EQ(table.item(0, kColumns - 1)->text(), "User Field");
        ClickButton(wizard, "Customize");
        EXPECT_EQ(table.item(0, kColumns - 1)->text(), "Ignore");
        EXPECT_TRUE(ChoosersShowTheirCells(table));
    });
}

TEST_F(ColumnsPageSpeed, ThousandsOfColumns_FillInAboutASecond)
{
    // Before, each editor laid out the editors of all columns again: 4,000 columns took over a minute.
    static constexpr int kColumns = 4000;
    static constexpr qint64 kMostMilliseconds = 10'000;
    Run(WideTable(kColumns, false), [](QWizard& wizard) {
        wizard.next();
        CProcessorTimer timer;
        wizard.next();
        EXPECT_LT(timer.elapsed(), kMostMilliseconds);
        ASSERT_EQ(ColumnsTable(wizard).columnCount(), kColumns);
        EXPECT_EQ(Labelled<QComboBox>(wizard, "Date format:").isEnabled(), false);
        // Each of these fills the table again.
        const std::pair<const char*, std::function<void()>> refills[] = {
            {"Customize", [&wizard] { ClickButton(wizard, "Customize"); }},
            {"Customize cleared", [&wizard] { ClickButton(wizard, "Customize"); }},
            {"page entered again", [&wizard] {
                 wizard.back();
                 wizard.next();
             }}};
        for (const auto& [what, refill] : refills) {
            timer.restart();
            refill();
            EXPECT_LT(timer.elapsed(), kMostMilliseconds) << what;
        }
        EXPECT_EQ(ColumnsTable(wizard).columnCount(), kColumns);
    });
}

TEST_F(ColumnsPageSpeed, TenTimesTheColumns_TakeAboutTenTimesAsLong_ToShowAndToClose)
{
    // A genotype export writes tens of thousands of markers per animal. Before, the page opened an editor for each
    // chooser, and closing the wizard destroyed them: 12,000 columns took 44 times as long as 1,200. The margin is for
    // a busy machine.
    static constexpr int kColumns = 2'000;
    static constexpr qint64 kMostRatio = 15;
    const auto milliseconds = [this](int columns) {
        CProcessorTimer timer;
        Run(WideTable(columns), [columns](QWizard& wizard) {
            wizard.next();
            wizard.next();
            EXPECT_EQ(ColumnsTable(wizard).columnCount(), columns);
            ClickButton(wizard, "Customize");
        });
        return std::max<qint64>(timer.elapsed(), 1);
    };
    const qint64 small = milliseconds(kColumns);
    const qint64 large = milliseconds(10 * kColumns);
    EXPECT_LT(large, kMostRatio * small) << small << " ms for " << kColumns << " columns, " << large
                                         << " ms for ten times";
}

TEST_F(ColumnsPage, LongFile_IsReadOnceWithProgress_AndAgainOnlyForAnotherFormat)
{
    constexpr int kRows = 600'000;
    static constexpr int kProgressDelayMilliseconds = 1000;
    CProgressWindows watcher;
    Run(LongTable(kRows), [&watcher](QWizard& wizard) {
        wizard.next();
        wizard.next();
        EXPECT_EQ(watcher.readings, 1);
        EXPECT_TRUE(watcher.withCancel);
        EXPECT_EQ(watcher.showsAfterMilliseconds, kProgressDelayMilliseconds);
        const QString sex = ColumnsTable(wizard).item(0, 3)->text();
        wizard.back();
        wizard.next();
        EXPECT_EQ(watcher.readings, 1) << "read once";
        EXPECT_EQ(ColumnsTable(wizard).item(0, 3)->text(), sex);

        wizard.back();
        ClickButton(wizard, "Customize");
        TypeInto(Labelled(wizard, "Comment:"), "!");
        watcher.cancel = true;
        wizard.next();
        EXPECT_EQ(watcher.readings, 2) << "read again for another format";
        const QLabel* note = nullptr;
        for (const QLabel* label : wizard.currentPage()->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().startsWith("Reading the file was cancelled"))
                note = label;
        }
        ASSERT_TRUE(note);
        QCoreApplication::processEvents();
        Snapshot(wizard, "import-columns-cancelled");

        watcher.cancel = false;
        wizard.back();
        wizard.next();
        EXPECT_EQ(watcher.readings, 3) << "a cancelled reading is done again";
        // The same label goes on to tell that the rows taken are being read.
        EXPECT_FALSE(note->isVisible() && note->text().startsWith("Reading the file was cancelled"))
            << qPrintable(note->text());
    });
}

TEST_F(ColumnsPage, TheRowsOfATableBeyondWhatThePageHolds_AreReadInTheBackground_UntilBack_AlsoUnderCustomize)
{
    // The last row has no ID, which the page tells once it has read the rows again under the columns chosen, on a
    // thread of its own; Back stops that thread, and the page starts it again; Customize ticked without a change
    // lets it read on.
    const QByteArray table = LongTable(200'000) + ",1,2,M\n";
    const QString reading = kColumnsReadingTheRows;
    const QString dropped = "The dog of line 200002 has no ID and is ignored.";
    Run(table, [&](QWizard& wizard) {
        wizard.next();
        const qsizetype threads = Threads();
        wizard.next();
        EXPECT_EQ(Threads(), threads + 1);
        EXPECT_TRUE(ColumnsNotes(wizard).split('\n').contains(reading)) << qPrintable(ColumnsNotes(wizard));
        wizard.back();
        EXPECT_EQ(Threads(), threads) << "stopped by Back";

        wizard.next();
        EXPECT_TRUE(ColumnsNotes(wizard).split('\n').contains(reading)) << "read again";
        // Customize ticked, with the columns as automatic found them: automatic's notes, read to their end.
        ClickButton(wizard, "Customize");
        QString notes = ColumnsNotesOnceTheRowsAreRead(wizard);
        EXPECT_TRUE(notes.split('\n').contains(dropped)) << qPrintable(notes);
        EXPECT_EQ(Threads(), threads);
        ClickButton(wizard, "Customize");
        notes = ColumnsNotes(wizard);
        EXPECT_TRUE(notes.split('\n').contains(dropped)) << qPrintable(notes);
        EXPECT_EQ(Threads(), threads);
    });
}

TEST_F(ColumnsPage, TableWhoseParentsNameAnotherColumn_IsReadOnce_UnlessOnlyOneOfTheColumnsShowsItsTotals)
{
    static constexpr int kRows = 3'000;
    struct SCase
    {
        QByteArray table;
        int idColumn;
        int sireColumn;
        int passes;
    };
    const SCase cases[] = {
        {RelinkedHerd(kRows, false), 1, 3, 1},
        {RelinkedHerd(kRows, true), 0, 2, 1},
        // A line of totals without a word of totals, whose number in the column of the parents is one more animal's.
        {RelinkedHerd(kRows, false) + "All dogs,3001,,,,\n", 1, 3, 2},
    };
    for (const SCase& test : cases) {
        CProgressWindows watcher;
        Run(test.table, [&](QWizard& wizard) {
            wizard.next();
            wizard.next();
            const QTableWidget& table = ColumnsTable(wizard);
            EXPECT_EQ(table.item(0, test.idColumn)->text(), "Dog ID");
            EXPECT_EQ(table.item(0, test.sireColumn)->text(), "Sire ID");
            EXPECT_EQ(watcher.readings, test.passes);
        });
    }
}

TEST_F(ColumnsPageSpeed, TenTimesTheRows_TakeAboutTenTimesAsLongToRead)
{
    // A pass over the rows that grew with their square would take a hundred times as long. The margin is for a busy
    // machine, and for the caches, which hold more of the smaller table. Headings that the header words do not know
    // leave the columns to the cells, which the whole table is read for too.
    static constexpr int kRows = 20'000;
    static constexpr qint64 kMostRatio = 20;
    const auto columnsPageMilliseconds = [this](const QByteArray& table) {
        qint64 milliseconds = 0;
        Run(table, [&milliseconds](QWizard& wizard) {
            wizard.next();
            CProcessorTimer timer;
            wizard.next();
            milliseconds = timer.elapsed();
            EXPECT_EQ(ColumnsTable(wizard).item(0, 2)->text(), "Sire ID");
        });
        return milliseconds;
    };
    for (const auto& [headings, table] : {std::pair{"English", &HerdTable}, {"French", &FrenchHerdTable}}) {
        const qint64 small = std::max<qint64>(columnsPageMilliseconds(table(kRows)), 1);
        const qint64 large = columnsPageMilliseconds(table(10 * kRows));
        EXPECT_LT(large, kMostRatio * small)
            << headings << " headings: " << small << " ms for " << kRows << " rows, " << large << " ms for ten times";
    }
}

TEST_F(ColumnsPage, TotalsUnderTheColumnsChosen_AreLeftOut_ThoughTheChoicesBeforeTheLastRowsTookThemForAnAnimal)
{
    // The names link the animals until a name repeats in the last rows, after which the IDs link them, and then the
    // last line, which holds no word of totals, is a total.
    QByteArray table = "ID,Name,Sire,Dam,Sex\n";
    for (int row = 1; row <= 700; ++row) {
        const QString parents = row > 10 ? QString("Dog %1,Dog %2").arg(2 * (row / 4) + 1).arg(2 * (row / 4) + 2) : ",";
        table += QString("%1,Dog %1,%2,%3\n").arg(row).arg(parents, row % 2 ? "M" : "F").toLatin1();
    }
    table += "701,Dog 5,,,M\nAll,701 dogs,,,\n";
    CProgressWindows watcher;
    Run(table, [&](QWizard& wizard) {
        wizard.next();
        wizard.next();
        const QTableWidget& columns = ColumnsTable(wizard);
        EXPECT_EQ(columns.item(0, 0)->text(), "Dog ID");
        EXPECT_EQ(columns.item(0, 1)->text(), "Name");
        EXPECT_EQ(watcher.readings, 2) << "read again, the last rows judged by the columns chosen";
    });
}

TEST_F(ColumnsPage, ACellOfMegabytes_IsShownCutShort_AndAShortCellWhole)
{
    // Laying out a cell of megabytes on every paint fails inside Qt where the memory is short.
    const QByteArray notes = QByteArray("long note ").repeated(260'000);
    Run("ID,Sire,Dam,Sex,Notes\n1,,,M," + notes + "\n2,,,F,short\n", [](QWizard& wizard) {
        wizard.next();
        wizard.next();
        const QTableWidget& table = ColumnsTable(wizard);
        ASSERT_EQ(table.columnCount(), 5);
        QString longCell;
        QString shortCell;
        for (int row = 0; row < table.rowCount(); ++row) {
            if (const QTableWidgetItem* cell = table.item(row, 4); cell && cell->text().startsWith("long note"))
                longCell = cell->text();
            else if (cell && cell->text() == "short")
                shortCell = cell->text();
        }
        Snapshot(wizard, "import-columns-long-cell");
        EXPECT_EQ(longCell.size(), 1001);
        EXPECT_TRUE(longCell.endsWith(QChar(0x2026)));
        EXPECT_EQ(shortCell, "short");
    });
}
