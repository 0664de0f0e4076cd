#include "register/fields/fieldssettings.h"
#include "register/fields/precursor.h"
#include "register/rendition.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using CItem = CCmnRegDetailsItem;
using EType = ECmnRegFieldType;

CCmnRegUserFields Fields(const QList<int>& ids, const CCmnRegFieldConf& conf = {})
{
    CCmnRegUserFields fields;
    for (const int id : ids)
        fields.Add(QString("Field %1").arg(id, 2), {id, conf, {id}});
    return fields;
}

CCmnRegFieldsSettings CustomisedSettings()
{
    CCmnRegFieldsSettings settings;
    settings.SetStoredSystemField({-2, CCmnRegFieldConf(EType::Date), {1, 127}});
    settings.SetComputedSystemField({-3, {}, {}});
    settings.SetUserFields(Fields({1, 2, 3}));
    settings.SetUserFieldLayoutInfo({{2, 0, 1, false}, {1, 5, 2, false}, {1, 4, 3, true}});
    settings.SetSelectLayout(QList{2, 1});
    settings.SetDetailsLayout({{CItem::Field(2), CItem::TabBreak("Health"), CItem::Field(1)}});
    return settings;
}

} // namespace

TEST(FieldsSettings, OrderAndLayouts_FollowAddedAndDeletedFields)
{
    CCmnRegFieldsSettings settings = CustomisedSettings();
    EXPECT_EQ(settings.FormFieldOrder(), (QList{-2, -3, 3, 2, 1}));
    EXPECT_EQ(settings.FormFieldOrderForContext(1), (QList{-2, 1}));

    settings.SetUserFields(Fields({1, 3, 4}));
    EXPECT_EQ(settings.FormFieldOrder(), (QList{-2, -3, 3, 1, 4}));
    EXPECT_EQ(settings.SelectLayout(), (QList{1, 4}));
    EXPECT_EQ(settings.DetailsLayout(), (QList{CItem::TabBreak("Health"), CItem::Field(1), CItem::Field(-2),
                                               CItem::Field(-3), CItem::Field(3), CItem::Field(4)}));
    settings.SetFormFieldOrder({4, 99, 4, -3});
    EXPECT_EQ(settings.FormFieldOrder(), (QList{4, -3, -2, 1, 3}));
}

TEST(FieldsSettings, AutomaticDetailsLayout_KeepsProminentFieldsOnTheFirstTab)
{
    CCmnRegFieldsSettings settings;
    settings.SetComputedSystemField({-3, {}, {}});
    QList<int> ids(40);
    std::iota(ids.begin(), ids.end(), 1);
    settings.SetUserFields(Fields(ids));
    settings.SetUserFieldLayoutInfo({{0, 0, 40, true}});

    const CCmnRegDetailsLayout layout = settings.DetailsLayout();
    EXPECT_EQ(layout.mid(0, 3), (QList{CItem::Field(-3), CItem::ColumnBreak(), CItem::Field(40)}));
    EXPECT_TRUE(layout.contains(CItem::TabBreak("More Details")));
    for (const int id : ids)
        EXPECT_EQ(layout.count(CItem::Field(id)), 1);
}

TEST(FieldsSettings, StreamBackEqual_AndAreRefusedWhenDamaged)
{
    CCmnRegFieldConf conf(EType::Choice);
    conf.choices = QStringList{"Clear", "Carrier"};
    conf.defaultChoice = 1;
    conf.minimum = -1.5;
    conf.defaultValue = {ECmnDataType::Int32, 7};
    CCmnRegFieldsSettings settings = CustomisedSettings();
    settings.SetUserFields(Fields({1, 2, 3}, conf));

    const QByteArray bytes = settings.ToByteArray();
    CCmnRegFieldsSettings read;
    for (qsizetype size = 0; size < bytes.size(); ++size)
        ASSERT_FALSE(read.FromByteArray(bytes.left(size))) << size;
    ASSERT_TRUE(read.FromByteArray(bytes));
    EXPECT_EQ(read, settings);

    CCmnRegUserFields twins = Fields({1});
    twins.Add("Twin", {1, {}, {}});
    settings.SetUserFields(twins);
    EXPECT_FALSE(read.FromByteArray(settings.ToByteArray()));
}

TEST(FieldsSettings, UniqueName_IgnoresCaseAndCountsInLetters)
{
    CCmnRegUserFields fields;
    QString last;
    for (int id = 1; id <= 27; ++id)
        fields.Add(last = CCmnRegFieldsSettings::UniqueUserFieldName(fields, id % 2 ? "Tag" : "TAG"), {id, {}, {}});
    EXPECT_TRUE(fields.Contains("TAG B"));
    EXPECT_EQ(last, "Tag AA");
    EXPECT_EQ(CCmnRegFieldsSettings::UniqueUserFieldName(fields, {}), "");
}

TEST(FieldConf, FromPrecursor_HasTheFlagsOfItsKind)
{
    const std::tuple<quint32, EType, quint32> cases[] = {
        {0x016, EType::Text, 0x0200010C},          {0x008, EType::Text, 0x06000000},
        {0x003, EType::MultilineText, 0x0100000C}, {0x101, EType::MultilineText, 0x0300000C},
        {0x0E1, EType::Boolean, 0x0200000C},       {0x0A2, EType::Integer, 0x0200010C},
        {0x021, EType::Date, 0x0200000C}};
    for (const auto& [from, type, flags] : cases) {
        const CCmnRegFieldConf conf = CmnRegMakeFieldConf({"Any", ECmnRegPrecursorFlags::fromInt(from)});
        EXPECT_EQ(conf.type, type) << from;
        EXPECT_EQ(conf.flags.toInt(), flags) << from;
    }
}

TEST(Rendering, FollowsTheFieldsOptions_AndEscapes)
{
    const auto with = [](EType type, auto change) {
        CCmnRegFieldConf conf(type);
        change(conf);
        return conf;
    };
    const struct
    {
        CCmnRegFieldConf conf;
        QVariant value;
        QString html, exported;
    } cases[] = {
        {with(EType::Text, [](auto& c) { c.textCase = ECmnTextCase::Upper; }), "a<b & c", "A&lt;B &amp; C", "A<B & C"},
        {with(EType::Text, [](auto& c) { c.flags = {}; }), "KC 12", "KC\u00a012", "KC 12"},
        {CCmnRegFieldConf(EType::MultilineText), " a  b\n\nc", "a b<br/>c", " a  b\n\nc"},
        {CCmnRegFieldConf(EType::MultilineText, {}), "a\n\n c", "a<br/><br/>\u00a0c", "a\n\n c"},
        {CCmnRegFieldConf(EType::Boolean), false, "No", "0"},
        {CCmnRegFieldConf(EType::Number), 3.14159, "3.14159", "3.14159"},
        {with(EType::Number, [](auto& c) { c.precision = 2; }), 2.0, "2.00", "2.00"},
        {CCmnRegFieldConf(EType::Percentage), 0.071F, "7.1%", "7.1"},
        {CCmnRegFieldConf(EType::Integer), QVariant(), "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CmnRegRenderValue(c.value, c.conf, {ECmnRegFieldFormat::Html}).html.ToString(), c.html);
        EXPECT_EQ(CmnRegExportValue(c.value, c.conf, {}).value, c.exported);
    }
}
