// The lines of a table that hold no animal, and the lines that hold one however they look, on automatic.

#include "breeding/fieldids.h"
#include "foundation/text/fill.h"
#include "support/captions.h"
#include "support/tableimports.h"
#include "tableimport/decide/linking/parentlinks.h"

#include "widgets/messages/progressdialog.h"

#include <QLabel>
#include <QTimer>
#include <QWizard>

namespace {

/// A herd of `rows` animals past the sample, each written by `row` from its number 1, 2, 3, ...; the header first.
QByteArray Herd(const QString& header, int rows, const std::function<QString(int)>& row)
{
    QByteArray table = (header + '\n').toUtf8();
    for (int i = 1; i <= rows; ++i)
        table += (row(i) + '\n').toUtf8();
    EXPECT_GT(table.size(), 10000);
    return table;
}

QString SexOf(int i)
{
    return i % 2 ? "M" : "F";
}

/// The note of the Column Formatting page that holds `words`, once the wizard is past the first page.
QString FormatNote(QWizard& wizard, const QString& words)
{
    wizard.next();
    for (const QLabel* label : wizard.currentPage()->findChildren<QLabel*>()) {
        if (label->isVisible() && label->text().contains(words))
            return label->text();
    }
    return {};
}

/// A kennel's list of `rows` dogs under `ID,Name,Sire ID,Sire,Dam ID,Dam,Born,Litter,Sex,Notes`, each with a note of
/// some 1,000 characters, so that a few thousand rows are more than the Columns page holds of the cells; the first 100
/// are founders. Past the first screenful: rows 3,000 and 6,400 (lines 3,001 and 6,401) leave the ID empty, row 4,000
/// repeats the ID 150, rows 3,500 and 6,300 give the sire by name alone, and rows 6,001 to 6,012 are three litters of
/// four written with merged cells.
QByteArray KennelBeyondWhatThePageHolds(int rows, bool sexes = true)
{
    QByteArray table = "ID,Name,Sire ID,Sire,Dam ID,Dam,Born,Litter,Sex,Notes\n";
    for (int i = 1; i <= rows; ++i) {
        const int sire = 2 * (i % 50) + 1, dam = 2 * (i % 50) + 2;
        const QString id = i == 3000 || i == 6400 ? QString() : QString::number(i == 4000 ? 150 : i);
        QString parents =
            i <= 100 ? ",,,,2012-01-15," : CmnFill("%1,Dog %1 of Glenmoor,%2,,2015-03-%3,", sire, dam, 10 + i % 18);
        if (i == 3500 || i == 6300)
            parents = CmnFill(",Dog %1 of Glenmoor,%2,,2015-03-%3,", sire, dam, 10 + i % 18);
        if (i > 6000 && i <= 6012) {
            const int litter = (i - 6001) / 4 + 1;
            parents = (i - 6001) % 4 ? CmnFill(",,,,,L%1", litter)
                                     : CmnFill("%1,Dog %1 of Glenmoor,%2,,2020-05-1%3,L%3", sire, dam, litter);
        }
        const QString note = CmnFill("Dog %1 was weighed every week and wormed every month. ", i).repeated(18);
        table += CmnFill("%1,Dog %2 of Glenmoor,%3,%4,%5\n", id, i, parents, sexes ? SexOf(i) : "", note).toUtf8();
    }
    return table;
}

/// What the import's messages and the Columns page's notes say of that kennel's rows taken and linked: the kinds, and
/// the words of each but the rows without an ID.
constexpr char kRowsTakenAndLinked[] = "no ID|duplicate ID|by name alone|merged cells";
constexpr char kKennelByName[] =
    "2 rows name their sire or dam by name alone, with no ID beside it, and were linked by that name (first on line "
    "3501).";
constexpr char kKennelLitters[] =
    "9 rows leave the sire, the dam and the date of birth empty below the first rows of their litters in 'Litter', as "
    "merged cells of a litter do, and were given those of their litter's first row (first on line 6003).";
constexpr char kKennelRepeatedId[] = "Line 4001, dog with duplicate ID (150), ignored";
constexpr char kKennelRepeatedIdNoted[] =
    "The dog of line 4001 has a duplicate ID (150), which a row above it has, and is ignored.";

/// Watches the labels of the progress window's phases while it lives.
class CPhasesWatcher
{
public:
    explicit CPhasesWatcher(const QProgressDialog& progress)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, &progress] {
            if (!phases.contains(progress.labelText()))
                phases << progress.labelText();
        });
        m_poll.start(0);
    }

    QStringList phases;

private:
    QTimer m_poll;
};

class TableLines : public CTableImportTest
{
protected:
    /// Opens the file, taking the wizard through the step, and gives the phases of the import's progress window: the
    /// import applies the page's record of the rows, where it has one, and else takes them itself, in a phase of its
    /// own.
    QStringList PhasesOfTheImport(const std::function<void(QWizard&)>& step)
    {
        CCmnProgressDialog progress;
        const CPhasesWatcher watcher(progress);
        driver.Expect<QWizard>(step);
        opened = OpenDocumentFile(path, 0, {}, &progress);
        return watcher.phases;
    }

    /// Expects the import's messages and the Columns page's notes to tell alike the rows of
    /// KennelBeyondWhatThePageHolds taken and linked, with its rows without an ID on these lines.
    void ExpectTheKennelsRowsTold(const QString& notes, const QList<int>& withoutId) const
    {
        QStringList told;
        for (const int line : withoutId)
            told << CmnFill("Line %1, dog with no ID, ignored", line);
        const QRegularExpression ofKind(kRowsTakenAndLinked);
        EXPECT_EQ(opened.messages.filter(ofKind), told << kKennelLitters << kKennelRepeatedId << kKennelByName)
            << qPrintable(opened.messages.join('\n'));
        const QString noted = CmnFill("The dogs of %1 lines have no ID and are ignored (first on line %2).",
                                      withoutId.size(), withoutId[0]);
        EXPECT_EQ(notes.split('\n').filter(ofKind),
                  QStringList({kKennelByName, noted, kKennelLitters, kKennelRepeatedIdNoted}))
            << qPrintable(notes);
    }

    /// Imports the file again through the step, which finishes while the page reads the rows in the background: the
    /// import takes and links them itself, to the same animals with the same messages.
    void ExpectTheSameImportFinishedWhileReading(const std::function<void(QWizard&)>& step)
    {
        const QStringList animals = Pedigree();
        const QStringList messages = opened.messages;
        EXPECT_TRUE(PhasesOfTheImport(step).contains(kTakingItself));
        EXPECT_EQ(Pedigree(), animals);
        EXPECT_EQ(opened.messages, messages);
    }

    static constexpr char kTakingItself[] = "Detecting duplicate IDs...";
};

} // namespace

