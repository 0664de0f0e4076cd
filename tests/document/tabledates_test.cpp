#include "document/file/documentfile.h"

#include "breeding/animalreg.h"
#include "foundation/dates/date.h"
#include "foundation/text/fill.h"
#include "support/captions.h"
#include "support/files.h"
#include "support/modaldriver.h"
#include "support/snapshot.h"
#include "support/wizards.h"

#include <QComboBox>
#include <QDate>
#include <QLocale>
#include <QTemporaryDir>
#include <QWizard>

// The test program runs these a second time in a locale that puts the day first.

namespace {

constexpr int kAnimals = 220;
/// The import's wizard sees this much of the file; the rest it reads only on the Columns page.
constexpr qsizetype kSampleBytes = 10000;

/// A date of birth as the table writes it, and as it is meant.
struct SBirth
{
    QString text;
    QDate day;         ///< The first day of a month or year that the text gives without its day.
    int daysGiven = 3; ///< 1 for the year alone, 2 for month and year.
};

/// Writes each date with a Qt date format, and some as the year alone or as month and year.
struct SWriter
{
    QString day;   ///< Such as "dd/MM/yyyy".
    QString month; ///< Such as "MM/yyyy".

    SBirth operator()(QDate date, int animal) const
    {
        if (animal % 25 == 0)
            return {date.toString("yyyy"), QDate(date.year(), 1, 1), 1};
        if (animal % 25 == 1)
            return {date.toString(month), QDate(date.year(), date.month(), 1), 2};
        return {date.toString(day), date};
    }
};

/// Up to the 180th animal each day is 12 at most, and not the month; after it every day is above 12.
QDate BirthDay(int animal)
{
    const bool late = animal > 180;
    return {2000 + animal % 20, 1 + (late ? animal : animal + 5) % 12, late ? 13 + animal % 16 : 1 + animal % 12};
}

/// A studbook of `kAnimals` whose parents are earlier animals, with notes long enough that the late dates lie beyond
/// the sample.
QByteArray Studbook(const std::function<SBirth(int)>& birth)
{
    QByteArray table = "ID,Name,Sire,Dam,Sex,DOB,Notes\n";
    for (int animal = 1; animal <= kAnimals; ++animal) {
        const int sire = animal > 20 ? 2 * (animal / 4) - 1 : 0;
        table += CmnFill("%1,Dog %1,%2,%3,%4,%5,Whelped at the Ashby kennel in Yorkshire\n", animal,
                         sire ? QString::number(sire) : QString(), sire ? QString::number(sire + 1) : QString(),
                         animal % 2 ? "M" : "F", birth(animal).text)
                     .toUtf8();
    }
    return table;
}

/// Day, month and year of the date; 0 for those that it leaves open.
QString Described(const CCmnDate& date)
{
    return CmnFill("%1.%2.%3", CmnDateDay(date), CmnDateMonth(date), CmnDateYear(date));
}

QString Described(const SBirth& birth)
{
    return CmnFill("%1.%2.%3", birth.daysGiven == 3 ? birth.day.day() : 0, birth.daysGiven >= 2 ? birth.day.month() : 0,
                   birth.day.year());
}

/// The page's line on the dates that the date format does not read.
QString DateNote(const QWizard& wizard)
{
    for (const QLabel* label : wizard.currentPage()->findChildren<QLabel*>()) {
        for (const QString& line : label->text().split('\n')) {
            if (label->isVisible() && line.contains("date format"))
                return line;
        }
    }
    return {};
}

class TableDates : public testing::Test
{
protected:
    /// Imports on automatic, noting what the Columns page showed.
    void Import(const QByteArray& table, const QString& snapshot, int animals = kAnimals)
    {
        WriteFile(path, table);
        driver.Expect<QWizard>([&](QWizard& wizard) {
            wizard.next();
            wizard.next();
            dateFormat = Labelled<QComboBox>(wizard, "Date format:").currentData().toString();
            note = DateNote(wizard);
            pageNotes = ColumnsNotes(wizard);
            QCoreApplication::processEvents();
            Snapshot(wizard, snapshot);
            ClickButton(wizard, "Finish");
        });
        opened = OpenDocumentFile(path);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        ASSERT_EQ(opened.document->Reg()->RecordCount(), animals);
    }

