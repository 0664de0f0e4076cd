#include "legacy/filekinds.h"
#include "legacy/importfile.h"
#include "support/animals.h"
#include "support/legacy/filewriter.h"
#include "support/modaldriver.h"
#include "support/snapshot.h"
#include "widgets/messages/progressdialog.h"

#include <QBuffer>
#include <QCheckBox>
#include <QSettings>

namespace {

using enum ELegacyTextForm;

QStringList Ticked(const QDialog& dialog)
{
    QStringList captions;
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->isChecked() && box->isEnabled())
            captions += PlainCaption(box->text());
    }
    captions.sort();
    return captions;
}

class LegacyImport : public testing::Test
{
protected:
    /// Into a new register. Returns the error text.
    QString ImportBytes(QByteArray bytes, const QString& path)
    {
        m_reg = NewAnimalRegister();
        m_messages.clear();
        QBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        CCmnProgressDialog progress;
        progress.Initialize("Loading");
        return BioLegacyDataImport_ImportFile(*m_reg, &progress, &m_messages, path, device, nullptr);
    }

    /// Accepts the options after `review`.
    void Import(const SLegacyDatabase& database, const std::function<void(QDialog&)>& review = {},
                const QString& path = "kennel.ddb")
    {
        CModalDriver driver;
        driver.Expect<QDialog>([&](QDialog& dialog) {
            if (review)
                review(dialog);
            ClickButton(dialog, "OK");
        });
        EXPECT_EQ(ImportBytes(WriteLegacyFile(database).bytes, path), "");
    }

    const CBioRegRecord& Animal(int recNo) const { return *m_reg->FindRecord(recNo); }

    QVariant Value(int recNo, const QString& label) const
    {
        const CCmnRegField* field = m_reg->FieldsSettings().FindField(m_reg->FieldLabelToID(label));
        EXPECT_TRUE(field) << qPrintable(label);
        return field ? Animal(recNo).Value(field->id, field->conf.ValueKind()) : QVariant();
    }
    QString Text(int recNo, const QString& label) const { return Value(recNo, label).toString(); }

    void ExpectKennel() const
    {
        ASSERT_EQ(m_reg->RecordCount(), 3);
        EXPECT_EQ((QStringList{Animal(1).name, Animal(2).name, Animal(3).name}), (QStringList{"Zoë", "Šárka", "Rex"}));
        EXPECT_EQ(m_reg->Population().Parents(1), std::pair(3, 2));
        EXPECT_EQ(m_reg->FirstRecordInIndex(EBioIndex::Males), 3);
        EXPECT_EQ(Animal(1).sex, EBioSex::Female);
        EXPECT_EQ(Animal(3).Value(kBioTitleField, ECmnDataType::String), "Ch.");
        EXPECT_EQ(Animal(1).DateOfBirth().ToSettingsText(), "7 Mar 2004");
        EXPECT_EQ(Animal(2).DateOfBirth().ToSettingsText(), "Feb 2000");
        EXPECT_EQ(Animal(3).DateOfBirth().ToSettingsText(), "1999");
        EXPECT_EQ(Text(1, "Reg. No."), "KC/123");
        EXPECT_EQ(Text(1, "Breeder"), "Mrs Ann O'Neill");
        EXPECT_FALSE(Value(2, "Breeder").isValid());
        EXPECT_EQ(m_messages, QStringList());
    }

    std::shared_ptr<CBioReg> m_reg;
    QStringList m_messages;
};

} // namespace

TEST_F(LegacyImport, BothProducts_InEveryStructureAndRecordVersion)
{
    for (int age = 0; age <= 13; ++age) {
        SCOPED_TRACE(age);
        SLegacyDatabase orvanel = OrvanelKennel();
        orvanel.age = age;
        orvanel.animals[0].version = 13 - age;
        orvanel.contacts[0].version = age % 10;
        Import(orvanel);
        ExpectKennel();

        SLegacyDatabase quenmark = QuenmarkKennel();
        quenmark.age = age;
        Import(quenmark, {}, "kennel.dpd");
        ExpectKennel();
    }
}

TEST_F(LegacyImport, EveryConfiguration_BringsItsAnimals)
{
    for (const QByteArray configuration : kLegacyConfigurations) {
        SCOPED_TRACE(configuration.data());
        SLegacyDatabase database = configuration.startsWith("qm") ? QuenmarkKennel() : OrvanelKennel();
        database.configuration = configuration;
        Import(database, {}, configuration);
        ExpectKennel();
    }
}