TEST_F(TableLines, AnimalsAtTheEndOfTheTable_AreAnimalsWhateverTheirIds_AndTotalsAreSkipped)
{
    // ID, Sire, Dam, Name, Sex, Born: pups by the first ten, then the lines at the end.
    const auto numbered = [](int i) {
        const QString parents = i > 10 ? CmnFill("%1,%2", 1001 + 2 * (i % 5), 1002 + 2 * (i % 5)) : ",";
        return CmnFill("%1,%2,Dog %3,%4,2015-03-%5", 1000 + i, parents, i, SexOf(i), 10 + i % 18);
    };
    const auto lettered = [](int i) {
        const QString parents = i > 10 ? CmnFill("AB-%1,AB-%2", 1 + 2 * (i % 5), 2 + 2 * (i % 5)) : ",";
        return CmnFill("AB-%1,%2,Dog %1,%3,2015-03-%4", i, parents, SexOf(i), 10 + i % 18);
    };
    const struct
    {
        std::function<QString(int)> row;
        QStringList last;
        QStringList animals; ///< Those of the last lines.
    } cases[] = {
        {numbered,
         {"SE12345/2019,,,Import Lady,F,2018-07-08", "NO-55/18,,,Import Sir,M,2017-01-01"},
         {"Import Lady", "Import Sir"}},
        {lettered, {"77,,,Stray,F,"}, {"Stray"}},
        {numbered, {"A7,,,Last,F,"}, {"Last"}},
        {numbered, {"1.5,,,D,,"}, {"D"}},
        {numbered, {"1401,,,Count,,"}, {"Count"}},
        {numbered, {"X1,,,,F,"}, {"Unknown-1"}},
        {numbered, {"X1,,,,,2019-01-01"}, {"Unknown-1"}},
    };
    for (const auto& [row, last, animals] : cases) {
        SCOPED_TRACE(last.join(' ').toStdString());
        Import(Herd("ID,Sire,Dam,Name,Sex,Born", 400, row) + (last.join('\n') + '\n').toUtf8());
        ASSERT_EQ(Pedigree().size(), 400 + animals.size()) << qPrintable(opened.messages.join('\n'));
        EXPECT_EQ(Pedigree().mid(400), animals);
        EXPECT_EQ(opened.messages.filter("total"), QStringList());
    }

    // A count or a sum in the cells of a parent, or the words of a total, are no animal, whatever the IDs.
    const QStringList totals[] = {{"Count:,,2,,,"}, {"Total,,,400 dogs,,"}, {"Total,,,,,", "Sum,,,,,"}};
    for (const QStringList& last : totals) {
        SCOPED_TRACE(last.join(' ').toStdString());
        Import(Herd("ID,Sire,Dam,Name,Sex,Born", 400, numbered) + (last.join('\n') + '\n').toUtf8());
        EXPECT_EQ(Pedigree().size(), 400);
        const QString message =
            last.size() == 1 ? "Line 402 after the animals holds no name, sex or date of birth and looks like a total, "
                               "so it was skipped."
                             : "2 lines after the animals hold no name, sex or date of birth and look like totals, so "
                               "they were skipped (first on line 402).";
        EXPECT_EQ(opened.messages.filter("total"), QStringList(message)) << qPrintable(opened.messages.join('\n'));
    }
}

TEST_F(TableLines, QuotesThatFirstOpenACellPastTheSample_AreReadAsQuotes_AndTheIdsInsideThemTrimmed)
{
    // From line 419 on, a list quotes its names; a registry's export quotes its IDs with a space inside from line 344.
    for (const QString separator : {",", ";", "\t", "|"}) {
        SCOPED_TRACE(separator.toStdString());
        const auto quotedNames = [&separator](int i) {
            const QString name = i >= 418 ? CmnFill("\"Dog %1\"", i) : CmnFill("Dog %1", i);
            return QStringList{QString::number(i), name,     i > 10 ? "1" : "",
                               i > 10 ? "2" : "",  SexOf(i), "Black and tan"}
                .join(separator);
        };
        const QByteArray table =
            Herd(QStringList{"ID", "Name", "Sire", "Dam", "Sex", "Colour"}.join(separator), 600, quotedNames);
        ASSERT_GT(table.indexOf('"'), 10000);
        Import(table);
        ASSERT_EQ(Pedigree().size(), 600);
        EXPECT_EQ(Pedigree()[418], "Dog 419 < Dog 1 x Dog 2");
        EXPECT_EQ(opened.messages, QStringList());
    }

    const auto quotedIds = [](int i) {
        const auto id = [i](int number) {
            return i >= 343 ? CmnFill("\"SR%1 \"", 10020000 + number) : CmnFill("SR%1", 10020000 + number);
        };
        return CmnFill("%1,Dog %2,%3,%4,%5", id(i), i, i > 10 ? id(1 + 2 * (i % 5)) : "",
                       i > 10 ? id(2 + 2 * (i % 5)) : "", SexOf(i));
    };
    Import(Herd("Reg No,Name,Sire,Dam,Sex", 500, quotedIds));
    ASSERT_EQ(Pedigree().size(), 500) << qPrintable(opened.messages.join('\n'));
    EXPECT_EQ(Pedigree()[499], "Dog 500 < Dog 1 x Dog 2");
    EXPECT_EQ(Text(500, "Input ID"), "SR10020500");
    EXPECT_EQ(opened.messages, QStringList({"158 lines have cells whose text in quotes begins or ends with spaces or "
                                            "line breaks, and they were stripped, as \"Strip spaces\" asks (first on "
                                            "line 344)."}));
}

TEST_F(TableLines, AQuerysAlignedOutput_IsReadByItsBars_AndItsRuleAndRowCountAreSkippedAndTold)
{
    // As a database's command line prints a table: the values padded, a rule below the headings, the count at the end.
    QByteArray table = " id  |   name    | sex | sire | dam \n-----+-----------+-----+------+-----\n";
    for (int i = 1; i <= 600; ++i) {
        const QString sire = i > 10 ? QString::number(1 + 2 * (i % 5)) : "",
                      dam = i > 10 ? QString::number(2 + 2 * (i % 5)) : "";
        table += QString(" %1 | %2 | %3   | %4 | %5\n")
                     .arg(i, 3)
                     .arg(CmnFill("Dog %1", i), -9)
                     .arg(SexOf(i))
                     .arg(sire, 4)
                     .arg(dam, 3)
                     .toUtf8();
    }
    Import(table + "(600 rows)\n\n");
    ASSERT_EQ(Pedigree().size(), 600) << qPrintable(Pedigree().mid(0, 3).join('\n'));
    EXPECT_EQ(Pedigree()[599], "Dog 600 < Dog 1 x Dog 2");
    EXPECT_EQ(Reg().FindRecord(600)->sex, EBioSex::Female);
    EXPECT_EQ(opened.messages, QStringList("2 lines draw a rule under the column labels or count the rows, as a "
                                           "database's query prints them, and hold no animals, so they were skipped "
                                           "(first on line 2)."));
}

