#include "breeding/animalreg.h"
#include "document/file/documentfile.h"
#include "support/files.h"
#include "support/legacy/filewriter.h"
#include "support/modaldriver.h"
#include "support/printers.h"

TEST(DocumentImport, LegacyFileBecomesAnUnsavedDocumentWithItsOwnFields)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("kennel.DDB");
    WriteFile(path, WriteLegacyFile(OrvanelKennel()).bytes);
    CDocumentSettings defaults;
    defaults.general.embedPhotos = true;
    CModalDriver driver;

    driver.Expect<QDialog>([](QDialog& dialog) { dialog.reject(); });
    const SOpenedDocument cancelled = OpenDocumentFile(path);
    EXPECT_EQ(cancelled.error, "Import cancelled");
    EXPECT_FALSE(cancelled.document);

    driver.Expect<QDialog>([](QDialog& dialog) { dialog.accept(); });
    const SOpenedDocument opened = OpenDocumentFile(path, 0, defaults);
    ASSERT_EQ(opened.error, "");
    EXPECT_EQ(opened.document->Reg()->RecordCount(), 3);
    EXPECT_TRUE(opened.document->IsModified());
    EXPECT_EQ(opened.document->Path(), "");
    EXPECT_TRUE(opened.settings.fields.UserFields().Contains("Breeder"));
    EXPECT_TRUE(opened.settings.general.embedPhotos);
}
