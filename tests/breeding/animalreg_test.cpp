#include "breeding/terminology.h"
#include "foundation/settings/persistexchange.h"
#include "foundation/streams/datastream.h"
#include "register/indexlistmodel.h"
#include "support/animals.h"
#include "support/printers.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

#include <random>

namespace {

using enum EBioSex;
using ENote = ECmnRegNotification;

class AnimalRegister : public testing::Test
{
protected:
    void TearDown() override { BioTerminologyDestroyGlobal(); }

    QByteArray Bytes() const
    {
        QByteArray bytes;
        CCmnDataStream stream(&bytes);
        reg.Write(stream);
        return bytes;
    }

    static bool Read(CBioReg& target, const QByteArray& bytes)
    {
        CCmnDataStream stream(bytes);
        target.Read(stream);
        return CmnIsOk(stream);
    }

    static void Choose(EBioTerminology species)
    {
        CBioTerminologySettings words;
        words.SetSpecies(species);
        CBioTerminologySettings::SetGlobal(words);
    }

    CBioReg reg{BioRegDefaultFieldsSettings()};
};

CCmnRegFieldConf SharedList(const QString& name)
{
    CCmnRegFieldConf conf(ECmnRegFieldType::Text, ECmnRegFieldConfFlag::SharedDropdownList);
    conf.sharedListName = name;
    return conf;
}

} // namespace

TEST_F(AnimalRegister, StreamsBackEqual_AndIsRefusedWhenCutAnywhere)
{
    const int gone = AddAnimal(reg, "Gone"), sire = AddAnimal(reg, "Шарик 犬", Male),
              pup = AddAnimal(reg, "", Female, sire, gone);
    const QVariant values[] = {"text", true, "choice", -7, 2.5, 0.25F, DateValue(0, 5, 2018), "two\nlines"};
    for (int type = 0; type < 8; ++type)
        SetAnimalValue(reg, pup, AddUserField(reg, QString::number(type), CCmnRegFieldConf(ECmnRegFieldType(type))),
                       values[type]);
    EditAnimal(reg, sire, [](CBioRegRecord& record) { record.photo.Edit().m_bytes = "picture"; });
    reg.RemoveRecord(gone);

    const QByteArray bytes = Bytes();
    CBioReg read{CCmnRegFieldsSettings()};
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        ASSERT_FALSE(Read(read, bytes.left(size))) << size;
        ASSERT_EQ(read.RecordCount() + read.Index()->Count(), 0);
    }
    ASSERT_TRUE(Read(read, bytes));
    ASSERT_EQ(read.RecordIds(), (QList{sire, pup}));
    for (const int recNo : read.RecordIds())
        EXPECT_TRUE(*read.FindRecord(recNo) == *reg.FindRecord(recNo));
    EXPECT_EQ(AddAnimal(read, "Next"), 4) << "the number of a deleted animal is not used again";
}

TEST_F(AnimalRegister, Reading_ChecksRecordAndParentNumbers)
{
    AddAnimal(reg, "A");
    reg.FindRecord(AddAnimal(reg, "B"))->sire = 77;
    const QByteArray bytes = Bytes();
    CBioReg read{CCmnRegFieldsSettings()};
    ASSERT_TRUE(Read(read, bytes));
    EXPECT_EQ(read.FindRecord(2)->sire, 0);

    const qsizetype second = bytes.lastIndexOf(QByteArray::fromHex("00000002") + char(ECmnStreamTag::Record));
    for (const char* number : {"00000001", "00000003", "00000000", "ffffffff", "01000001"})
        EXPECT_FALSE(Read(read, QByteArray(bytes).replace(second, 4, QByteArray::fromHex(number)))) << number;
}