    /// The Columns page told before Finish each message that the import gave on the dates after it.
    void ExpectThePageToldTheDates() const
    {
        const QStringList told = pageNotes.split('\n');
        for (const QString& message : opened.messages) {
            const bool ofDates = message.contains(" date") || message.contains(" birth") || message.contains(" year");
            EXPECT_TRUE(!ofDates || told.contains(message)) << qPrintable(message) << "\nnot among\n"
                                                            << qPrintable(pageNotes);
        }
    }

    QString DateOfBirth(int animal) const
    {
        return Described(opened.document->Reg()->FindRecord(animal)->DateOfBirth());
    }

    const QTemporaryDir folder;
    const QString path = folder.filePath("studbook.csv");
    CModalDriver driver;
    SOpenedDocument opened;
    QString dateFormat = "not shown";
    QString note = "not shown";
    QString pageNotes = "not shown";
};

} // namespace

TEST_F(TableDates, DaysAbove12OnlyBeyondTheSample_DecideTheFormat_AndEveryDateArrives)
{
    const std::pair<SWriter, const char*> cases[] = {
        {{"dd/MM/yyyy", "MM/yyyy"}, "[[dd/]mm/]yyyy"}, {{"MM/dd/yyyy", "MM/yyyy"}, "[mm/[dd/]]yyyy"},
        {{"yyyy-MM-dd", "yyyy-MM"}, "yyyy[-mm[-dd]]"}, {{"dd.MM.yyyy", "MM.yyyy"}, "[[dd.]mm.]yyyy"},
        {{"yyyy/M/d", "yyyy/M"}, "yyyy[/mm[/dd]]"},
    };
    for (const auto& [writer, format] : cases) {
        SCOPED_TRACE(writer.day.toStdString());
        const auto birth = [&writer](int animal) { return writer(BirthDay(animal), animal); };
        const QByteArray table = Studbook(birth);
        ASSERT_GT(table.indexOf(birth(181).text.toUtf8()), kSampleBytes);
        Import(table, "import-columns-dates-" + QString(writer.day).remove('/'));
        EXPECT_EQ(dateFormat, format);
        EXPECT_EQ(note, "");
        EXPECT_EQ(opened.messages, QStringList());
        for (int animal = 1; animal <= kAnimals; ++animal)
            ASSERT_EQ(DateOfBirth(animal), Described(birth(animal))) << animal;
    }
}

TEST_F(TableDates, DatesThatNoOneFormatReads_AreCountedOnThePageAndInTheMessages)
{
    // The last ten, written month first by another hand, have a day above 12 in the place of the month.
    const auto birth = [](int animal) {
        const QDate day = animal > 210 ? QDate(2010, 1 + animal % 12, 13 + animal % 16) : BirthDay(animal);
        return SBirth{day.toString(animal > 210 ? "MM/dd/yyyy" : "dd/MM/yyyy"), day};
    };
    Import(Studbook(birth), "import-columns-dates-mixed");
    EXPECT_EQ(dateFormat, "[[dd/]mm/]yyyy");
    EXPECT_EQ(note, CmnFill("No offered date format reads every date in the file: 10 of them, the first '%1', cannot "
                            "be read as dd/mm/yyyy and will be left out.",
                            birth(211).text));
    EXPECT_EQ(opened.messages,
              QStringList("Column 6 (Date of Birth), 10 values could not be converted, ignored (first on line 212)"));
    for (int animal = 1; animal <= kAnimals; ++animal)
        ASSERT_EQ(DateOfBirth(animal), animal > 210 ? "0.0.0" : Described(birth(animal))) << animal;
}

