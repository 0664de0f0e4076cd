#include "foundation/dates/date.h"
#include "foundation/lengths/metric.h"
#include "foundation/settings/systemsettings.h"
#include "support/files.h"
#include "support/modaldriver.h"
#include "widgets/choosers/enumcombos.h"
#include "widgets/exchange/exchange.h"

#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using enum ECmnExchangeFlag;

class Exchange : public testing::Test
{
protected:
    /// Types the text and saves; the save must be refused with the message, or pass when there is none.
    void ExpectSave(const QString& text, const QString& refusal, const std::function<bool()>& exchange)
    {
        SCOPED_TRACE(text.toStdString());
        CModalDriver driver;
        if (!refusal.isEmpty())
            driver.ExpectMessage(refusal);
        edit.setText(text);
        EXPECT_EQ(exchange(), refusal.isEmpty());
    }

    CCmnDataExchange load{ECmnExchangeDirection::Load};
    CCmnDataExchange save{ECmnExchangeDirection::Save};
    QLineEdit edit;
};

TEST_F(Exchange, Integer_IsCheckedAndKeptWhenRefused)
{
    const struct
    {
        QString text;
        ECmnExchangeFlags flags;
        int minimum, maximum;
        QString refusal;
        int stored;
    } cases[] = {
        {" 10 ", {}, 1, 10, {}, 10},
        {"0", {}, 1, 10, "Minimum value 1 expected in the 'A&lt;%1' box", 5},
        {"0", {}, 1, 0, {}, 0},
        {"0", CheckMinimum, 1, 0, "Minimum value 1", 5},
        {"3", CheckMaximum, 0, 0, "Maximum value 0", 5},
        {"11", NoValidation, 1, 10, {}, 11},
        {"", {}, 1, 10, {}, -1},
        {"", Required, 0, 0, "A value is required", 5},
        {"12x", {}, 0, 0, "A value is required", 5},
        {"-300", {}, 0, 0, {}, -127},
    };
    for (const auto& c : cases) {
        qint8 value = 5;
        ExpectSave(c.text, c.refusal, [&] {
            return CmnExchangeLineEditInt(&save, value, &edit, c.flags, -1, c.minimum, c.maximum, "A<%1");
        });
        EXPECT_EQ(value, c.stored) << c.text;
    }
}

TEST_F(Exchange, Percent_IsAFractionAndMustBeFinite)
{
    double value = 0.5;
    const auto exchange = [&](CCmnDataExchange& dx) {
        return CmnExchangeLineEditPercent(&dx, value, &edit, {}, {}, 1, 0, 0, 1);
    };
    exchange(load);
    EXPECT_EQ(edit.text(), "50.0%");

    const std::pair<QString, QString> cases[] = {{"75", {}},
                                                 {"25%", {}},
                                                 {"101", "Please enter at most 100.0% in this box"},
                                                 {"nan", "A value is required here"},
                                                 {"1,5", "A value is required here"}};
    for (const auto& [text, refusal] : cases)
        ExpectSave(text, refusal, [&] { return exchange(save); });
    // The refused 101 % stays for the user to correct; the unreadable texts leave it.
    EXPECT_DOUBLE_EQ(value, 1.01);
}

TEST_F(Exchange, OnlyTheWidestNumbersKeepARefusedValue)
{
    qint64 wide = 5;
    int narrow = 5;
    double real = 0.5;
    float single = 0.5;
    const QString integerRefusal = "Maximum value 10 expected here";
    const QString realRefusal = "Please enter at most 10 in this box";
    const struct
    {
        std::function<bool()> exchange;
        QString refusal;
        std::function<double()> stored;
        double expected;
    } cases[] = {
        {[&] { return CmnExchangeLineEditInt(&save, wide, &edit, {}, 0, 1, 10); }, integerRefusal,
         [&] { return double(wide); }, 11},
        {[&] { return CmnExchangeLineEditInt(&save, narrow, &edit, {}, 0, 1, 10); }, integerRefusal,
         [&] { return double(narrow); }, 5},
        {[&] { return CmnExchangeLineEditDouble(&save, real, &edit, {}, {}, 0, 0, 1, 10); }, realRefusal,
         [&] { return real; }, 11},
        {[&] { return CmnExchangeLineEditDouble(&save, single, &edit, {}, {}, 0, 0, 1, 10); }, realRefusal,
         [&] { return double(single); }, 0.5},
    };
    for (const auto& c : cases) {
        ExpectSave("11", c.refusal, c.exchange);
        EXPECT_EQ(c.stored(), c.expected) << c.refusal.toStdString();
    }
}

TEST_F(Exchange, Date_CanBeEnteredRefusedAndCleared)
{
    CCmnDate date;
    const auto exchange = [&] { return CmnExchangeDate(&save, date, &edit); };
    ExpectSave("5/14/2018", {}, exchange);
    EXPECT_EQ(date.FirstDay(), QDate(2018, 5, 14).toJulianDay());
    ExpectSave("14/5/2018", "The current date format is 'mm/dd/yyyy'", exchange);
    ExpectSave("5/14/2018 23:59", "The current date format is 'mm/dd/yyyy'", exchange);
    EXPECT_FALSE(date.IsEmpty());
    ExpectSave(" ", {}, exchange);
    EXPECT_TRUE(date.IsEmpty());
    ExpectSave("", "in the 'Born' box", [&] { return CmnExchangeDate(&save, date, &edit, Required, {}, "Born"); });
}

