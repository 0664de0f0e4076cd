#include "forms/themes/themescombobox.h"

#include "support/modaldriver.h"

TEST(ThemesComboBox, AddTheme_MakesTheNewThemeCurrent)
{
    CCmnThemes themes;
    CCmnThemesNamesComboBox chooser;
    const QComboBox* box = chooser.Create(themes);
    CModalDriver driver;
    driver.Expect<CCmnGetStringDialog>([](CCmnGetStringDialog& dialog) {
        dialog.findChild<QLineEdit*>()->setText("Blue");
        dialog.accept();
    });
    chooser.InvokeIndex(box->findText("Add Theme..."), &themes, nullptr);
    EXPECT_EQ(themes.CurrentName(), "Blue");
    EXPECT_EQ(box->currentText(), "Blue");
}