TEST_F(TableLines, SectionLinesAndNotes_HoldNoAnimal_ButALineThatAParentNames_IsOne)
{
    // A kennel list typed by hand: founders, then each litter under a line of its own and a blank line; the dogs are
    // known by their names. Old Bess fills only her name, and is the dam of the litters of 2021.
    QByteArray table = "Name,Sire,Dam,Sex,Born\nFoundation stock:,,,,\nOld Bess,,,,\n";
    for (int i = 1; i <= 10; ++i)
        table += CmnFill("Founder %1,,,%2,2010-01-%3\n", i, SexOf(i), 10 + i).toUtf8();
    for (int litter = 1; litter <= 100; ++litter) {
        const int year = 2011 + litter / 10;
        const QString dam = year == 2021 ? "Old Bess" : CmnFill("Founder %1", 2 + 2 * (litter % 5));
        table += CmnFill("\nLitter %1:,,,,\n", year).toUtf8();
        for (int pup = 1; pup <= 3; ++pup)
            table += CmnFill("Pup %1-%2,Founder %3,%4,%5,%6-04-0%2\n", litter, pup, 1 + 2 * (litter % 5), dam,
                             SexOf(pup), year)
                         .toUtf8();
    }
    ASSERT_GT(table.size(), 10000);
    Import(table);
    ASSERT_EQ(Pedigree().size(), 311) << qPrintable(Pedigree().mid(0, 3).join('\n'));
    EXPECT_EQ(Pedigree()[0], "Old Bess");
    EXPECT_EQ(Pedigree().filter("Litter"), QStringList());
    EXPECT_EQ(Pedigree().filter(":"), QStringList());
    EXPECT_TRUE(Pedigree().contains("Pup 95-3 < Founder 1 x Founder 2"));
    EXPECT_TRUE(Pedigree().contains("Pup 100-1 < Founder 1 x Old Bess"));
    EXPECT_EQ(opened.messages, QStringList("101 lines such as 'Foundation stock:' on line 2 hold no animal and were "
                                           "skipped."));

    // A goat herd's note after a blank line, where the IDs are kept; and a kid without a name.
    QByteArray herd = "ID;Name;Sire;Dam;Sex;Born\n";
    for (int i = 1; i <= 400; ++i)
        herd +=
            CmnFill("G%1;Goat %1;%2;%3;%4;13.04.2015\n", i, i > 10 ? "G1" : "", i > 10 ? "G2" : "", SexOf(i)).toUtf8();
    Import(herd + "\nKids 2019 onwards - dates now entered as yyyy-mm-dd;;;;;\nG401;;G1;G2;F;13.04.2019\n");
    ASSERT_EQ(Pedigree().size(), 401);
    EXPECT_EQ(Pedigree()[400], "Unknown-1 < Goat 1 x Goat 2");
    EXPECT_EQ(Text(401, "Input ID"), "G401");
    EXPECT_EQ(opened.messages,
              QStringList({"Line 403, 'Kids 2019 onwards - dates now entered as yyyy-mm-dd', holds no animal and was "
                           "skipped.",
                           "1 dog had no name and was named Unknown-1; the field Input ID keeps its ID."}));
}

TEST_F(TableLines, ABlockUnderItsOwnHeadings_IsReadByThem_AndASummaryBlockBelowTheRowsIsLeftOut)
{
    // Two sheets pasted one below the other, the second with its columns in another order, and a count by sex: past
    // the sample, and within it.
    for (const int first : {700, 50}) {
        SCOPED_TRACE(first);
        QByteArray table = "ID,Name,Sire,Dam,Sex\n";
        for (int i = 1; i <= first; ++i)
            table += CmnFill("%1,Dog %1,%2,%3,%4\n", i, i > 10 ? "1" : "", i > 10 ? "2" : "", SexOf(i)).toUtf8();
        EXPECT_EQ(table.size() > 10000, first == 700);
        table += "\nSex,Dam,Sire,Name,ID\n";
        for (int i = first + 1; i <= first + 100; ++i)
            table += CmnFill("%1,%2,%3,Dog %4,%4\n", SexOf(i), 2 + 2 * (i % 5), 1 + 2 * (i % 5), i).toUtf8();
        Import(table + "\nSex,Count\nM,400\nF,400\n");
        ASSERT_EQ(Pedigree().size(), first + 100) << qPrintable(opened.messages.join('\n'));
        EXPECT_EQ(Pedigree().last(), CmnFill("Dog %1 < Dog 1 x Dog 2", first + 100));
        EXPECT_EQ(Reg().FindRecord(first + 100)->sex, EBioSex::Female);
        EXPECT_EQ(opened.messages,
                  QStringList({CmnFill("Line %1 heads the rows below it with the column labels in another order, and "
                                       "they were read by them.",
                                       first + 3),
                               CmnFill("The lines from line %1 on, headed 'Sex, Count', name no column of the "
                                       "pedigree, so they were left out.",
                                       first + 105)}));
    }
}

TEST_F(TableLines, APivotTableBelowTheRows_IsLeftOut_ButADogNamedAsItsLabelsIsNot)
{
    // A spreadsheet's count of the dogs by sex and by breed, pasted under 700 rows, in English and in German.
    const struct
    {
        const char* pivot;
        const char* headed;
    } cases[] = {
        {"Row Labels,Count of ID,Sum of Litters\nF,350,700\nM,350,700\nBorder Collie,500,1000\nKelpie,200,400\n"
         "Working Line,100,200\nShow Line,100,200\nGrand Total,700,1400\n",
         "Row Labels, Count of ID, Sum of Litters"},
        {"Zeilenbeschriftungen,Anzahl von ID\nF,350\nM,350\nGesamtergebnis,700\n",
         "Zeilenbeschriftungen, Anzahl von ID"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.headed);
        QByteArray table = "ID,Name,Sire,Dam,Sex\n";
        for (int i = 1; i <= 700; ++i)
            table += CmnFill("%1,Dog %1,%2,%3,%4\n", i, i > 10 ? "1" : "", i > 10 ? "2" : "", SexOf(i)).toUtf8();
        // Below a blank line, a dog whose name begins as a pivot's label does is still a dog.
        const QString notes = ImportNotingThePage(table + "\n701,Count of Monte Cristo,1,2,M\n\n" + test.pivot);
        ASSERT_EQ(Pedigree().size(), 701) << qPrintable(opened.messages.join('\n'));
        EXPECT_EQ(Pedigree().last(), "Count of Monte Cristo < Dog 1 x Dog 2");
        const QString told =
            CmnFill("The lines from line 705 on, headed '%1', name no column of the pedigree, so they were left out.",
                    test.headed);
        EXPECT_EQ(opened.messages, QStringList(told));
        // The Columns page says so before Finish.
        EXPECT_TRUE(notes.split('\n').contains(told)) << qPrintable(notes);
    }
}

