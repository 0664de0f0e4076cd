// How the Columns page of the table import deduces IDs, words for unknown parents and links from the whole file,
// and says what it chose.

#include "document/file/documentfile.h"

#include "foundation/text/fill.h"
#include "output/tables/regexport.h"
#include "support/animals.h"
#include "support/captions.h"
#include "support/files.h"
#include "support/snapshot.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWizard>

namespace {

/// Well beyond the first screenful and the import's sample.
constexpr int kFounders = 700;

/// What the Columns page showed on automatic.
struct SColumnsPage
{
    QString note;
    QString nullId;
    bool caseSensitive = false;
    bool idField = false;
    QStringList types;
};

QByteArray Latin(const QString& text)
{
    return text.toUtf8();
}

/// `ID,Name,Sire,Dam,Sex` rows of founders whose parents are written as `parents`, males and females in turn.
QByteArray Founders(const QString& parents, const QString& idPrefix = {})
{
    QByteArray table = "ID,Name,Sire,Dam,Sex\n";
    for (int i = 1; i <= kFounders; ++i)
        table += Latin(CmnFill("%1%2,Founder %2,%3,%4\n", idPrefix, i, parents, i % 2 ? "M" : "F"));
    return table;
}

void GoToLastPage(QWizard& wizard)
{
    for (const int id : wizard.pageIds()) {
        if (id > wizard.currentId())
            wizard.next();
    }
}

class TableColumns : public testing::Test
{
protected:
    void Import(const QByteArray& table, const QString& snapshot = {})
    {
        ASSERT_GT(table.size(), 10000);
        WriteFile(path, table);
        Open(snapshot);
    }

    void Open(const QString& snapshot = {})
    {
        page = {};
        driver.Expect<QWizard>([this, snapshot](QWizard& wizard) {
            GoToLastPage(wizard);
            ReadPage(wizard);
            if (!snapshot.isEmpty()) {
                QCoreApplication::processEvents();
                Snapshot(wizard, snapshot);
            }
            ClickButton(wizard, "Finish");
        });
        opened = OpenDocumentFile(path);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    }

    void ReadPage(const QWizard& wizard)
    {
        const QWidget& columns = *wizard.currentPage();
        QStringList notes;
        for (const QLabel* label : columns.findChildren<QLabel*>()) {
            if (label->isVisible() && label->wordWrap() && !label->text().contains("has deduced"))
                notes << label->text();
        }
        page.note = notes.join('\n');
        page.nullId = Labelled<QLineEdit>(columns, "Null ID:").text();
        for (const QCheckBox* box : columns.findChildren<QCheckBox*>()) {
            if (PlainCaption(box->text()) == "Case Sensitive IDs")
                page.caseSensitive = box->isChecked();
            if (PlainCaption(box->text()) == "Create ID field")
                page.idField = box->isChecked();
        }
        const auto& table = *columns.findChild<QTableWidget*>();
        for (int column = 0; column < table.columnCount(); ++column)
            page.types << table.item(1, column)->text();
    }

    const CBioReg& Reg() const { return *opened.document->Reg(); }

    /// "name < sire x dam", or the name alone, of the animal.
    QString Animal(int recNo) const
    {
        const CBioRegRecord& animal = *Reg().FindRecord(recNo);
        const QString parents = " < " + Reg().RecordName(animal.sire) + " x " + Reg().RecordName(animal.dam);
        return animal.sire || animal.dam ? animal.name + parents : animal.name;
    }

    /// The animals from the first record number on.
    QStringList Animals(int first = 1) const
    {
        QStringList texts;
        for (const int recNo : Reg().RecordIds()) {
            if (recNo >= first)
                texts << Animal(recNo);
        }
        return texts;
    }

    int FoundersWithParents() const
    {
        int count = 0;
        for (int recNo = 1; recNo <= kFounders; ++recNo)
            count += Reg().FindRecord(recNo)->sire || Reg().FindRecord(recNo)->dam;
        return count;
    }

    QString Text(int recNo, const QString& label) const
    {
        return Reg().FindRecord(recNo)->Value(Reg().FieldLabelToID(label), ECmnDataType::String).toString();
    }

    const QTemporaryDir folder;
    const QString path = folder.filePath("herd.csv");
    CModalDriver driver;
    SOpenedDocument opened;
    SColumnsPage page;
};

} // namespace

TEST_F(TableColumns, CommentLines_AreCounted_NamingTheFirst)
{
    QByteArray table = Founders(",");
    const int firstComment = kFounders + 2;
    Import(table + "#901,Hashy,1,2,M\n#902,Hashier,1,2,M\n903,Pup,901,2,F\n");
    EXPECT_TRUE(opened.messages.contains(
        CmnFill("2 lines begin with \"#\" and were skipped as comments (first on line %1).", firstComment)))
        << qPrintable(opened.messages.join('\n'));
    Import(table + "#901,Hashy,1,2,M\n");
    EXPECT_TRUE(
        opened.messages.contains(CmnFill("Line %1 begins with \"#\" and was skipped as a comment.", firstComment)))
        << qPrintable(opened.messages.join('\n'));
}

TEST_F(TableColumns, AnimalNamedFromItsId_TakesTheSpellingOfItsOwnRow)
{
    QByteArray table = "Name,Sire,Dam\n";
    for (int i = 1; i <= 600; ++i)
        table += Latin(CmnFill("Dog %1 of the kennel,,\n", i));
    Import(table + "Pup,rex,BELLA\nRex,,\nBella,,\n");
    EXPECT_EQ(Animals(601), QStringList({"Pup < Rex x Bella", "Rex", "Bella"}));
}