TEST_F(TableDates, DatesLeftOut_TheColumnsPageCountsAsTheImportLeavesThemOut_WordsAndImpossibleDatesAlike)
{
    // Beyond the sample, a day that no month has, a thirteenth month and words where the dates stand.
    const QMap<int, QString> slips = {{201, "31/02/2015"}, {205, "brak"}, {209, "?"}, {213, "15/13/2015"}};
    const auto birth = [&slips](int animal) {
        return slips.contains(animal) ? SBirth{slips[animal], {}}
                                      : SBirth{BirthDay(animal).toString("dd/MM/yyyy"), BirthDay(animal)};
    };
    Import(Studbook(birth), "import-columns-dates-left-out");
    const QString told = "Column 6 (Date of Birth), 4 values could not be converted, ignored (first on line 202)";
    EXPECT_EQ(opened.messages, QStringList(told));
    EXPECT_TRUE(pageNotes.split('\n').contains(told)) << qPrintable(pageNotes);
    for (const int animal : slips.keys())
        EXPECT_EQ(DateOfBirth(animal), "0.0.0") << animal;
}

TEST_F(TableDates, DatesOfAJapaneseEra_AreReadWithinTheEra_AndThoseOutsideItAreToldAndLeftOut)
{
    // The first rows, which the sample holds, in the ISO form; then, beyond it, the eras' own dates.
    const auto birth = [](int animal) -> SBirth {
        switch (animal) {
        case 201: return {QString::fromUtf16(u"明治45年7月29日"), QDate(1912, 7, 29)};
        case 202: return {QString::fromUtf16(u"令和元年4月30日"), {}};
        case 203: return {QString::fromUtf16(u"昭和64年1月8日"), {}};
        case 204: return {QString::fromUtf16(u"平成元年1月8日"), QDate(1989, 1, 8)};
        default: return {BirthDay(animal).toString(Qt::ISODate), BirthDay(animal)};
        }
    };
    Import(Studbook(birth), "import-columns-dates-eras");
    EXPECT_EQ(
        opened.messages,
        QStringList({"Column 6 (Date of Birth), 2 values could not be converted, ignored (first on line 203)",
                     QString::fromUtf16(u"Column 6 (Date of Birth), 2 dates fall outside the Japanese eras that "
                                        u"they count in, and were left out, such as '令和元年4月30日' (first on "
                                        u"line 203), as 令和 began on 2019-05-01"),
                     QString::fromUtf16(u"Column 6 (Date of Birth), 2 dates are written otherwise than "
                                        u"yyyy-mm-dd, and were read as they are written, such as '明治45年7月29日' "
                                        u"(first on line 202)")}))
        << qPrintable(opened.messages.join('\n'));
    ExpectThePageToldTheDates();
    for (int animal = 1; animal <= kAnimals; ++animal)
        ASSERT_EQ(DateOfBirth(animal), birth(animal).day.isValid() ? Described(birth(animal)) : "0.0.0") << animal;
}

TEST_F(TableDates, BirthYearsUnderTheirOwnHeading_AreBirths_WhileAYearOfSomethingElseIsAField)
{
    // A racing list or a statistics export of 400 animals, whose late parents stand past the sample, and the year of
    // weaning beside the year of birth, which no birth word names.
    constexpr int kYearAnimals = 400;
    const char* const headings[] = {"birth_year",    "YOB",         "Birth Year", "birthyear",
                                    "Year of Birth", "Geburtsjahr", "Fæðingarár", "Rok urodzenia"};
    for (const char* heading : headings) {
        SCOPED_TRACE(heading);
        QByteArray table = CmnFill("animal,sire,dam,%1,weaning_year,bw,notes\n", QString::fromUtf8(heading)).toUtf8();
        for (int animal = 1; animal <= kYearAnimals; ++animal) {
            const int sire = animal > 340 ? 2 * (animal % 100) + 1 : 0;
            table += CmnFill("%1,%2,%3,%4,%5,3%6,Raised on the Ashby farm\n", animal,
                             sire ? QString::number(sire) : QString(), sire ? QString::number(sire + 1) : QString(),
                             1990 + animal % 20, 1991 + animal % 20, animal % 10)
                         .toUtf8();
        }
        ASSERT_GT(table.indexOf("\n341,"), kSampleBytes);
        Import(table, "import-columns-birth-years", kYearAnimals);
        EXPECT_EQ(opened.messages, QStringList("No column gives the sexes: 60 dogs were made males, as rows name them "
                                               "only as sires, and 60 females, as rows name them only as dams (first "
                                               "on line 2); 280 dogs that no row names as a parent stay of unknown "
                                               "sex."));
        for (int animal = 1; animal <= kYearAnimals; ++animal)
            ASSERT_EQ(DateOfBirth(animal), CmnFill("0.0.%1", 1990 + animal % 20)) << animal;
        const CBioReg& reg = *opened.document->Reg();
        const auto hasField = [&reg](const QString& label) { return reg.FieldLabelToID(label) != 0; };
        EXPECT_TRUE(hasField("weaning_year")) << "a user field keeps the year that no birth word names";
        EXPECT_FALSE(hasField(QString::fromUtf8(heading)));
    }
}