TEST_F(Exchange, Date_LeftAloneKeepsWhatItsTextHides)
{
    const CCmnDate original = CmnDateFromCalendarDate(ECmnCalendar::Gregorian, 14, 5, 1918);
    CCmnDate date = original;
    CmnExchangeDate(&load, date, &edit, {}, "mm/dd/yy");
    EXPECT_TRUE(CmnExchangeDate(&save, date, &edit, {}, "mm/dd/yy"));
    EXPECT_EQ(date, original);
}

TEST_F(Exchange, Character_UnderstandsOnlyTheEscapesAskedFor)
{
    QChar value = '\t';
    CmnExchangeLineEditChar(&load, value, &edit, EscapeTab);
    EXPECT_EQ(edit.text(), "\\t");
    ExpectSave("\\n", "At most a single character",
               [&] { return CmnExchangeLineEditChar(&save, value, &edit, EscapeTab); });
    ExpectSave("", "<p>A single character", [&] { return CmnExchangeLineEditChar(&save, value, &edit, Required); });
    ExpectSave("\\n", {}, [&] { return CmnExchangeLineEditChar(&save, value, &edit, EscapeLineFeed); });
    EXPECT_EQ(value, '\n');
}

TEST_F(Exchange, Path_OfTheWrongKindIsTheUsersDecision)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("<a>.txt");
    WriteFile(file, "x");
    QString value;
    ExpectSave(" " + file, {}, [&] { return CmnExchangeLineEdit(&save, value, &edit, ExistingFile | Trim); });
    EXPECT_EQ(value, file);

    CModalDriver driver;
    driver.ExpectMessage("&lt;a&gt;.txt is a file, but a folder name is expected", QMessageBox::Yes)
        .ExpectMessage("gone not found", QMessageBox::No)
        .ExpectMessage("A folder name is required here");
    EXPECT_TRUE(CmnExchangeLineEdit(&save, value, &edit, ExistingFolder | Trim));
    edit.setText(folder.filePath("gone"));
    EXPECT_FALSE(CmnExchangeLineEdit(&save, value, &edit, ExistingFile));
    edit.clear();
    EXPECT_FALSE(CmnExchangeLineEdit(&save, value, &edit, ExistingFolder | Required));
    save.SetSkipValidation(true);
    EXPECT_TRUE(CmnExchangeLineEdit(&save, value, &edit, ExistingFolder | Required));
}

TEST_F(Exchange, ComboBox_GoesByItemDataAndKeepsAValueItLacks)
{
    const std::unique_ptr<QComboBox> styles(CmnNewPenStyleComboBox());
    styles->removeItem(1);
    Qt::PenStyle style = Qt::DotLine;
    CmnExchangePenStyleComboBox(&load, style, styles.get());
    EXPECT_EQ(styles->currentText(), "Dotted Line");
    styles->setCurrentIndex(1);
    CmnExchangePenStyleComboBox(&save, style, styles.get());
    EXPECT_EQ(style, Qt::DashLine);

    QComboBox box;
    box.addItem("First", "a");
    QString value = "unlisted";
    CmnExchangeComboBoxText(&load, value, &box, ByItemData);
    CmnExchangeComboBoxText(&save, value, &box, ByItemData);
    EXPECT_EQ(value, "unlisted");
}

TEST_F(Exchange, Buttons_ChangeOnlyTheirOwnBit)
{
    QCheckBox box;
    quint64 on = 0x1'0000'0001, mixed = 0;
    CmnExchangeCheckBoxFlag(&load, on, &box, 0x1'0000'0000);
    EXPECT_TRUE(box.isChecked());
    box.setCheckState(Qt::PartiallyChecked);
    CmnExchangeCheckBoxTristateFlag(&save, on, mixed, &box, 1);
    EXPECT_EQ(std::pair(on, mixed), std::pair(0x1'0000'0001ull, 1ull));
    box.setCheckState(Qt::Unchecked);
    CmnExchangeCheckBoxTristateFlag(&save, on, mixed, &box, 1);
    EXPECT_EQ(std::pair(on, mixed), std::pair(0x1'0000'0000ull, 0ull));

    QWidget page;
    QRadioButton a(&page), b(&page), c(&page);
    for (const int loaded : {2, 1, 0}) {
        int value = loaded;
        CmnExchangeRadioTriple(&load, value, &a, &b, &c);
        EXPECT_EQ(b.isChecked(), loaded == 2);
        CmnExchangeRadioTriple(&save, value = -1, &a, &b, &c);
        EXPECT_EQ(value, loaded);
    }
    for (bool value : {false, true}) {
        CmnExchangeRadioPairInverted(&load, value, &a, &b);
        EXPECT_EQ(std::pair(a.isChecked(), b.isChecked()), std::pair(value, !value));
    }
}

TEST_F(Exchange, SpinBoxes_ClampWideValuesAndUseTheUsersUnit)
{
    QSpinBox spin;
    qint64 wide = 0x1'0000'0005;
    CmnExchangeSpinBoxInt(&load, wide, &spin);
    EXPECT_EQ(spin.value(), spin.maximum());

    CmnSystemSettings()->measurementUnit = ECmnMeasurementUnit::Centimeters;
    CCmnMetricWidget box;
    CCmnMetric length{ECmnMeasurementUnit::Inches, 2};
    CmnExchangeMetricSpinBox(&box, &load, length);
    EXPECT_EQ(box.text(), "5.08cm");
    box.setValue(3);
    CmnExchangeMetricSpinBox(&box, &save, length);
    EXPECT_EQ(length, (CCmnMetric{ECmnMeasurementUnit::Centimeters, 3}));
}

} // namespace