TEST_F(AnimalRegister, AfterAnyEdits_EverythingDerivedEqualsARebuild)
{
    const int breeder = AddUserField(reg, "Breeder", SharedList("People")),
              owner = AddUserField(reg, "Owner", SharedList("people"));
    ASSERT_EQ(reg.LookupList(breeder), reg.LookupList(owner));
    CCmnRegIndexListModel males;
    males.SetIndex(reg.IndexByType(EBioIndex::Males));
    const QAbstractItemModelTester tester(&males, QAbstractItemModelTester::FailureReportingMode::Fatal);

    std::mt19937 random(5);
    const QStringList names{"", "Rex", "rex", "Émile", "emile", "Zoë", "A  B", "Bella", "Ch"};
    const auto anyName = [&] { return names[random() % names.size()]; };
    const auto anyAnimal = [&] { return reg.RecordIds()[random() % reg.RecordCount()]; };
    for (int step = 0; step < 600; ++step) {
        switch (reg.RecordCount() < 3 ? 0 : random() % 6) {
        case 0: AddAnimal(reg, anyName(), EBioSex(random() % 3)); break;
        case 1: EditAnimal(reg, anyAnimal(), [&](CBioRegRecord& record) { record.name = anyName(); }); break;
        case 2: EditAnimal(reg, anyAnimal(), [&](CBioRegRecord& record) { record.sex = EBioSex(random() % 3); }); break;
        case 3: reg.SetRecordParent(anyAnimal(), random() % 2 ? Male : Female, anyAnimal()); break;
        case 4: SetAnimalValue(reg, anyAnimal(), random() % 2 ? breeder : owner, anyName()); break;
        default: random() % 2 ? reg.RemoveRecord(anyAnimal()) : reg.Offspring(anyAnimal(), true).isEmpty();
        }
        CBioReg rebuilt(reg.FieldsSettings());
        ASSERT_TRUE(Read(rebuilt, Bytes()));
        for (int index = 0; index < 4; ++index)
            ASSERT_EQ(reg.Index(index)->Elements(), rebuilt.Index(index)->Elements()) << step;
        ASSERT_EQ(reg.LookupList(breeder)->Texts(), rebuilt.LookupList(breeder)->Texts()) << step;
        ASSERT_TRUE(reg.Population() == rebuilt.Population()) << step;
        for (const int recNo : reg.RecordIds()) {
            ASSERT_TRUE(*reg.FindRecord(recNo) == *rebuilt.FindRecord(recNo)) << step;
            ASSERT_EQ(males.RowOfRecord(&reg, recNo) >= 0, reg.FindRecord(recNo)->sex == Male);
        }
    }
}

TEST_F(AnimalRegister, Notifications_ComeOnceEverythingIsCurrent)
{
    const int rex = AddAnimal(reg, "Rex", Male), bella = AddAnimal(reg, "Bella", Female);
    QList<std::pair<int, ENote>> sent;
    QObject::connect(&reg, &CCmnReg::RegRecordNotification, [&](CCmnReg*, int recNo, ENote note) {
        sent.append({recNo, note});
        EXPECT_EQ(reg.Index()->Count(), reg.RecordCount());
        EXPECT_EQ(reg.Population().Parents(3), CBioParents(reg.FindRecord(3)->sire, reg.FindRecord(3)->dam));
    });
    const int pup = AddAnimal(reg, "Pup");
    EXPECT_TRUE(reg.SetRecordParent(pup, Male, rex));
    EXPECT_FALSE(reg.SetRecordParent(pup, Male, rex));
    EditAnimal(reg, pup, [&](CBioRegRecord& record) { record.dam = bella; });
    EXPECT_EQ(reg.Offspring(rex, true), (QList{rex, pup}));
    reg.RemoveRecord(rex);
    const int placeholder = CBioReg::CDummyParentRecord(reg, pup, bella).Id();

    EXPECT_EQ(sent, (decltype(sent){{pup, ENote::Added},
                                    {pup, ENote::SireChanged},
                                    {pup, ENote::Changed},
                                    {pup, ENote::DamChanged},
                                    {rex, ENote::Deleted}}));
    EXPECT_EQ(reg.FindRecord(pup)->sire, 0);
    EXPECT_EQ(AddAnimal(reg, "Next"), placeholder);
}