TEST_F(TableDates, DatesInFormsOfTheirOwn_AreReadAndTold_AsIsABirthAfterToday)
{
    // Each studbook writes its dates day first; the animals after the sample, or some of them, write theirs otherwise.
    const QDate spreadsheetsDayZero(1899, 12, 30);
    const int nextYear = QDate::currentDate().year() + 1;
    struct SCase
    {
        const char* what;
        std::function<SBirth(int)> birth;
        QString message; ///< %1 the first animal's date as written, %2 as taken.
        int firstAnimal;
        const char* format = "[[dd/]mm/]yyyy";
    };
    // Days above the 12th from the first rows on show the day first.
    const auto birthDay = [](int animal) { return QDate(2000 + animal % 20, 1 + animal % 12, 1 + animal % 28); };
    const auto dayFirst = [&](int animal) { return SBirth{birthDay(animal).toString("dd/MM/yyyy"), birthDay(animal)}; };
    const SCase cases[] = {
        {"serial numbers",
         [&](int animal) {
             const QDate day = birthDay(animal);
             return animal > 180 ? SBirth{QString::number(spreadsheetsDayZero.daysTo(day)), day} : dayFirst(animal);
         },
         "Column 6 (Date of Birth), 40 dates are written as a spreadsheet's serial numbers of days since 30 December "
         "1899, and were read so, such as '%1' (first on line 182)",
         181},
        {"approximate years",
         [&](int animal) {
             const QDate day = birthDay(animal);
             return animal % 30 == 7 ? SBirth{"c. " + QString::number(day.year()), QDate(day.year(), 1, 1), 1}
                                     : dayFirst(animal);
         },
         "Column 6 (Date of Birth), 8 dates are marked as approximate, and were read as the dates they name, such as "
         "'%1' (first on line 8)",
         7},
        {"Buddhist era",
         [&](int animal) {
             const QDate day = birthDay(animal);
             return SBirth{day.toString("dd/MM/") + QString::number(day.year() + 543), day};
         },
         "Column 6 (Date of Birth), 220 dates count their years in the Buddhist era, 543 years ahead of the common "
         "era, and were taken back, such as '%1' as %2 (first on line 2)",
         1},
        {"births after today",
         [&](int animal) {
             const QDate day = animal % 100 == 50 ? QDate(nextYear, 2, 3) : birthDay(animal);
             return SBirth{day.toString("dd/MM/yyyy"), day};
         },
         CmnFill("Column 6 (Date of Birth), 2 births are after today, the day of the import, such as '03/02/%1' "
                 "(first on line 51). They were kept as the file writes them.",
                 nextYear),
         50},
        {"dots in a column of the month first",
         [&](int animal) {
             const QDate day = birthDay(animal);
             return SBirth{day.toString(animal > 180 ? "dd.MM.yyyy" : "MM/dd/yyyy"), day};
         },
         "Column 6 (Date of Birth), 40 dates written with dots were read day first, as dots are written, rather than "
         "in the order of mm/dd/yyyy, such as '%1' (first on line 182)",
         181, "[mm/[dd/]]yyyy"},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.what);
        Import(Studbook(test.birth), "import-columns-dates-own-forms");
        EXPECT_EQ(dateFormat, test.format);
        const SBirth first = test.birth(test.firstAnimal);
        EXPECT_EQ(opened.messages, QStringList(CmnFill(test.message, first.text, first.day.toString("dd/MM/yyyy"))));
        ExpectThePageToldTheDates();
        for (int animal = 1; animal <= kAnimals; ++animal)
            ASSERT_EQ(DateOfBirth(animal), Described(test.birth(animal))) << animal;
    }
}

