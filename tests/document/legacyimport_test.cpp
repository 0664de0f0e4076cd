#include "document/file/documentfile.h"

#include "breeding/animalreg.h"
#include "support/files.h"
#include "support/legacy/filewriter.h"
#include "support/modaldriver.h"

#include <QTemporaryDir>

TEST(DocumentLegacyImport, GivesAModifiedDocument_WhoseAnimalsAndFieldsSurviveSaving)
{
    const QTemporaryDir folder;
    SLegacyDatabase database = OrvanelKennel();
    database.animals[1].texts[40] = {"AB 1", ELegacyTextForm::Packed};
    WriteFile(folder.filePath("kennel.DDB"), WriteLegacyFile(database).bytes);
    CModalDriver driver;
    driver.Expect<QDialog>([](QDialog& options) { ClickButton(options, "OK"); });

    const SOpenedDocument imported = OpenDocumentFile(folder.filePath("kennel.DDB"));
    ASSERT_EQ(imported.error, "");
    EXPECT_TRUE(imported.document->IsModified());
    EXPECT_EQ(imported.messages.size(), 1);
    ASSERT_EQ(SaveDocumentFile(folder.filePath("kennel.ped"), *imported.document, imported.settings).error, "");

    const SOpenedDocument saved = OpenDocumentFile(folder.filePath("kennel.ped"));
    ASSERT_EQ(saved.error, "");
    saved.document->ApplyDocumentSettings(saved.settings, true);
    const CBioReg& reg = *saved.document->Reg();
    EXPECT_EQ(reg.RecordName(reg.FindRecord(1)->dam), "Šárka");
    EXPECT_EQ(reg.FindRecord(1)->Value(reg.FieldLabelToID("Breeder"), ECmnDataType::String), "Mrs Ann O'Neill");
}