TEST_F(TableLines, ALittersMergedCells_AreFilledFromItsFirstRowWhereALitterColumnOrTheIdsShowIt_AndToldWhereNone)
{
    // 300 founders, then litters of four pups whose sire, dam and birth stand only in the first pup's row, as a
    // spreadsheet's merged cells are written out; beyond the sample. The pups' names, which are their IDs, number the
    // pups of each litter, or run on through the litters.
    enum EShows { LitterColumn, Ids, Neither };
    for (const EShows shows : {LitterColumn, Ids, Neither}) {
        SCOPED_TRACE(int(shows));
        QByteArray table = shows == LitterColumn ? "Name,Sex,Born,Sire,Dam,Litter\n" : "Name,Sex,Born,Sire,Dam,Notes\n";
        for (int i = 1; i <= 300; ++i)
            table += CmnFill("Dog %1 of Glenmoor,%2,2015-03-%3,,,\n", i, SexOf(i), 10 + i % 18).toUtf8();
        for (int litter = 1; litter <= 25; ++litter) {
            for (int pup = 1; pup <= 4; ++pup) {
                const QString parents = pup == 1 ? CmnFill("2020-05-%1,Dog %2 of Glenmoor,Dog %3 of Glenmoor",
                                                           10 + litter % 18, 2 * litter + 1, 2 * litter + 2)
                                                 : QString(",,");
                const QString name =
                    shows == Neither ? CmnFill("Pup %1", 4 * litter + pup - 4) : CmnFill("Pup %1-%2", litter, pup);
                table += CmnFill("%1,%2,%3,%4\n", name, SexOf(pup), parents,
                                 shows == LitterColumn ? CmnFill("L%1", litter) : QString())
                             .toUtf8();
            }
        }
        Import(table);
        ASSERT_EQ(Pedigree().size(), 400) << qPrintable(opened.messages.join('\n'));
        // The second litter's last pup, on line 309.
        const int pup = 308;
        ASSERT_EQ(Reg().FindRecord(pup)->name, shows == Neither ? "Pup 8" : "Pup 2-4");
        if (shows != Neither) {
            EXPECT_EQ(Pedigree()[pup - 1], "Pup 2-4 < Dog 5 of Glenmoor x Dog 6 of Glenmoor");
            EXPECT_EQ(Reg().FindRecord(pup)->Value(kBioBirthField, ECmnDataType::String).toString(),
                      Reg().FindRecord(pup - 3)->Value(kBioBirthField, ECmnDataType::String).toString());
        }
        if (shows == LitterColumn) {
            EXPECT_EQ(opened.messages,
                      QStringList("75 rows leave the sire, the dam and the date of birth empty below the first rows of "
                                  "their litters in 'Litter', as merged cells of a litter do, and were given those of "
                                  "their litter's first row (first on line 303)."));
        } else if (shows == Ids) {
            EXPECT_EQ(opened.messages,
                      QStringList("75 rows leave the sire, the dam and the date of birth empty below the first rows of "
                                  "their litters, as merged cells of a litter do, and number on from those rows' IDs, "
                                  "as 'Pup 1-2' from 'Pup 1-1', so they were given those of their litter's first row "
                                  "(first on line 303)."));
        } else {
            EXPECT_EQ(Pedigree()[pup - 1], "Pup 8");
            // The last litter's pups may be founders listed at the end.
            EXPECT_EQ(opened.messages,
                      QStringList("72 rows between rows that give the sire, the dam and the date of birth leave them "
                                  "empty, as merged cells of a litter do, but no column shows their litters, so they "
                                  "were left without them (first on line 303)."));
        }
    }
}

TEST_F(TableLines, SectionLinesOfAWordWhereEveryRowHoldsASexOrABirth_AreSkipped_ButANamedParentIsNot)
{
    // Dogs named by one word of letters, as the sections' words are, under "Males", "Females" and, past the sample,
    // "Litters of 2020"; "Bramble" alone is the dam of the last pup.
    const auto name = [](int i) {
        QString word = "Dog";
        for (; i > 0; i /= 26)
            word += QChar(u'a' + i % 26);
        return word;
    };
    QByteArray table = "Name,Sex,Born,Sire,Dam\nMales,,,,\n";
    for (int i = 1; i <= 400; ++i) {
        if (i == 201)
            table += "Females,,,,\n";
        table += CmnFill("%1,%2,2019-01-%3,,\n", name(i), i <= 200 ? "M" : "F", 10 + i % 18).toUtf8();
    }
    table += "Litters of 2020,,,,\nBramble,,,,\n";
    for (int i = 401; i <= 420; ++i)
        table += CmnFill("%1,M,2020-05-%2,%3,%4\n", name(i), 10 + i % 18, name(i % 200 + 1),
                         i == 420 ? "Bramble" : name(i % 200 + 201))
                     .toUtf8();
    Import(table);
    ASSERT_EQ(Pedigree().size(), 421) << qPrintable(opened.messages.join('\n'));
    EXPECT_EQ(Pedigree().last(), CmnFill("%1 < %2 x Bramble", name(420), name(21)));
    EXPECT_EQ(opened.messages, QStringList("3 lines such as 'Males' on line 2 hold no animal and were skipped."));
}

TEST_F(TableLines, LabelsGroupedUnderTheAnimalAndItsParents_AreReadAsOneHeader)
{
    // As a spreadsheet writes merged cells above the labels that repeat under them.
    QByteArray table = "Dog,,,,Sire,,Dam,,\nID,Name,Sex,Born,ID,Name,ID,Name,Notes\n";
    for (int i = 1; i <= 500; ++i) {
        // One sire, after the sample, has no row: the messages name the parents' columns with their groups.
        const int sire = i == 450 ? 999 : 1 + 2 * (i % 5), dam = 2 + 2 * (i % 5);
        const QString parents = i > 10 ? CmnFill("%1,Dog %1,%2,Dog %2", sire, dam) : ",,,";
        table += CmnFill("%1,Dog %1,%2,2015-03-%3,%4,quiet\n", i, SexOf(i), 10 + i % 18, parents).toUtf8();
    }
    ASSERT_GT(table.size(), 10000);
    QString formatNote;
    Import(table, [&formatNote](QWizard& wizard) {
        formatNote = FormatNote(wizard, "groups");
        QCoreApplication::processEvents();
        Snapshot(wizard, "import-format-grouped-labels");
        wizard.next();
        QCoreApplication::processEvents();
        Snapshot(wizard, "import-columns-grouped-labels");
        Finish(wizard);
    });
    EXPECT_EQ(formatNote, "Line 1 groups the column labels below it under 'Dog', 'Sire' and 'Dam', and each label is "
                          "read with its group.");
    ASSERT_EQ(Pedigree().size(), 501) << qPrintable(opened.messages.join('\n'));
    EXPECT_EQ(Pedigree()[499], "Dog 500 < Dog 1 x Dog 2");
    EXPECT_EQ(Pedigree()[0], "Dog 1");
    EXPECT_EQ(Reg().FindRecord(500)->sex, EBioSex::Female);
    EXPECT_EQ(Reg().FindRecord(500)->DateOfBirth(), DateValue(24, 3, 2015).value<CCmnDate>());
    EXPECT_EQ(Text(500, "Notes"), "quiet");
    // The group line was read with the labels, as the Column Formatting page said, and not skipped.
    EXPECT_EQ(opened.messages,
              QStringList({"Line 1 groups the column labels below it under 'Dog', 'Sire' and 'Dam', and each label was "
                           "read with its group.",
                           "1 of the 11 parents in 'Sire ID' and 'Dam ID' is in no row of 'ID', so a dog without a "
                           "row of its own was made for it (line 452).",
                           "1 dog has an ID that is not the number that it receives, so its ID is not kept (line "
                           "452). To keep it, import again with \"Create ID field\" ticked."}));
}

