#include "document/document.h"

#include "document/documents.h"
#include "support/animals.h"
#include "support/printers.h"

TEST(Document, BackgroundHooksRunOnTransitionsOnly)
{
    struct CLogging : CCmnDocument
    {
        void OnStartBackgroundActivity() override { log += "start "; }
        void OnStopBackgroundActivity() override { log += "stop "; }
        void OnSuspendBackgroundActivity() override { log += "suspend "; }
        void OnResumeBackgroundActivity() override { log += "resume "; }
        QString log;
    } document;

    for (int round = 0; round < 2; ++round) {
        document.SuspendBackgroundActivity();
        document.SuspendBackgroundActivity();
        document.ResumeBackgroundActivity();
        document.ResumeBackgroundActivity();
        document.StartBackgroundActivity();
    }
    document.Reset();
    EXPECT_EQ(document.log, "start suspend resume stop ");
}

TEST(Document, ValuesOfMissingFieldsGoOnlyWhenTheUserChangesTheSettings)
{
    CDocument document;
    CBioReg& reg = *document.Reg();
    document.ApplyDocumentSettings(SettingsWithFields({"Coat"}), true);
    SetAnimalValue(reg, AddAnimal(reg, "Rex"), 1, "Wire");

    CDocumentSettings settings;
    settings.general.nameFormat.includeSuffix = false;
    document.ApplyDocumentSettings(settings, true);
    EXPECT_TRUE(reg.HasFieldValues(1));
    EXPECT_FALSE(reg.NameFormat().includeSuffix);

    document.ApplyDocumentSettings(SettingsWithFields({"Coat"}), true);
    document.ApplyDocumentSettings(settings, false);
    EXPECT_FALSE(reg.HasFieldValues(1));
}