TEST_F(TableDates, TheLeapDayOfAYearOfTheBuddhistEra_IsTakenBackWithTheColumn_AndElsewhereIsNotConverted)
{
    // 2563, 2567 and 2543 count 2020, 2024 and 2000, all leap years; the common era's count makes none of them one.
    // The first animal is born on one, and some of the others past the sample.
    const QDate leapDays[] = {QDate(2020, 2, 29), QDate(2024, 2, 29), QDate(2000, 2, 29)};
    const auto leapDay = [&](int animal) { return animal % 50 == 1 ? leapDays[animal / 50 % 3] : QDate(); };
    // One row writes a leap day of the common era's count of a year that was none, which no era makes a date.
    const auto buddhist = [&](int animal) {
        if (animal == 120)
            return SBirth{"29/02/2019", {}};
        const QDate day = leapDay(animal).isValid() ? leapDay(animal) : BirthDay(animal);
        return SBirth{day.toString("dd/MM/") + QString::number(day.year() + 543), day};
    };
    Import(Studbook(buddhist), "import-columns-dates-buddhist-leap-days");
    EXPECT_EQ(dateFormat, "[[dd/]mm/]yyyy");
    EXPECT_EQ(note, "No offered date format reads every date in the file: 1 of them, '29/02/2019', cannot be read as "
                    "dd/mm/yyyy and will be left out.");
    EXPECT_EQ(opened.messages,
              QStringList({"Column 6 (Date of Birth), 1 value could not be converted, ignored (line 121)",
                           "Column 6 (Date of Birth), 219 dates count their years in the Buddhist era, 543 years ahead "
                           "of the common era, and were taken back, such as '29/02/2563' as 29/02/2020 (first on "
                           "line 2)"}));
    ExpectThePageToldTheDates();
    for (int animal = 1; animal <= kAnimals; ++animal)
        ASSERT_EQ(DateOfBirth(animal), animal == 120 ? "0.0.0" : Described(buddhist(animal))) << animal;

    // Among dates of the common era the same cell names no day.
    const auto common = [&](int animal) {
        return leapDay(animal).isValid() ? SBirth{"29/02/2563", {}}
                                         : SBirth{BirthDay(animal).toString("dd/MM/yyyy"), BirthDay(animal)};
    };
    Import(Studbook(common), "import-columns-dates-buddhist-leap-days");
    EXPECT_EQ(opened.messages,
              QStringList("Column 6 (Date of Birth), 5 values could not be converted, ignored (first on line 2)"));
    for (int animal = 1; animal <= kAnimals; ++animal)
        ASSERT_EQ(DateOfBirth(animal), leapDay(animal).isValid() ? "0.0.0" : Described(common(animal))) << animal;
}