TEST_F(TableLines, GroupsAboveLabelsThatDoNotRepeatUnderThem_AreAsked_AndImportAnywayTakesTheLabels)
{
    // The parents' columns are known by their cells alone.
    QByteArray table = "Dog,,,,Sire,Dam,\nID,Name,Sex,Owner,Stud,Line,Notes\n";
    for (int i = 1; i <= 500; ++i) {
        const QString parents = i > 10 ? CmnFill("%1,%2", 1 + 2 * (i % 5), 2 + 2 * (i % 5)) : ",";
        table += CmnFill("%1,Dog %1,%2,Smith,%3,quiet\n", i, SexOf(i), parents).toUtf8();
    }
    ASSERT_GT(table.size(), 10000);
    QString question;
    WriteFile(path, table);
    driver.Expect<QWizard>(Finish).Expect<QMessageBox>([&question](QMessageBox& box) {
        question = box.text();
        QCoreApplication::processEvents();
        Snapshot(box, "import-question-groups-not-read");
        ClickButton(box, "Import Anyway");
    });
    Open(nullptr);
    EXPECT_TRUE(question.contains("Line 1 groups the column labels below it under 'Dog', 'Sire' and 'Dam', but no "
                                  "label repeats under the groups, so they were not read with them."))
        << qPrintable(question);
    ASSERT_EQ(Pedigree().size(), 500) << qPrintable(opened.messages.join('\n'));
    EXPECT_EQ(Pedigree()[0], "Dog 1");
    EXPECT_EQ(Pedigree()[499], "Dog 500 < Dog 1 x Dog 2");
    EXPECT_EQ(Text(500, "Owner"), "Smith");
}

TEST_F(TableLines, GroupsAboveTheLabelsOfADatabaseDump_AreATitle_AsTheFormatPageSays_AndTheMessagesSayTheSame)
{
    // A dump's cells are read with their escapes, and its labels are not read with groups: the line above them is a
    // title, on the page and after the import alike.
    QByteArray table = "Dog\t\t\tSire\t\tDam\t\nID\tName\tSex\tID\tName\tID\tName\n";
    for (int i = 1; i <= 500; ++i) {
        const int sire = 1 + 2 * (i % 5), dam = 2 + 2 * (i % 5);
        const QString parents = i > 10 ? CmnFill("%1\tDog %1\t%2\tDog %2", sire, dam) : "\\N\t\\N\t\\N\t\\N";
        table += CmnFill("%1\tDog %1\t%2\t%3\n", i, SexOf(i), parents).toUtf8();
    }
    ASSERT_GT(table.size(), 10000);
    QString formatNote;
    Import(table, [&formatNote](QWizard& wizard) {
        formatNote = FormatNote(wizard, "Line 1");
        Finish(wizard);
    });
    EXPECT_TRUE(formatNote.startsWith("Line 1 holds a title above the column labels, and no animal."))
        << qPrintable(formatNote);
    ASSERT_EQ(Pedigree().size(), 500) << qPrintable(opened.messages.join('\n'));
    EXPECT_EQ(Pedigree()[499], "Dog 500 < Dog 1 x Dog 2");
    EXPECT_EQ(opened.messages.filter("Line 1"),
              QStringList("Line 1 stands above the header line and holds no animal, so it was skipped."));
}

TEST_F(TableLines, ABlockWhoseLabelsAddAColumn_IsReadByItsOwnLabels_AndTheNewColumnBecomesAField)
{
    // A herd known by its names, then a second sheet pasted below it that adds a colour: as it was, in another order,
    // and without a blank line above it; within the sample and past it.
    const struct
    {
        QString labels;
        std::function<QString(int)> row; ///< Of the second block, with its colour.
        bool blankAbove;
    } blocks[] = {
        {"Name,Sire,Dam,Sex,Born,Colour",
         [](int i) { return CmnFill("Dog %1,Dog 1,Dog 2,%2,2016-04-%3,black", i, SexOf(i), 10 + i % 18); }, true},
        {"Sex,Born,Name,Colour,Dam,Sire",
         [](int i) { return CmnFill("%1,2016-04-%2,Dog %3,black,Dog 2,Dog 1", SexOf(i), 10 + i % 18, i); }, true},
        {"Colour,Name,Sire,Dam", [](int i) { return CmnFill("black,Dog %1,Dog 1,Dog 2", i); }, false},
    };
    for (const auto& block : blocks) {
        for (const int first : {500, 50}) {
            SCOPED_TRACE(block.labels + CmnFill(" after %1 rows", first));
            QByteArray table = "Name,Sire,Dam,Sex,Born\n";
            for (int i = 1; i <= first; ++i) {
                const QString parents = i > 10 ? "Dog 1,Dog 2" : ",";
                table += CmnFill("Dog %1,%2,%3,2015-03-%4\n", i, parents, SexOf(i), 10 + i % 18).toUtf8();
            }
            EXPECT_EQ(table.size() > 10000, first == 500);
            table += ((block.blankAbove ? "\n" : "") + block.labels + '\n').toUtf8();
            for (int i = first + 1; i <= first + 100; ++i)
                table += (block.row(i) + '\n').toUtf8();
            Import(table, [](QWizard& wizard) {
                GoToLastPage(wizard);
                QCoreApplication::processEvents();
                Snapshot(wizard, "import-columns-block-with-labels-of-its-own");
                Finish(wizard);
            });
            ASSERT_EQ(Pedigree().size(), first + 100) << qPrintable(opened.messages.join('\n'));
            EXPECT_EQ(Pedigree().filter("Name"), QStringList());
            EXPECT_EQ(Pedigree().last(), CmnFill("Dog %1 < Dog 1 x Dog 2", first + 100));
            EXPECT_EQ(Text(first + 100, "Colour"), "black");
            EXPECT_EQ(Text(first, "Colour"), "");
            const int line = first + (block.blankAbove ? 3 : 2);
            EXPECT_EQ(opened.messages,
                      QStringList(CmnFill("Line %1 heads the rows below it with column labels of its own, and they "
                                          "were read by them; 'Colour', which the header line lacks, was read as a "
                                          "column of its own.",
                                          line)));
        }
    }
}

TEST_F(TableLines, GroupsOverFieldsBesideTheAnimalAndItsParents_KeepTheLabelsBelowThemAsTheFieldsNames)
{
    const struct
    {
        QByteArray labels;
        QString fields;    ///< The cells of the fields of each row.
        QStringList names; ///< Of the fields.
    } cases[] = {
        {"Animal,,Sire,,Dam,,Measurements,,\nID,Name,ID,Name,ID,Name,Height,Weight,Girth\n",
         "61,24.5,70",
         {"Height", "Weight", "Girth"}},
        {"Animal,,Sire,,Dam,,Colour\nID,Name,ID,Name,ID,Name,\n", "black", {"Colour"}},
        {"Animal,,Colour,Sire,,Dam,\nID,Name,Colour,ID,Name,ID,Name\n", "", {"Colour"}},
    };
    for (const auto& grouped : cases) {
        SCOPED_TRACE(grouped.labels.constData());
        const bool colourSecond = grouped.labels.startsWith("Animal,,Colour");
        QByteArray table = grouped.labels;
        for (int i = 1; i <= 500; ++i) {
            const int sire = 1 + 2 * (i % 5), dam = 2 + 2 * (i % 5);
            const QString parents = i > 10 ? CmnFill("%1,Dog %1,%2,Dog %2", sire, dam) : ",,,";
            table += (colourSecond ? CmnFill("%1,Dog %1,black,%2\n", i, parents)
                                   : CmnFill("%1,Dog %1,%2,%3\n", i, parents, grouped.fields))
                         .toUtf8();
        }
        ASSERT_GT(table.size(), 10000);
        Import(table);
        ASSERT_EQ(Pedigree().size(), 500) << qPrintable(opened.messages.join('\n'));
        EXPECT_EQ(Pedigree()[0], "Dog 1");
        EXPECT_EQ(Pedigree()[499], "Dog 500 < Dog 1 x Dog 2");
        const QStringList values = colourSecond ? QStringList("black") : grouped.fields.split(',');
        for (qsizetype k = 0; k < grouped.names.size(); ++k) {
            // As its field's type reads it.
            const int id = Reg().FieldLabelToID(grouped.names[k]);
            ASSERT_GT(id, 0) << qPrintable(grouped.names[k]);
            const ECmnDataType kind = Reg().FieldsSettings().FindField(id)->conf.ValueKind();
            EXPECT_EQ(Reg().FindRecord(500)->Value(id, kind).toString(), values[k]) << qPrintable(grouped.names[k]);
        }
        EXPECT_EQ(opened.messages,
                  QStringList({"Line 1 groups the column labels below it under 'Animal', 'Sire' and 'Dam', and each "
                               "label was read with its group.",
                               "No column gives the sexes: 5 dogs were made males, as rows name them only as sires, "
                               "and 5 females, as rows name them only as dams (first on line 3); 490 dogs that no row "
                               "names as a parent stay of unknown sex."}));
    }
}