TEST_F(LegacyImport, EveryTextForm_Arrives_AndPackedOnesAreReported)
{
    const SLegacyText names[] = {{"Star of Elm", Tokens8},
                                 {"Star  of   Oak", Tokens8WithGaps},
                                 {"Elm of Star", Tokens12},
                                 {"Oak  Star", Tokens16WithGaps},
                                 {"Plain Jane", Untokenized}};
    const QByteArray notes(70'000, 'n');
    SLegacyDatabase database{.contacts = {{.id = 1, .texts = {{96, {"Smith", Packed}}}}}};
    for (const SLegacyText& name : names)
        database.animals.append({.id = int(database.animals.size()), .texts = {{15, name}}});
    database.animals[0].texts.insert({{40, {"AB-129 z", Packed}}, {5, notes.data()}, {50, {"chip", LongRaw}}});
    database.animals[1].texts.insert({{40, {"X", Packed}}, {16, {"Not imported", Packed}}});
    database.animals[1].refs = {{24, 1}};
    Import(database, [](QDialog& dialog) { ClickButton(dialog, "Pet Name"); });

    for (int index = 0; index < std::ssize(names); ++index)
        EXPECT_EQ(Animal(index + 1).name, names[index].bytes);
    EXPECT_EQ(Text(1, "Reg. No."), "AB-129 z");
    EXPECT_EQ(Text(1, "Microchip"), "chip");
    EXPECT_TRUE(Text(1, "Notes") == notes);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].endsWith("Please check these fields: Reg. No., Owner")) << qPrintable(m_messages[0]);
}