TEST_F(TableDates, DayMonthAndYearInColumnsOfTheirOwn_MakeOneBirth)
{
    // Some rows leave the day out, some write the month by its name; the last rows stand beyond the sample.
    const QStringList monthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto birth = [](int animal) { return QDate(1990 + animal % 30, 1 + animal % 12, 1 + animal % 28); };
    // A date format's letters name the parts where their cells are days, months and years.
    for (const char* headings : {"Day,Month,Year", "Birth Day,Birth Month,Birth Year", "Jour,Mois,Année", "DD,MM,YYYY",
                                 "dd,mm,yyyy", "TT,MM,JJJJ", "Tag,Monat,Jahr", "JJ,MM,AAAA", "DD,MM,AAAA"}) {
        SCOPED_TRACE(headings);
        QByteArray table = CmnFill("ID,Name,Sire,Dam,Sex,%1,Notes\n", QString::fromUtf8(headings)).toUtf8();
        for (int animal = 1; animal <= kAnimals; ++animal) {
            const int sire = animal > 20 ? 2 * (animal / 4) - 1 : 0;
            const QDate day = birth(animal);
            table += CmnFill("%1,Dog %1,%2,%3,%4,%5,%6,%7,Whelped at the Ashby kennel in Yorkshire\n", animal,
                             sire ? QString::number(sire) : QString(), sire ? QString::number(sire + 1) : QString(),
                             animal % 2 ? "M" : "F", animal % 10 == 3 ? QString() : QString::number(day.day()),
                             animal % 7 == 0 ? monthNames[day.month() - 1] : QString::number(day.month()), day.year())
                         .toUtf8();
        }
        Import(table, "import-columns-birth-in-three-columns");
        const QStringList parts = QString::fromUtf8(headings).split(',');
        EXPECT_TRUE(pageNotes.contains(CmnFill("The columns '%1' and '%2' give the days and the months of the births "
                                               "whose years '%3' gives, and are read with it.",
                                               parts[0], parts[1], parts[2])))
            << qPrintable(pageNotes);
        EXPECT_EQ(opened.messages,
                  QStringList("Column 8 (Date of Birth), 220 years were read with the days and the months that their "
                              "rows write in the columns of days and months, such as '1991' (first on line 2)"));
        ExpectThePageToldTheDates();
        for (int animal = 1; animal <= kAnimals; ++animal) {
            const QDate day = birth(animal);
            ASSERT_EQ(DateOfBirth(animal),
                      CmnFill("%1.%2.%3", animal % 10 == 3 ? 0 : day.day(), day.month(), day.year()))
                << animal;
        }
        const CBioReg& reg = *opened.document->Reg();
        for (const QString& heading : QString::fromUtf8(headings).split(','))
            EXPECT_EQ(reg.FieldLabelToID(heading), 0) << qPrintable(heading);
        EXPECT_NE(reg.FieldLabelToID("Notes"), 0);
    }
    // A day or a month of something else stays a field of its own.
    WriteFile(path,
              "ID,Sire,Dam,Year,Day Old Weight,Month of Weaning\n1,,,2001,40,3\n2,,,2002,38,4\n3,1,2,2005,41,5\n");
    driver.Expect<QWizard>(Finish);
    opened = OpenDocumentFile(path);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(DateOfBirth(3), "0.0.2005");
    EXPECT_NE(opened.document->Reg()->FieldLabelToID("Day Old Weight"), 0);
    EXPECT_NE(opened.document->Reg()->FieldLabelToID("Month of Weaning"), 0);
}