TEST_F(TableLines, ANoteUnderEveryRow_IsANoteWhereverItStands_AndTold)
{
    // A litter's note under each pup, under every second one, and after the sample; the IDs are numbers, or names.
    for (const bool names : {false, true}) {
        for (const int every : {1, 2}) {
            SCOPED_TRACE(CmnFill("names %1, a note under every %2 rows", names, every));
            QByteArray table = "ID,Sire,Dam,Sex,Born\n";
            int line = 1, firstNote = 0, notes = 0;
            for (int i = 1; i <= 300; ++i) {
                const QString id = names ? CmnFill("Dog %1", i) : QString::number(i);
                const QString parents = i > 10 ? (names ? "Dog 1,Dog 2" : "1,2") : ",";
                table += CmnFill("%1,%2,%3,2015-03-%4\n", id, parents, SexOf(i), 10 + i % 18).toUtf8();
                ++line;
                if (i % every == 0) {
                    table += CmnFill("Litter %1 notes: weaned late,,,,\n", 1 + i / 6).toUtf8();
                    firstNote = firstNote ? firstNote : line + 1;
                    ++line;
                    ++notes;
                }
            }
            ASSERT_GT(table.size(), 10000);
            Import(table);
            ASSERT_EQ(Pedigree().size(), 300) << qPrintable(opened.messages.join('\n'));
            EXPECT_EQ(Pedigree().filter("Litter"), QStringList());
            EXPECT_EQ(Pedigree().last(), names ? "Dog 300 < Dog 1 x Dog 2" : "300 < 1 x 2");
            EXPECT_EQ(opened.messages,
                      QStringList(CmnFill("%1 lines such as 'Litter 1 notes: weaned late' on line %2 hold no animal "
                                          "and were skipped.",
                                          notes, firstNote)));
        }
    }
}

TEST_F(TableLines, TheQuestionBeforeTheImport_AndTheMessagesAfterIt_NameTheSameLines)
{
    // Comment, title, blank and section lines above the rows, and sires written as females from a row on: near the
    // top, or past the sample, with a section line under every hundred rows.
    const struct
    {
        QByteArray above;
        int firstFemaleSire; ///< The row's number.
        int line;            ///< Its line.
    } cases[] = {
        {"# Kennel list\n# printed 2024\n", 21, 26},
        {"Glenmoor Kennel,,,,,\n\n\n", 650, 662},
    };
    for (const auto& layout : cases) {
        SCOPED_TRACE(layout.above.constData());
        QByteArray table = layout.above + "ID,Name,Sire,Dam,Sex,Born\nFoundation stock:,,,,,\n";
        for (int i = 1; i <= 20; ++i)
            table += CmnFill("%1,Dog %1,,,%2,2012-01-%3\n", i, i <= 10 ? "M" : "F", 10 + i).toUtf8();
        table += "Litters:,,,,,\n";
        for (int i = 21; i <= 800; ++i) {
            const int sire = i >= layout.firstFemaleSire ? 11 + i % 5 : 1 + i % 5;
            table += CmnFill("%1,Dog %1,%2,%3,%4,2015-03-%5\n", i, sire, 16 + i % 5, SexOf(i), 10 + i % 18).toUtf8();
            if (i % 100 == 0)
                table += "Next litters:,,,,,\n";
        }
        QString question;
        WriteFile(path, table);
        driver.Expect<QWizard>(Finish).Expect<QMessageBox>([&question](QMessageBox& box) {
            question = box.text();
            ClickButton(box, "Import Anyway");
        });
        Open(nullptr);
        ASSERT_EQ(Pedigree().size(), 800) << qPrintable(opened.messages.join('\n'));
        const QString first = CmnFill("(first on line %1)", layout.line);
        EXPECT_TRUE(question.contains(first)) << qPrintable(question);
        EXPECT_EQ(opened.messages.filter(first).size(), 1) << qPrintable(opened.messages.join('\n'));
    }
}

TEST_F(TableLines, SectionLinesWithACountOrRules_WhereEveryRowHoldsASexOrABirth_AreSkipped)
{
    // A section's word with its count in brackets, between rules, or with the count in a cell of its own, above the
    // males, the females and, past the sample, the does; a dog whose name begins with a section's word is a dog.
    QByteArray table = "ID,Name,Sex,Born,Sire,Dam\nMales (200),,,,,\n";
    for (int i = 1; i <= 400; ++i) {
        if (i == 201)
            table += "--- Females ---,,,,,\n";
        if (i == 381)
            table += "Section: Does, 20 animals,,,,\n";
        const QString name = i == 360 ? "Males Pride" : CmnFill("Dog %1", i);
        const QString parents = i > 300 ? CmnFill("D%1,D%2", i % 100 + 1, i % 100 + 201) : ",";
        table += CmnFill("D%1,%2,%3,2019-01-%4,%5\n", i, name, i <= 200 ? "M" : "F", 10 + i % 18, parents).toUtf8();
    }
    ASSERT_GT(table.indexOf("Section:"), 10000);
    Import(table);
    ASSERT_EQ(Pedigree().size(), 400) << qPrintable(opened.messages.join('\n'));
    EXPECT_EQ(Reg().FindRecord(Reg().RecordIds()[359])->name, "Males Pride");
    EXPECT_EQ(opened.messages, QStringList("3 lines such as 'Males (200)' on line 2 hold no animal and were skipped."));
}