TEST_F(AnimalRegister, FormsGetFullNames_AndTablesBareOnes_WhateverTheTerminology)
{
    const int rex = AddAnimal(reg, "A<B", Male), pup = AddAnimal(reg, "Pup", Female, rex);
    SetAnimalValue(reg, rex, kBioTitleField, "Ch.");
    SetAnimalValue(reg, rex, kBioNameSuffixField, "JW");
    Choose(EBioTerminology::People);
    EXPECT_EQ(reg.FieldLabelToID("sire", true), kBioSireField);
    EXPECT_EQ(reg.FieldLabelToID("FATHER"), kBioSireField);

    const CBioReg::CDummyParentRecord offspring(reg, rex, pup);
    const QList<int> ids{kBioSireField, kBioBirthField, kBioInbreedingField, 99};
    const auto texts = reg.RenderRecordFields(offspring.Id(), ids, ECmnRegFieldFormat::Html);
    EXPECT_EQ(texts["#SIRE"].html.ToString(), "<span style='color:#ff0000;'>Ch.</span> A&lt;B JW");
    EXPECT_EQ(texts["FATHER"].html, texts["#SIRE"].html);
    EXPECT_TRUE(texts.contains("DATE OF BIRTH"));
    EXPECT_EQ(reg.ExportDataRow(offspring.Id(), ids, reg.ExportDataStyles(ids)),
              (QList<CCmnExportDatum>{{"A<B", "A<B"}, {}, {"0.2500", "25.00%"}, {}}));
    EXPECT_EQ(reg.ExportDataStyles(ids).last().kind, ECmnExportDataKind::NotExportable);
}

TEST_F(AnimalRegister, Inbreeding_LooksBackAsFarAsTheSettingsSay_AndIsExportedWithTheirDecimals)
{
    // First cousins by a brother and a sister, entered before them and before their parents, the common ancestors.
    const int cousin = AddAnimal(reg, "Cousin", Male), other = AddAnimal(reg, "Other", Female);
    const int brother = AddAnimal(reg, "Brother", Male), sister = AddAnimal(reg, "Sister", Female);
    const int grandsire = AddAnimal(reg, "Grandsire", Male), granddam = AddAnimal(reg, "Granddam", Female);
    for (const auto& [child, side, parent] : {std::tuple(cousin, Male, brother),
                                              {other, Female, sister},
                                              {brother, Male, grandsire},
                                              {brother, Female, granddam},
                                              {sister, Male, grandsire},
                                              {sister, Female, granddam}})
        ASSERT_TRUE(reg.SetRecordParent(child, side, parent));
    const CBioReg::CDummyParentRecord offspring(reg, cousin, other);

    const std::tuple<CBioInbreedingSettings, QString, QString> cases[] = {
        {{2, 2}, "0.0000", "0.00%"},
        {{3, 2}, "0.0625", "6.25%"},
        {{24, 8}, "0.0625000000", "6.25000000%"},
    };
    for (const auto& [settings, value, shown] : cases) {
        reg.SetInbreedingSettings(settings);
        const QList<int> ids{kBioInbreedingField};
        const CCmnExportDatum exported = reg.ExportDataRow(offspring.Id(), ids, reg.ExportDataStyles(ids)).value(0);
        EXPECT_EQ(QStringList({exported.value, exported.displayText}), QStringList({value, shown}))
            << settings.generations << " generations";
    }
}

TEST_F(AnimalRegister, Batch_NeverShowsAFigureFromBeforeAnEditASettingOrAnotherFile)
{
    // A pup of two half sibs by the same sire, who become full sibs.
    const int sire = AddAnimal(reg, "Sire", Male), damOfSon = AddAnimal(reg, "A", Female);
    const int damOfDaughter = AddAnimal(reg, "B", Female), son = AddAnimal(reg, "Son", Male, sire, damOfSon);
    const int daughter = AddAnimal(reg, "Daughter", Female, sire, damOfDaughter);
    const int pup = AddAnimal(reg, "Pup", Male, son, daughter);
    const QByteArray halfSibs = Bytes();
    const QList<int> ids{kBioInbreedingField};
    const auto shown = [&] { return reg.ExportDataRow(pup, ids, reg.ExportDataStyles(ids)).value(0).displayText; };

    std::unique_ptr<CCmnRegBatch> batch = reg.BeginBatch(ids, ECmnRegBatchRecords::All, nullptr);
    ASSERT_TRUE(batch);
    EXPECT_EQ(shown(), "12.50%");
    reg.SetInbreedingSettings({1, 2});
    EXPECT_EQ(shown(), "0.00%");
    reg.SetInbreedingSettings({});
    EXPECT_EQ(shown(), "12.50%");
    ASSERT_TRUE(reg.SetRecordParent(daughter, Female, damOfSon));
    EXPECT_EQ(shown(), "25.00%");

    batch = reg.BeginBatch(ids, ECmnRegBatchRecords::All, nullptr);
    EXPECT_EQ(shown(), "25.00%");
    ASSERT_TRUE(Read(reg, halfSibs));
    EXPECT_EQ(shown(), "12.50%");
}

