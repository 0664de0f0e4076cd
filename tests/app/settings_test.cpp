#include "app/preferences/preferencesdialog.h"
#include "foundation/streams/datastream.h"
#include "support/animals.h"
#include "support/program.h"
#include "support/snapshot.h"

namespace {

class Settings : public CProgramTest
{
protected:
    void SetUp() override { Start(); }

    /// Five decimals, and accents count.
    void ExpectChangedPreferences(const QString& button)
    {
        driver.Expect<CPreferencesDialog>([button](CPreferencesDialog& dialog) {
            ASSERT_EQ(dialog.Tabs().size(), 4);
            dialog.CurrentTab()->findChild<QSpinBox*>()->setValue(5);
            dialog.SetCurrentTab(dialog.Tabs()[2]);
            ClickButton(dialog, "Ignore accents within index");
            Snapshot(dialog, "preferences");
            ClickButton(dialog, button);
        });
    }

    void ExpectEmbeddingToggled()
    {
        driver.Expect<CCmnTabDialog>([](CCmnTabDialog& dialog) {
            for (QAbstractButton* button : dialog.CurrentTab()->findChildren<QAbstractButton*>()) {
                if (PlainCaption(button->text()).contains("embed", Qt::CaseInsensitive))
                    button->click();
            }
            ClickButton(dialog, "OK");
        });
    }

    bool EmbedsPhotos() const { return window->DocumentWidget()->GetDocumentSettings().general.embedPhotos; }
};

TEST_F(Settings, PreferencesReachTheDocumentAndTheNextRunUntilAllAreReset)
{
    const QString path = folder.filePath("k.ped");
    NewFile();
    AddAnimal(Reg(), "Fido");
    const int emile = AddAnimal(Reg(), "Émile");
    SaveAs(path);
    EXPECT_EQ(Reg().FirstRecordInIndex(EBioIndex::All), emile);

    ExpectChangedPreferences("Cancel");
    ClickButton(*window, "Preferences");
    EXPECT_EQ(Reg().InbreedingSettings().decimals, 2);
    ExpectChangedPreferences("OK");
    driver.ExpectMessage("Please restart Tarvix");
    Choose("File", "Preferences...");
    EXPECT_EQ(Reg().InbreedingSettings().decimals, 5);
    Exit();
    EXPECT_EQ(QSettings().value("preferencesettings/inbreeding/inbreedingdecimals"), 5);

    Launch({path});
    EXPECT_EQ(Reg().InbreedingSettings().decimals, 5);
    EXPECT_NE(Reg().FirstRecordInIndex(EBioIndex::All), emile);
    ExpectButton("Reset All");
    driver.ExpectMessage("reset all preferences", QMessageBox::Yes);
    Choose("File", "Preferences...");
    Exit();

    ExpectChoice("Dogs");
    Launch({path});
    EXPECT_EQ(Reg().InbreedingSettings().decimals, 2);
    EXPECT_EQ(Reg().FirstRecordInIndex(EBioIndex::All), emile);
}

TEST_F(Settings, WithoutAFileTheDefaultsAreEditedAndWithOneItsOwn)
{
    driver.ExpectMessage("There is no file open");
    ExpectEmbeddingToggled();
    ClickButton(*window, "File Settings");
    Exit();

    ExpectButton("Cancel");
    Launch();
    NewFile();
    EXPECT_TRUE(EmbedsPhotos());
    SaveAs(folder.filePath("k.ped"));
    ExpectButton("OK");
    Choose("File", "Settings...");
    EXPECT_FALSE(window->DocumentWidget()->AreDocumentSettingsModified());

    ExpectEmbeddingToggled();
    Choose("File", "Settings...");
    driver.ExpectMessage("The file settings have changed", QMessageBox::Yes);
    NewFile();
    EXPECT_TRUE(EmbedsPhotos());
    driver.ExpectMessage("The file settings have changed", QMessageBox::No);
    Choose("File", "1 k.ped");
    EXPECT_FALSE(EmbedsPhotos());
}

TEST(PreferenceSettings, StreamFormIsTagVersionPresenceAndInbreeding)
{
    const QByteArray stored = QByteArray::fromHex("82 00 01 65 00 0000000a 00000003");
    CPreferenceSettings settings;
    const auto read = [&settings](const QByteArray& bytes) {
        CCmnDataStream stream(bytes);
        return settings.Read(stream);
    };
    EXPECT_TRUE(read(stored));
    EXPECT_FALSE(read(QByteArray::fromHex("82 01 00")));
    QByteArray written;
    CCmnDataStream stream(&written);
    settings.Write(stream);
    EXPECT_EQ(written, stored);

    EXPECT_FALSE(read(stored.chopped(1)));
    EXPECT_EQ(settings, CPreferenceSettings());
}

} // namespace