TEST_F(TableLines, TheColumnsPagesNotes_CountTheRowsWithoutAnIdAndThoseOfARepeatedId_AsTheImportDropsThem)
{
    // 600 dogs, AB1001 on line 2 to AB1600 on line 601; past the sample some leave the ID empty and some repeat the ID
    // of the row 240 lines above, which the import tells one line each.
    const struct
    {
        const char* what;
        QList<int> withoutId;
        QList<int> repeating;
        QStringList noted;
    } cases[] = {
        {"neither", {}, {}, {}},
        {"a row without an ID", {562}, {}, {"The dog of line 562 has no ID and is ignored."}},
        {"rows of repeated IDs",
         {},
         {540, 571, 600},
         {"The dogs of 3 lines have duplicate IDs, which rows above them have, and are ignored (first on line 540, "
          "AB1300)."}},
        {"both",
         {562, 580},
         {540},
         {"The dogs of 2 lines have no ID and are ignored (first on line 562).",
          "The dog of line 540 has a duplicate ID (AB1300), which a row above it has, and is ignored."}},
    };
    for (const auto& [what, withoutId, repeating, noted] : cases) {
        SCOPED_TRACE(what);
        const QByteArray table = Herd("ID,Name,Sire,Dam,Sex", 600, [&](int i) {
            const int line = i + 1;
            const QString id = withoutId.contains(line)   ? QString()
                               : repeating.contains(line) ? CmnFill("AB%1", 1000 + line - 240)
                                                          : CmnFill("AB%1", 1000 + line);
            return CmnFill("%1,Dog %2,%3,%4", id, i, i > 10 ? "AB1002,AB1003" : ",", SexOf(i));
        });
        ASSERT_GT(table.indexOf(",Dog 539,"), 10000);
        const QString notes = ImportNotingThePage(table);
        ASSERT_EQ(Pedigree().size(), 600 - withoutId.size() - repeating.size())
            << qPrintable(opened.messages.join('\n'));
        QStringList dropped;
        for (const int line : withoutId)
            dropped << CmnFill("Line %1, dog with no ID, ignored", line);
        for (const int line : repeating)
            dropped << CmnFill("Line %1, dog with duplicate ID (AB%2), ignored", line, 1000 + line - 240);
        const QRegularExpression ofRows("no ID|duplicate ID");
        EXPECT_EQ(opened.messages.filter(ofRows), dropped) << qPrintable(opened.messages.join('\n'));
        EXPECT_EQ(notes.split('\n').filter(ofRows), noted) << qPrintable(notes);
    }
}

TEST_F(TableLines, TheColumnsPagesNotes_TellTheLinesThatHoldNoAnimal_AsTheImportsMessagesDo)
{
    // Sections of the sexes, a note under every pup past the sample, and the totals after the animals.
    const struct
    {
        const char* what;
        QStringList last;
    } cases[] = {{"one total", {"Total,,,,"}}, {"two totals", {"Total,,,,", "Sum,,,,"}}};
    for (const auto& [what, last] : cases) {
        SCOPED_TRACE(what);
        QByteArray table = "ID,Sire,Dam,Sex,Born\nMales,,,,\n";
        for (int i = 1; i <= 700; ++i) {
            if (i == 351)
                table += "Females,,,,\n";
            const QString parents = i > 10 ? "1,2" : ",";
            table += CmnFill("%1,%2,%3,2015-03-%4\n", i, parents, i <= 350 ? "M" : "F", 10 + i % 18).toUtf8();
            if (i > 600)
                table += CmnFill("Litter %1 notes: weaned late,,,,\n", 1 + i / 6).toUtf8();
        }
        table += (last.join('\n') + '\n').toUtf8();
        ASSERT_GT(table.indexOf("Litter"), 10000);
        const QString notes = ImportNotingThePage(table);
        ASSERT_EQ(Pedigree().size(), 700) << qPrintable(opened.messages.join('\n'));
        const QStringList skipped =
            opened.messages.filter(QRegularExpression("like a total|like totals|hold no animal"));
        ASSERT_EQ(skipped.size(), 2) << qPrintable(opened.messages.join('\n'));
        for (const QString& message : skipped)
            EXPECT_TRUE(notes.split('\n').contains(message)) << qPrintable(message + "\n--\n" + notes);
    }
}

