#include "breeding/animalreg.h"
#include "document/file/documentfile.h"
#include "pedigreeforms/defaulttheme.h"
#include "support/files.h"
#include "support/printers.h"

namespace {

// Not a QDir, which would read the system locale before the test program has set it.
const QString kSamples = ":/inbuiltsample";

int FullGenerations(const CBioReg& reg, int recNo)
{
    const CBioRegRecord& animal = *reg.FindRecord(recNo);
    if (!animal.sire || !animal.dam)
        return 0;
    return 1 + std::min(FullGenerations(reg, animal.sire), FullGenerations(reg, animal.dam));
}

void ExpectLineBredWithPortrait(const CBioReg& reg, int recNo, EBioSex sex)
{
    const CBioRegRecord& animal = *reg.FindRecord(recNo);
    EXPECT_EQ(animal.sex, sex);
    EXPECT_GE(FullGenerations(reg, recNo), 5);
    EXPECT_GT(reg.Inbreeding(animal), 0);
    EXPECT_FALSE(QImage::fromData(animal.photo->m_bytes).isNull());
}

} // namespace

TEST(SampleFiles, EachOpensWithARelatedPairAndASoundPedigree)
{
    const QStringList names = QDir(kSamples).entryList({"*.ped"});
    EXPECT_EQ(names.size(), 11);
    EXPECT_TRUE(QDir(kSamples).exists("config.txt"));
    for (const QString& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ReadFile(QDir(kSamples).filePath(name).replace(".ped", ".info")).contains("DATA " + name.toUtf8()));
        const SOpenedDocument opened = OpenDocumentFile(QDir(kSamples).filePath(name));
        ASSERT_EQ(opened.error + opened.notice, "");
        opened.document->ApplyDocumentSettings(opened.settings, true);
        const CBioReg& reg = *opened.document->Reg();

        ExpectLineBredWithPortrait(reg, 1, EBioSex::Male);
        ExpectLineBredWithPortrait(reg, 2, EBioSex::Female);
        CBioRegRecord offspring;
        offspring.sire = 1;
        offspring.dam = 2;
        EXPECT_GT(reg.Inbreeding(offspring), 0);
        EXPECT_EQ(reg.PedigreeProblemsForRecord({.allAnimals = true}, 1), QStringList());

        // Every page of the sample's cover sheet can be handed out as it is.
        const CCmnTheme& theme = opened.settings.themes->Current();
        for (const SCmnThemedBox& box : {kBioCoverSheetReverseBox, kBioCoverSheetFlapBox}) {
            const QString text =
                theme.FindValue<CCmnThemedFormBoxGenericData>(box.dataKey, BioRegDefaultTheme()).text.text;
            EXPECT_FALSE(text.contains("Click to")) << qPrintable(text);
        }
    }
}

TEST(SampleFiles, UserFieldsExampleHasAValueOfEveryType)
{
    const SOpenedDocument opened = OpenDocumentFile(QDir(kSamples).filePath("userfields.ped"));
    ASSERT_TRUE(opened.document);
    QSet<int> types;
    for (const CCmnRegUserField& field : opened.settings.fields.UserFields().Values()) {
        if (opened.document->Reg()->FindRecord(1)->Value(field.id, field.conf.ValueKind()).isValid())
            types << int(field.conf.type);
    }
    EXPECT_EQ(types.size(), 8);
}