TEST_F(AnimalRegister, NewFieldDefinitions_DropValuesOnlyWhenPurging)
{
    const int rex = AddAnimal(reg, "Rex"), colour = AddUserField(reg, "Colour");
    SetAnimalValue(reg, rex, colour, "Black");
    SetAnimalValue(reg, rex, kBioTitleField, "Ch.");
    reg.SetFieldsSettings(BioRegDefaultFieldsSettings(), false);
    EXPECT_TRUE(reg.HasFieldValues(colour));
    reg.SetFieldsSettings(BioRegDefaultFieldsSettings(), true);
    EXPECT_FALSE(reg.HasFieldValues(colour));
    EXPECT_EQ(reg.RecordFullName(rex), "Ch. Rex");
}

TEST_F(AnimalRegister, ApplyingDefaults_RestoresInbuiltFieldsAndKeepsTheirUsage)
{
    CCmnRegFieldsSettings stored;
    stored.SetComputedSystemField({kBioInbreedingField, {}, {7}});
    stored.SetStoredSystemField({kBioBirthField, {}, {}});
    stored.SetStoredSystemField({-500, {}, {}});
    BioRegApplyDefaultFieldsSettings(stored);
    EXPECT_EQ(stored.FindField(kBioInbreedingField)->usage, CCmnRegUsageMask{7});
    EXPECT_EQ(stored.FindField(kBioBirthField)->conf.type, ECmnRegFieldType::Date);
    EXPECT_EQ(stored.FindField(kBioDeathField)->usage, (CCmnRegUsageMask{2, 36, 60, 61, 62}));
    EXPECT_EQ(stored.UserFields().DefaultItem().usage, (CCmnRegUsageMask{1, 2, 33, 35, 61, 62}));
    EXPECT_FALSE(stored.FormFieldOrder().contains(-500));
}

TEST_F(AnimalRegister, Check_TellsEachProblemOnce_WithinItsScope)
{
    const int a = AddAnimal(reg, "A", Male), b = AddAnimal(reg, "B", Female, a),
              pup = AddAnimal(reg, "Pup", Male, a, b);
    const int stranger = AddAnimal(reg, "", Male);
    reg.SetRecordParent(a, Male, b);
    SetAnimalValue(reg, b, kBioBirthField, DateValue(1, 2, 2018));
    SetAnimalValue(reg, pup, kBioBirthField, DateValue(0, 0, 2017));
    SetAnimalValue(reg, stranger, kBioBirthField, DateValue(0, 0, 2010));
    SetAnimalValue(reg, stranger, kBioDeathField, DateValue(0, 0, 2009));

    const QStringList problems{"'A' and 'B' are descended from each other, so that each is its own ancestor.",
                               "'Pup' was born (2017) before its dam 'B' (02/01/2018).",
                               "'B' is recorded as female, but is the sire of 'A'."};
    EXPECT_EQ(reg.PedigreeProblemsForRecord({}, pup), problems);
    EXPECT_EQ(reg.PedigreeProblemsForRecord({.allAnimals = true}, pup).size(), 4);
    EXPECT_EQ(reg.PedigreeProblemsForRecord({.loops = false, .sexes = false}, pup), problems.mid(1, 1));
    EXPECT_EQ(reg.PedigreeProblemsForParents({}, 0, stranger),
              (QStringList{"Dog no. 4 is recorded as male, but is the proposed dam.",
                           "Dog no. 4 was born (2010) after its death (2009)."}));
}