TEST_F(LegacyImport, EachTypeOfField_BecomesAUserField)
{
    Import({
        .animals = {{.id = 1,
                     .texts = {{15, "{b}Rex{/b}"}, {87, "JW"}, {21, "C:\\{dogs}\\rex.jpg"}, {2, "one"}, {3, "two"}},
                     .bools = {{426, true}},
                     .dates = {{31, {2011, 12, 1}}, {52, {2005, 6, 2}}},
                     .refs = {{24, 1}, {460, 2}, {461, 3}, {26, 2}, {25, 4000}, {27, 9}},
                     .amounts = {{22, 5 << 24 | 1234}, {23, 0x80u << 24 | 50 << 24}},
                     .ints = {{393, -70'000}},
                     .minutes = {{437, 600}}},
                    {.id = 2, .bools = {{426, false}}, .ints = {{393, 0}}}},
        .contacts = {{.id = 1, .texts = {{94, "P"}, {96, "Q"}}}, {.id = 2, .texts = {{94, "R"}, {95, "S"}}}},
        .animalSettings = {{"g_str_u1", "x\nCoat"}, {"g_str_u2", "x\r\n coat \r\nmore"}},
    });

    EXPECT_EQ(Animal(1).name, "Rex");
    EXPECT_EQ(Animal(1).Value(kBioNameSuffixField, ECmnDataType::String), "JW");
    EXPECT_EQ(Animal(1).photo->m_fileName, "C:\\{dogs}\\rex.jpg");
    EXPECT_EQ(Animal(1).DateOfDeath().ToSettingsText(), "1 Dec 2011");
    EXPECT_EQ(Animal(1).sex, EBioSex::Unknown);
    EXPECT_EQ(Animal(1).sire, 0);
    const std::tuple<int, const char*, QVariant> values[] = {
        {1, "Coat", "one"},           {1, "coat B", "two"},          {1, "For Breeding?", true},
        {2, "For Breeding?", false},  {1, "User Count 1", -70'000},  {2, "User Count 1", 0},
        {1, "Sale Price", "1234.05"}, {1, "Purchase Price", "0.50"}, {1, "Bought On", DateValue(2, 6, 2005)},
        {1, "Owner", "P Q, R S"},     {1, "Usual Vet", "R S"},       {1, "Breeder", {}},
    };
    for (const auto& [recNo, label, value] : values)
        EXPECT_EQ(Value(recNo, label), value) << label;

    const CCmnRegFieldsSettings& settings = m_reg->FieldsSettings();
    const CCmnRegField& breeder = *settings.FindField(m_reg->FieldLabelToID("Breeder"));
    EXPECT_EQ(breeder.conf.sharedListName, "Breeders");
    EXPECT_TRUE(breeder.usage.Contains(kBioPedigreeTitleContext));
    EXPECT_LT(settings.FormFieldOrder().indexOf(breeder.id),
              settings.FormFieldOrder().indexOf(m_reg->FieldLabelToID("Reg. No.")));
}

TEST_F(LegacyImport, DamagedRecords_KeepWhatWasRead_AndAreReported)
{
    SLegacyDatabase database = OrvanelKennel();
    database.animals[2].damage = [](QByteArray& bytes) { bytes.truncate(bytes.indexOf("\xCF\x07") + 2); };
    database.contacts[0].damage = [](QByteArray& bytes) { bytes.truncate(bytes.indexOf("Ann") + 1); };
    database.animals.append({.id = 80, .damage = [](QByteArray& bytes) { bytes.clear(); }});
    Import(database);

    EXPECT_EQ(Animal(3).name, "Rex");
    EXPECT_TRUE(Animal(3).DateOfBirth().IsEmpty());
    EXPECT_EQ(Text(1, "Breeder"), "O'Neill");
    ASSERT_EQ(m_messages.size(), 2);
    EXPECT_TRUE(m_messages[0].startsWith("2 records of animals") && m_messages[0].endsWith("Rex, record 4"));
    EXPECT_TRUE(m_messages[1].startsWith("1 record of contacts"));
}

TEST_F(LegacyImport, ImpossibleDates_AreReported)
{
    Import({.animals = {{.id = 1, .texts = {{15, "Rex"}}, .dates = {{30, {2003, 2, 29}}, {31, {2012, 2, 29}}}},
                        {.id = 2, .dates = {{52, {2005, 13, 1}}}}}});
    EXPECT_EQ(Animal(1).DateOfBirth().ToSettingsText(), "1 Mar 2003");
    EXPECT_FALSE(Value(2, "Bought On").isValid());
    EXPECT_EQ(m_messages, QStringList("Dates that do not exist were left out or moved into the next month. Please "
                                      "check: Rex (Date of Birth: 2003-02-29), record 2 (Bought On: 2005-13-01)"));
}

TEST_F(LegacyImport, FieldTitledLikeAnInbuiltOne_GetsATitleOfItsOwn)
{
    Import({.animals = {{.id = 1, .texts = {{15, "Rex"}, {2, "one"}, {3, "two"}, {4, "three"}}}},
            .animalSettings = {{"g_str_u1", "\nName"}, {"g_str_u2", "\nNAME"}, {"g_str_u3", "\nSire"}}});
    EXPECT_EQ((QStringList{Text(1, "Name B"), Text(1, "NAME C"), Text(1, "Sire B")}),
              (QStringList{"one", "two", "three"}));
}

TEST_F(LegacyImport, Loops_AreLinkedAsStored)
{
    Import({.animals = {{.id = 1, .refs = {{27, 1}, {28, 2}}}, {.id = 2, .refs = {{28, 1}}}}});
    EXPECT_EQ(m_reg->Population().Parents(1), std::pair(1, 2));
    EXPECT_EQ(m_reg->Offspring(1, false), QList{2});
    EXPECT_TRUE(std::isfinite(m_reg->Inbreeding(Animal(1))));
}

TEST_F(LegacyImport, Options_TickTheFieldsWithData_AndAreRememberedPerFile)
{
    const SLegacyDatabase database{.animals = {{.id = 1,
                                                .texts = {{15, "{b}Rex"},
                                                          {82, "Champion"},
                                                          {83, "Ch."},
                                                          {16, "{i}"},
                                                          {56, "4:5"},
                                                          {93, "Toy"},
                                                          {64, "Full"},
                                                          {65, "Short"}},
                                                .bools = {{420, false}, {426, true}}}},
                                   .animalSettings = {{"g_date_u2", "x\nShow & Tell"}, {"g_str_u1", "One line"}}};
    const QStringList defaults{"Breed No.", "Breeder", "Color",    "For Breeding?", "Full Breed Description",
                               "Hip Score", "Owner",   "Reg. No.", "Show & Tell",   "Strip formatting escapes"};
    Import(database, [&](QDialog& dialog) {
        Snapshot(dialog, "legacy-orvanel");
        EXPECT_EQ(dialog.windowTitle(), "Orvanel Import Options");
        EXPECT_EQ(Ticked(dialog), defaults);
        for (const char* caption : {"Breeder", "Owner", "Variety", "Use long titles", "Strip formatting escapes"})
            ClickButton(dialog, caption);
    });
    EXPECT_EQ(Animal(1).name, "{b}Rex");
    EXPECT_EQ(Animal(1).Value(kBioTitleField, ECmnDataType::String), "Champion");
    EXPECT_EQ(Text(1, "Variety"), "Toy");
    EXPECT_EQ(m_reg->FieldLabelToID("Breeder"), 0);
    EXPECT_NE(m_reg->FieldLabelToID("Show & Tell"), 0);
    EXPECT_EQ(QSettings().value("legacyimportsettings/0/textfields"), "40,72,93,69,64,56");

    Import(
        database, [&](QDialog& dialog) { EXPECT_EQ(Ticked(dialog), defaults); }, "other.ddb");
    Import(database, [](QDialog& dialog) {
        EXPECT_EQ(Ticked(dialog), (QStringList{"Breed No.", "Color", "For Breeding?", "Full Breed Description",
                                               "Hip Score", "Reg. No.", "Show & Tell", "Use long titles", "Variety"}));
    });
}

TEST_F(LegacyImport, Options_FollowTheConfiguration)
{
    const std::tuple<const char*, const char*, const char*> offered[] = {{"rabbit", "Tattoo/Tag", "Microchip"},
                                                                         {"cavy", "Ear No.", "Brand Mark"},
                                                                         {"bird", "Band No.", "Color"},
                                                                         {"horse", "Brand Mark", "Hip Score"},
                                                                         {"qmcat", "Breed No.", "Use long titles"}};
    for (const auto& [configuration, present, absent] : offered) {
        Import({.configuration = configuration}, [&](QDialog& dialog) {
            QStringList captions;
            for (const QCheckBox* box : dialog.findChildren<QCheckBox*>())
                captions += PlainCaption(box->text());
            EXPECT_EQ(captions.count(present), 1) << configuration;
            EXPECT_EQ(captions.count(absent), 0) << configuration;
        });
    }
}

TEST_F(LegacyImport, Cancel_ImportsAndRemembersNothing)
{
    SLegacyDatabase database = QuenmarkKennel();
    database.animalSettings = {{"g_flag_u1", "\nTested"}, {"g_int_u5", "\nLitters"}};
    CModalDriver driver;
    for (int run = 0; run < 2; ++run) {
        driver.Expect<QDialog>([](QDialog& dialog) {
            Snapshot(dialog, "legacy-quenmark");
            EXPECT_EQ(dialog.windowTitle(), "Quenmark Import Options");
            EXPECT_EQ(Ticked(dialog).join(';'), "Breeder;Color;Litters;Owner;Reg. No.;Strip formatting escapes;Tested");
            ClickButton(dialog, "Owner");
            ClickButton(dialog, "Cancel");
        });
        EXPECT_EQ(ImportBytes(WriteLegacyFile(database).bytes, "kennel.dpd"), "Import cancelled");
        EXPECT_EQ(m_reg->RecordCount(), 0);
    }
}

TEST_F(LegacyImport, UnreadableFile_NamesTheProductOfItsExtension)
{
    const CModalDriver noDialogs;
    const QString start = "Unable to load file - invalid/unrecognized file format. Please check that the file is a "
                          "valid pedigree database created using ";
    EXPECT_EQ(ImportBytes("", "a.RDF"), start + "Orvanel (any version between 3.23c and 5.20).");
    EXPECT_EQ(ImportBytes(WriteLegacyFile(OrvanelKennel()).bytes.chopped(1), "a.gpd"),
              start + "Quenmark (any version between 2.07a and 3.20).");

    EXPECT_TRUE(BioLegacyDataImport_IsLegacyExtension("GPD"));
    EXPECT_FALSE(BioLegacyDataImport_IsLegacyExtension("ped"));
    EXPECT_EQ(BioLegacyDataImport_QmFileFilter(), "Quenmark Data Files (*.cpd *.dpd *.gpd)");
}

TEST_F(LegacyImport, TwentyFiveThousandAnimals_ArriveAcrossTheCacheTrimming)
{
    constexpr int kCount = 25'000;
    SLegacyDatabase database;
    for (int index = 0; index < kCount; ++index) {
        const QByteArray name = "Dog " + QByteArray::number(index);
        database.animals.append({.id = 3 * index, .texts = {{15, name.data()}}, .refs = {{27, 3 * (index + 1)}}});
    }
    Import(database);

    ASSERT_EQ(m_reg->RecordCount(), kCount);
    for (int recNo = 1; recNo <= kCount; ++recNo) {
        ASSERT_EQ(Animal(recNo).name, "Dog " + QString::number(recNo - 1));
        ASSERT_EQ(Animal(recNo).sire, recNo < kCount ? recNo + 1 : 0);
    }
}