TEST_F(TableDates, ADateFormatsLettersWhoseCellsAreNoDaysOrMonths_StayFields_AndAreTold)
{
    // In German MM may be the dam's dam: a column of IDs under it, beside the years, stays a field.
    QByteArray table = "Nr,Name,V,M,MV,MM,JJJJ,Notes\n";
    for (int animal = 1; animal <= kAnimals; ++animal) {
        const int sire = animal > 40 ? 2 * (animal / 4) - 1 : 0;
        const auto id = [sire](int offset) { return sire ? QString::number(sire + offset) : QString(); };
        table += CmnFill("%1,Hund %1,%2,%3,%4,%5,%6,Aus dem Zwinger vom Waldhaus im Schwarzwald\n", animal, id(0),
                         id(1), id(-10), id(-9), 1990 + animal % 30)
                     .toUtf8();
    }
    Import(table, "import-columns-date-letters-of-ids");
    const CBioReg& reg = *opened.document->Reg();
    for (const char* heading : {"MV", "MM", "JJJJ"})
        EXPECT_NE(reg.FieldLabelToID(heading), 0) << heading;
    const QString told = "'MM' and 'JJJJ' stay fields: their headings may name the months and the years of births, but "
                         "their cells do not read as such side by side, so they give no births.";
    EXPECT_TRUE(pageNotes.contains(told)) << qPrintable(pageNotes);
    EXPECT_TRUE(opened.messages.contains(told)) << qPrintable(opened.messages.join('\n'));
    // Days, months and years that do not stand side by side are no date either.
    WriteFile(path, "ID,Sire,Dam,DD,Notes,MM,YYYY\n1,,,3,a,4,2001\n2,,,5,b,6,2002\n3,1,2,7,c,8,2005\n");
    driver.Expect<QWizard>(Finish);
    opened = OpenDocumentFile(path);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(DateOfBirth(3), "0.0.0");
    EXPECT_NE(opened.document->Reg()->FieldLabelToID("DD"), 0);
    EXPECT_TRUE(opened.messages.contains("'DD', 'MM' and 'YYYY' stay fields: their headings may name the days, the "
                                         "months and the years of births, but their cells do not read as such side by "
                                         "side, so they give no births."))
        << qPrintable(opened.messages.join('\n'));
}

TEST_F(TableDates, DatesThatNoDayAfterThe12thOrders_AreReadInTheFormatShown_AndTold)
{
    // No day is above 12, and none is its month: each date reads as another day the other way round. Where the
    // animals after the sample write theirs otherwise, with days above 12 that show nothing of the order of the
    // others, those are read as they are written.
    const auto unordered = [](int animal) { return QDate(2000 + animal % 20, 1 + (animal + 5) % 12, 1 + animal % 12); };
    const auto late = [](int animal) { return QDate(2000 + animal % 20, 1 + animal % 12, 13 + animal % 16); };
    const QDate spreadsheetsDayZero(1899, 12, 30);
    struct SCase
    {
        const char* written;
        const char* lateWritten; ///< Of the animals after the 180th; "serial" for a spreadsheet's serial numbers.
        bool told;
    };
    const SCase cases[] = {
        {"dd/MM/yyyy", nullptr, true},  {"MM/dd/yyyy", nullptr, true},      {"yyyy-MM-dd", nullptr, false},
        {"dd/MM/yyyy", "serial", true}, {"MM/dd/yyyy", "yyyy-MM-dd", true}, {"dd.MM.yyyy", nullptr, false},
        {"MM.dd.yyyy", nullptr, false},
    };
    for (const auto& [written, lateWritten, told] : cases) {
        SCOPED_TRACE(CmnFill("%1, then %2", written, lateWritten ? lateWritten : "the same").toStdString());
        const auto birth = [&](int animal) {
            if (!lateWritten || animal <= 180)
                return SBirth{unordered(animal).toString(written), unordered(animal)};
            const QDate day = late(animal);
            return SBirth{lateWritten == QString("serial") ? QString::number(spreadsheetsDayZero.daysTo(day))
                                                           : day.toString(lateWritten),
                          day};
        };
        const QByteArray table = Studbook(birth);
        if (lateWritten) {
            ASSERT_GT(table.indexOf(birth(181).text.toUtf8()), kSampleBytes);
        }
        Import(table, "import-columns-dates-unordered-" + QString(written).remove(u'/').remove(u'-'));
        // Dots are written day first: so they are read, and their order is no question.
        const bool dayFirst = dateFormat.startsWith("[[d") || QString(written).contains(u'.');
        const auto read = [&](int animal) {
            const QDate day = unordered(animal);
            return animal > 180 && lateWritten                     ? late(animal)
                   : dayFirst == QString(written).startsWith("dd") ? day
                                                                   : QDate(day.year(), day.day(), day.month());
        };
        for (int animal = 1; animal <= kAnimals; ++animal)
            ASSERT_EQ(DateOfBirth(animal), Described(SBirth{{}, read(animal)})) << animal;
        if (!told) {
            EXPECT_EQ(note, "");
            EXPECT_EQ(opened.messages, QStringList());
            continue;
        }
        const int swappable = lateWritten ? 180 : kAnimals;
        const QString format = dayFirst ? "dd/mm/yyyy" : "mm/dd/yyyy";
        const QString firstRead = QLocale::c().toString(read(1), "d MMMM yyyy");
        EXPECT_EQ(note, CmnFill("No date has a day after the 12th to show whether the day or the month comes first, so "
                                "the dates will be read in the date format %1: %2 of them name other days the other "
                                "way round, such as '%3' as %4.",
                                format, swappable, birth(1).text, firstRead));
        const QString order = CmnFill("Column 6 (Date of Birth), no date has a day after the 12th to show whether the "
                                      "day or the month comes first, so the dates were read as %1; %2 of them name "
                                      "other days the other way round, such as '%3' as %4 (first on line 2)",
                                      format, swappable, birth(1).text, firstRead);
        EXPECT_TRUE(opened.messages.contains(order)) << qPrintable(opened.messages.join('\n'));
    }
}

