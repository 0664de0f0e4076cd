// Tables of the plainest layouts, on automatic: what their headings and their lines give.

#include "breeding/fieldids.h"
#include "foundation/dates/date.h"
#include "foundation/text/fill.h"
#include "support/tableimports.h"

#include <QWizard>

namespace {

class TableBasics : public CTableImportTest
{
protected:
    /// "name: suffix" of each animal.
    QStringList Suffixes() const
    {
        QStringList texts;
        for (const int recNo : Reg().RecordIds())
            texts << Reg().FindRecord(recNo)->name + ": " +
                         Reg().FindRecord(recNo)->Value(kBioNameSuffixField, ECmnDataType::String).toString();
        return texts;
    }

    /// The year of birth of each animal, 0 for none.
    QList<int> BirthYears() const
    {
        QList<int> years;
        for (const int recNo : Reg().RecordIds())
            years << CmnDateYear(Reg().FindRecord(recNo)->DateOfBirth());
        return years;
    }
};

} // namespace

TEST_F(TableBasics, ANameSuffixHeading_GivesTheSuffixes_AndNeverTheNames)
{
    const std::pair<QByteArray, QStringList> cases[] = {
        {"ID,Name,Sire,Dam,Name Suffix\n1,Rex,,,JW\n2,Bella,,,\n3,Pup,1,2,CD\n", {"Rex: JW", "Bella: ", "Pup: CD"}},
        // Without a column of names the animals are named by their IDs, never by their suffixes.
        {"ID,Sire,Dam,Name Suffix\nA1,,,JW\nA2,,,\nA3,A1,A2,CD\n", {"A1: JW", "A2: ", "A3: CD"}},
        {"Name Suffix,ID,Sire,Dam\nJW,A1,,\n,A2,,\nCD,A3,A1,A2\n", {"A1: JW", "A2: ", "A3: CD"}},
    };
    for (const auto& [table, suffixes] : cases) {
        SCOPED_TRACE(table.constData());
        Import(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(Suffixes(), suffixes);
        EXPECT_EQ(Animal(3), suffixes[2].section(':', 0, 0) + " < " + suffixes[0].section(':', 0, 0) + " x " +
                                 suffixes[1].section(':', 0, 0));
        EXPECT_EQ(opened.messages, QStringList(kSexesOfASireADamAndAPup));
    }
}

TEST_F(TableBasics, AnEmptyTable_OrOneOfBlankAndCommentLines_ImportsNoAnimal_AndNoError)
{
    for (const QByteArray& table : {QByteArray(), QByteArray("\n"), QByteArray("\r\n\r\n\r\n"),
                                    QByteArray("# The herd book of 1998\n\n# nothing yet\n"), QByteArray(" \n\t\n")}) {
        SCOPED_TRACE(QString(table).replace('\n', "\\n").replace('\r', "\\r").toStdString());
        Import(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(Reg().RecordCount(), 0);
        for (const QString& message : std::as_const(opened.messages))
            EXPECT_TRUE(message.contains("comment")) << qPrintable(message);
    }
}

TEST_F(TableBasics, BlankLinesAboveTheHeader_DoNotHideIt)
{
    for (const QByteArray& above :
         {QByteArray("\n"), QByteArray("\r\n\r\n"), QByteArray(",,,,\n"), QByteArray(" \n")}) {
        SCOPED_TRACE(QString(above).replace('\n', "\\n").replace('\r', "\\r").toStdString());
        Import(above + "ID,Name,Sire,Dam,Sex\n1,Rex,,,M\n2,Bella,,,F\n3,Pup,1,2,M\n");
        EXPECT_EQ(Pedigree(), QStringList({"Rex", "Bella", "Pup < Rex x Bella"}));
        if (opened.document) {
            EXPECT_EQ(Reg().FindRecord(2)->sex, EBioSex::Female);
        }
    }
}

TEST_F(TableBasics, ASireNamedLikeItsOwnRow_IsANamesakeWithoutARow_NotTheRowItself)
{
    const std::pair<QByteArray, QStringList> cases[] = {
        {"ID,Name,Sire,Dam\n1,Hera,,\n2,Apollo,,\n3,Leto,,\n4,Zeus,Zeus,\n",
         {"Hera", "Apollo", "Leto", "Zeus < Zeus x ", "Zeus"}},
        {"ID,Name,Sire,Dam,Sex\n1,Hera,,,F\n2,Apollo,,,M\n3,Leto,,,F\n4,Zeus,Zeus,Hera,M\n",
         {"Hera", "Apollo", "Leto", "Zeus < Zeus x Hera", "Zeus"}},
        {"ID,Name,Sire,Dam\nG1,Hera,,\nG2,Apollo,,\nG3,Leto,,\nG4,Zeus,Zeus,Leto\n",
         {"Hera", "Apollo", "Leto", "Zeus < Zeus x Leto", "Zeus"}},
    };
    for (const auto& [table, pedigree] : cases) {
        SCOPED_TRACE(table.constData());
        Import(table);
        ASSERT_EQ(Pedigree(), pedigree);
        EXPECT_EQ(Reg().FindRecord(5)->sex, EBioSex::Male);
        EXPECT_TRUE(opened.messages.contains("Line 5 names a sire or dam by the name of its own row, 'Zeus', which "
                                             "was taken for a namesake without a row of its own."))
            << qPrintable(opened.messages.join('\n'));
    }
}

TEST_F(TableBasics, AStudbooksOneDateColumnOfThe1740s_GivesTheBirths)
{
    // Foalings of a stud book, with a few parents beyond the first screenful.
    QByteArray table = "No,Name,Sire,Dam,Date\n";
    QList<int> years;
    constexpr int kHorses = 120;
    for (int horse = 1; horse <= kHorses; ++horse) {
        const int year = 1740 + horse % 10;
        const bool early = horse <= 20;
        table += CmnFill("%1,Horse %1,%2,%3,%4\n", horse, early ? QString() : QString::number(horse % 10 + 1),
                         early ? QString() : QString::number(horse % 10 + 11),
                         horse % 3 ? QString::number(year) : CmnFill("%1 May %2", 1 + horse % 28, year))
                     .toUtf8();
        years << year;
    }
    Import(table);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(BirthYears(), years);
    EXPECT_EQ(Animal(21), "Horse 21 < Horse 2 x Horse 12");
    EXPECT_EQ(Reg().FieldLabelToID("Date"), 0) << "the dates are births, not a field";
    EXPECT_EQ(CmnDateDay(Reg().FindRecord(3)->DateOfBirth()), 4);
}