TEST_F(TableLines, TheColumnsPagesNotes_TellWhatTheImportMakesOfTheRows_WithTheImportsCounts)
{
    // Each table holds the case past the sample and the first screenful; the page's notes of its kind are the import's
    // messages, word for word.
    const auto litter = [](int i, bool column, bool numbered) {
        if (i <= 500)
            return CmnFill("Dog %1 of Glenmoor,%2,2015-03-%3,,,", i, SexOf(i), 10 + i % 18);
        const int number = (i - 501) / 4 + 1, pup = (i - 501) % 4 + 1;
        const QString parents = pup == 1 ? CmnFill("2020-05-%1,Dog %2 of Glenmoor,Dog %3 of Glenmoor", 10 + number % 18,
                                                   2 * number + 1, 2 * number + 2)
                                         : QString(",,");
        const QString name = numbered ? CmnFill("Pup %1-%2", number, pup) : CmnFill("Pup %1", i - 500);
        return CmnFill("%1,%2,%3,%4", name, SexOf(pup), parents, column ? CmnFill("L%1", number) : QString());
    };
    const auto hashed = [](int i) {
        const QString row =
            CmnFill("K%1,Dog %1,%2,%3,Black and tan", i, i > 10 ? (i == 700 ? "#901,K2" : "K1,K2") : ",", SexOf(i));
        return i == 450 ? "# weighed at eight weeks\n#901,Hashy,K1,K2,M,Red\n" + row : row;
    };
    const auto quoted = [](int i) {
        const QString name = i > 400 ? CmnFill("\" Dog %1 \"", i) : CmnFill("Dog %1", i);
        return CmnFill("%1,%2,%3,%4,Black and tan", i, name, i > 10 ? "1,2" : ",", SexOf(i));
    };
    const auto ticked = [](int i) {
        const QString ticks = i == 470 ? "X,X" : (i % 2 ? "X," : ",X");
        const QString row = CmnFill("%1,Dog %1,%2,%3,Black and tan", i, i > 10 ? "1,2" : ",", ticks);
        // A second row of ID 5, a row without an ID and a spreadsheet's empty row, each ticked under neither.
        return i == 450 ? "5,Dog 5 again,,,,,Red\n,No ID,1,2,,,Red\n,,,,,,\n" + row : row;
    };
    const QString fromFirstRows = "were given those of their litter's first row (first on line 503).";
    const struct
    {
        const char* what;
        QString header;
        std::function<QString(int)> row;
        int firstLine; ///< Of the case.
        QString kind;
        QStringList told;
    } cases[] = {
        {"a litter column",
         "Name,Sex,Born,Sire,Dam,Litter",
         [&](int i) { return litter(i, true, true); },
         503,
         "merged cells",
         {"150 rows leave the sire, the dam and the date of birth empty below the first rows of their litters in "
          "'Litter', as merged cells of a litter do, and " +
          fromFirstRows}},
        {"IDs that number the pups",
         "Name,Sex,Born,Sire,Dam,Notes",
         [&](int i) { return litter(i, false, true); },
         503,
         "merged cells",
         {"150 rows leave the sire, the dam and the date of birth empty below the first rows of their litters, as "
          "merged cells of a litter do, and number on from those rows' IDs, as 'Pup 1-2' from 'Pup 1-1', so they " +
          fromFirstRows}},
        {"nothing that shows the litters",
         "Name,Sex,Born,Sire,Dam,Notes",
         [&](int i) { return litter(i, false, false); },
         503,
         "merged cells",
         {"147 rows between rows that give the sire, the dam and the date of birth leave them empty, as merged cells "
          "of a litter do, but no column shows their litters, so they were left without them (first on line 503)."}},
        {"a comment line named as a parent",
         "ID,Name,Sire,Dam,Sex,Colour",
         hashed,
         451,
         "begins with|in no row",
         {"Line 452 begins with \"#\", but other rows name it as a parent, so it was read as a row.",
          "Line 451 begins with \"#\" and was skipped as a comment."}},
        {"cells stripped inside quotes",
         "ID,Name,Sire,Dam,Sex,Colour",
         quoted,
         402,
         "Strip spaces",
         {"300 lines have cells whose text in quotes begins or ends with spaces or line breaks, and they were "
          "stripped, as \"Strip spaces\" asks (first on line 402)."}},
        {"ticks of rows that give no animal",
         "ID,Name,Sire,Dam,Male,Female,Colour",
         ticked,
         451,
         "ticked under",
         {"1 row is ticked under both 'Male' and 'Female', or under neither, and was given no sex (line 474)."}},
    };
    for (const auto& [what, header, row, firstLine, kind, told] : cases) {
        SCOPED_TRACE(what);
        const QByteArray table = Herd(header, 700, row);
        qsizetype start = 0;
        for (int line = 1; line < firstLine; ++line)
            start = table.indexOf('\n', start) + 1;
        ASSERT_GT(start, 10000);
        const QString notes = ImportNotingThePage(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        const QRegularExpression ofKind(kind);
        EXPECT_EQ(opened.messages.filter(ofKind), told) << qPrintable(opened.messages.join('\n'));
        EXPECT_EQ(notes.split('\n').filter(ofKind), told) << qPrintable(notes);
    }
}

TEST_F(TableLines, TheNotesOfATableBeyondWhatThePageHolds_TellTheRowsTakenAndLinked_OnceReadInTheBackground)
{
    // Too many cells for the page to hold them while it surveys the table: it reads the rows once more under the
    // columns chosen, while it is shown.
    const QByteArray table = KennelBeyondWhatThePageHolds(6'600);
    CBioImportParentLinksReading held;
    int line = 1;
    for (const QByteArray& row : table.split('\n').mid(1))
        held.Add(QString::fromUtf8(row).split(','), ++line);
    ASSERT_FALSE(held.Holds());
    WriteFile(path, table);
    QString whileReading;
    QString notes;
    const QStringList phases = PhasesOfTheImport([&](QWizard& wizard) {
        GoToLastPage(wizard);
        whileReading = ColumnsNotes(wizard);
        Snapshot(wizard, "import-columns-reading-in-the-background");
        notes = ColumnsNotesOnceTheRowsAreRead(wizard);
        QCoreApplication::processEvents();
        Snapshot(wizard, "import-columns-read-in-the-background");
        Finish(wizard);
    });
    EXPECT_TRUE(whileReading.split('\n').contains(kColumnsReadingTheRows)) << qPrintable(whileReading);
    EXPECT_TRUE(phases.contains("Building ID list...")) << qPrintable(phases.join('\n'));
    EXPECT_FALSE(phases.contains(kTakingItself)) << qPrintable(phases.join('\n'));
    ASSERT_EQ(Pedigree().size(), 6'600 - 3) << qPrintable(opened.messages.join('\n'));
    ExpectTheKennelsRowsTold(notes, {3001, 6401});

    // Finish before that reading ends: the import takes and links the rows itself, to the same animals.
    ExpectTheSameImportFinishedWhileReading(Finish);
}

TEST_F(TableLines, TheSexesThatParenthoodGivesATableBeyondWhatThePageHolds_AreNotedOnceReadInTheBackground)
{
    WriteFile(path, KennelBeyondWhatThePageHolds(6'600, false));
    QString whileReading;
    QString notes;
    PhasesOfTheImport([&](QWizard& wizard) {
        GoToLastPage(wizard);
        whileReading = ColumnsNotes(wizard);
        notes = ColumnsNotesOnceTheRowsAreRead(wizard);
        Finish(wizard);
    });
    ASSERT_EQ(Pedigree().size(), 6'600 - 3) << qPrintable(opened.messages.join('\n'));
    const QRegularExpression ofSexes("sexes:");
    const QStringList told = {"'Sex' gives no sexes: 50 dogs were made males, as rows name them only as sires, and 50 "
                              "females, as rows name them only as dams (first on line 2); 6,497 dogs that no row names "
                              "as a parent stay of unknown sex."};
    EXPECT_EQ(opened.messages.filter(ofSexes), told) << qPrintable(opened.messages.join('\n'));
    EXPECT_EQ(notes.split('\n').filter(ofSexes), told) << qPrintable(notes);
    EXPECT_EQ(whileReading.split('\n').filter(ofSexes), QStringList()) << qPrintable(whileReading);
}

TEST_F(TableLines, ColumnsChangedUnderCustomize_BeyondWhatThePageHolds_AreNotedOnceReadInTheBackground)
{
    // A Null ID leaves out a row far after the first screenful: first 500, then 5000 while the rows are read for 500,
    // which stops that reading, so that nothing of it is told of 5000.
    WriteFile(path, KennelBeyondWhatThePageHolds(6'600));
    const QString ownNotes = "What the import will do with your columns under Customize:";
    // The page's own notes for the columns, and that it reads their rows; looked for every millisecond, since the
    // watcher of the phases keeps the events coming.
    const auto readingShown = [&ownNotes](const QWizard& wizard) {
        const QDeadlineTimer deadline(60'000);
        for (; !deadline.hasExpired(); QTest::qWait(1)) {
            const QString shown = ColumnsNotes(wizard);
            if (shown.startsWith(ownNotes) && shown.split('\n').contains(kColumnsReadingTheRows))
                return true;
        }
        return false;
    };
    const auto readingFor = [&readingShown](QWizard& wizard, const QString& nullId) {
        TypeInto(Labelled(wizard, "Null ID:"), nullId);
        return readingShown(wizard);
    };
    QString notes;
    const QStringList phases = PhasesOfTheImport([&](QWizard& wizard) {
        GoToLastPage(wizard);
        ClickButton(wizard, "Customize");
        EXPECT_TRUE(readingFor(wizard, "500"));
        EXPECT_TRUE(readingFor(wizard, "5000"));
        Snapshot(wizard, "import-columns-customized-reading-in-the-background");
        notes = ColumnsNotesOnceTheRowsAreRead(wizard);
        QCoreApplication::processEvents();
        Snapshot(wizard, "import-columns-customized-read-in-the-background");
        Finish(wizard);
    });
    EXPECT_FALSE(phases.contains(kTakingItself)) << "the page's record of the columns applied";
    ASSERT_EQ(Pedigree().size(), 6'600 - 4) << qPrintable(opened.messages.join('\n'));
    EXPECT_TRUE(notes.startsWith(ownNotes)) << qPrintable(notes);
    ExpectTheKennelsRowsTold(notes, {3001, 5001, 6401});

    // Again, with the columns remembered for the file, and Finish while their rows are read.
    ExpectTheSameImportFinishedWhileReading([&readingShown](QWizard& wizard) {
        GoToLastPage(wizard);
        EXPECT_TRUE(readingShown(wizard));
        Finish(wizard);
    });
}