TEST_F(AnimalRegister, Check_ReportsDatesThatCannotBeInOrder_WhateverTheirParts)
{
    // A parent must have been born before its pup could be, and a death cannot come before the birth; a partial
    // date may be any of its days.
    struct SCase
    {
        QVariant first, second; // dates of the parent and of the pup; of the birth and of the death
        bool parentReported, deathReported;
    };
    const SCase cases[] = {
        {DateValue(0, 0, 2018), DateValue(0, 0, 2018), false, false},
        {DateValue(0, 3, 2018), DateValue(0, 3, 2018), false, false},
        {DateValue(5, 3, 2018), DateValue(5, 3, 2018), true, false},
        {DateValue(5, 3, 2018), DateValue(6, 3, 2018), false, false},
        {DateValue(6, 3, 2018), DateValue(5, 3, 2018), true, true},
        {DateValue(0, 0, 2018), DateValue(5, 3, 2018), false, false},
        {DateValue(5, 3, 2018), DateValue(0, 0, 2018), false, false},
        {DateValue(0, 0, 2018), DateValue(1, 1, 2018), true, false},
        {DateValue(31, 12, 2018), DateValue(0, 0, 2018), true, false},
        {DateValue(0, 0, 2019), DateValue(0, 0, 2018), true, true},
        {DateValue(0, 0, 2018), DateValue(0, 0, 2019), false, false},
        {DateValue(0, 3, 2018), DateValue(31, 3, 2018), false, false},
        {DateValue(31, 3, 2018), DateValue(0, 3, 2018), true, false},
        {DateValue(0, 4, 2018), DateValue(0, 3, 2018), true, true},
        {DateValue(1, 4, 2018), DateValue(0, 3, 2018), true, true},
        {QVariant(), DateValue(0, 0, 2018), false, false},
        {DateValue(0, 0, 2018), QVariant(), false, false},
    };
    const int dam = AddAnimal(reg, "Dam", Female), pup = AddAnimal(reg, "Pup", Male, 0, dam);
    const int old = AddAnimal(reg, "Old", Male);
    for (const SCase& one : cases) {
        const auto& [first, second, parentReported, deathReported] = one;
        SetAnimalValue(reg, dam, kBioBirthField, first);
        SetAnimalValue(reg, pup, kBioBirthField, second);
        SetAnimalValue(reg, old, kBioBirthField, first);
        SetAnimalValue(reg, old, kBioDeathField, second);
        const QStringList problems = reg.PedigreeProblemsForRecord({.allAnimals = true}, pup);
        EXPECT_EQ(problems.filter("its dam").size(), parentReported) << "case " << &one - cases;
        EXPECT_EQ(problems.filter("after its death").size(), deathReported) << "case " << &one - cases;
    }
}

TEST_F(AnimalRegister, Check_TellsADamThatMayShareThePupsBirthday_AsNotBornBeforeIt)
{
    const int dam = AddAnimal(reg, "Dam", Female), pup = AddAnimal(reg, "Pup", Male, 0, dam);
    const auto problem = [&](const QVariant& damBirth, const QVariant& pupBirth) {
        SetAnimalValue(reg, dam, kBioBirthField, damBirth);
        SetAnimalValue(reg, pup, kBioBirthField, pupBirth);
        return reg.PedigreeProblemsForRecord({}, pup).value(0);
    };
    EXPECT_EQ(problem(DateValue(5, 3, 2018), DateValue(5, 3, 2018)),
              "'Pup' was born (03/05/2018) no later than its dam 'Dam' (03/05/2018).");
    EXPECT_EQ(problem(DateValue(31, 12, 2018), DateValue(0, 0, 2018)),
              "'Pup' was born (2018) no later than its dam 'Dam' (12/31/2018).");
    EXPECT_EQ(problem(DateValue(1, 1, 2019), DateValue(0, 0, 2018)),
              "'Pup' was born (2018) before its dam 'Dam' (01/01/2019).");
}

TEST_F(AnimalRegister, Terminology_IsStored_AndWarnsOfClashes)
{
    EXPECT_EQ(CBioReg::CheckFieldNames(reg, reg.FieldsSettings()), "");
    CBioTerminologySettings words;
    words.SetSpecies(EBioTerminology::Horses);
    words.SetWord(EBioTerm::Dam, false, "Steed");
    words.Exchange(CCmnPersistExchange(true, "words"));
    BioTerminologyExchangeGlobal(CCmnPersistExchange(false, "words"));

    EXPECT_EQ(CBioTerminologySettings::Instance().Species(), EBioTerminology::Custom);
    EXPECT_EQ(BioTerm(EBioTerm::Young, EBioTermFlag::Plural | EBioTermFlag::LowerCase), "foals");
    EXPECT_EQ(BioAncestorTerm(1, Female), "Grandsteed");
    EXPECT_EQ(BioAncestorTerm(3, Unknown, EBioTermFlag::Plural), "GGG-Parents");
    AddUserField(reg, "steed");
    const QString warning = CBioReg::CheckFieldNames(reg, reg.FieldsSettings());
    EXPECT_TRUE(warning.contains("'Steed' is the name of both") && warning.contains("'Sire' and 'Steed' start"))
        << warning;
}