TEST_F(TableDates, AYearHeadingAloneOverYears_GivesTheBirthsAsYears_WhileOtherNumbersAndEventsDoNot)
{
    // 400 animals whose late parents, and a slip in the years, stand beyond the sample.
    constexpr int kYearAnimals = 400;
    constexpr int kSlip = 377;
    const auto year = [](int animal) { return QString::number(1990 + animal % 25); };
    struct SCase
    {
        const char* heading;
        std::function<QString(int)> cell;
        bool births;
    };
    const SCase cases[] = {
        {"YYYY", year, true},
        {"Jahr", year, true},
        {"Année", year, true},
        {"Año", year, true},
        {"JJJJ", year, true},
        {"Died", year, false},
        {"Year of death", year, false},
        {"Weaning year", year, false},
        {"No", [](int animal) { return QString::number(1000 + animal * 11 / 4); }, false},
        {"Weight", [](int animal) { return QString::number(1500 + animal % 500); }, false},
    };
    for (const SCase& test : cases) {
        const QString heading = QString::fromUtf8(test.heading);
        SCOPED_TRACE(test.heading);
        QByteArray table = CmnFill("ID,Name,Sire,Dam,Sex,%1,Notes\n", heading).toUtf8();
        for (int animal = 1; animal <= kYearAnimals; ++animal) {
            const int sire = animal > 340 ? 2 * (animal % 100) + 1 : 0;
            const auto id = [](int number) { return number ? CmnFill("A%1", number) : QString(); };
            table += CmnFill("%1,Dog %2,%3,%4,%5,%6,Raised on the Ashby farm\n", id(animal), animal, id(sire),
                             id(sire ? sire + 1 : 0), animal % 2 ? "M" : "F",
                             test.births && animal == kSlip ? "unbekannt" : test.cell(animal))
                         .toUtf8();
        }
        ASSERT_GT(table.indexOf("\nA341,"), kSampleBytes);
        Import(table, test.births ? "import-columns-years-alone" : "import-columns-years-not-births", kYearAnimals);
        const QString told = CmnFill("No heading names the births: they are read as years from '%1', whose heading "
                                     "names a year and whose cells are years in nearly every row.",
                                     heading);
        EXPECT_EQ(pageNotes.contains(told), test.births) << qPrintable(pageNotes);
        EXPECT_EQ(opened.messages.contains(told), test.births) << qPrintable(opened.messages.join('\n'));
        for (int animal = 1; animal <= kYearAnimals; ++animal) {
            const bool born = test.births && animal != kSlip;
            ASSERT_EQ(DateOfBirth(animal), born ? "0.0." + test.cell(animal) : "0.0.0") << animal;
        }
        if (test.births) {
            EXPECT_TRUE(opened.messages.contains(
                CmnFill("Column 6 (Date of Birth), 1 value could not be converted, ignored (line %1)", kSlip + 1)))
                << qPrintable(opened.messages.join('\n'));
            ExpectThePageToldTheDates();
        }
    }
}
