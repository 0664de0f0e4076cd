#include "forms/dialogs/fontctrl.h"

#include "support/printers.h"

#include <QComboBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class FontCtrl : public testing::Test
{
protected:
    FontCtrl() { owner.setLayout(ctrl->Layout()); }
    QComboBox& Box(int index) const { return *owner.findChildren<QComboBox*>().at(index); }

    enum { kFace, kSize, kStyle };
    QWidget owner;
    CCmnFontCtrl* ctrl = new CCmnFontCtrl(
        &owner, ECmnFontCtrlOption::Face | ECmnFontCtrlOption::Style | ECmnFontCtrlOption::Size, "font");
    QSignalSpy changes{ctrl, &CCmnFontCtrl::SignalFontChanged};
};

} // namespace

TEST_F(FontCtrl, ALoadedSpec_ComesBackUnchangedAndUnannounced)
{
    for (const QString spec : {"DejaVu Serif;12;Bold", "DejaVu Serif;13;Bold", "Not Installed;19;Bold Italic",
                               "DejaVu Sans;200;No Such Style", "Not Installed;5;Normal"}) {
        ctrl->SetFontSpec(spec);
        EXPECT_EQ(ctrl->FontSpec(), spec);
    }
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(FontCtrl, EachChoice_IsAnnouncedOnceAndKeepsTheOtherParts)
{
    ctrl->SetFontSpec("Not Installed;13;Bold");
    Box(kSize).setCurrentIndex(Box(kSize).currentIndex() + 1);
    EXPECT_EQ(ctrl->FontSpec(), "Not Installed;14;Bold");

    ctrl->SetFontSpec("Not Installed;13;Bold");
    Box(kStyle).setCurrentText("Italic");
    EXPECT_EQ(ctrl->FontSpec(), "Not Installed;13;Italic");

    ctrl->SetFontSpec("Not Installed;13;Bold");
    Box(kFace).setCurrentIndex(Box(kFace).findText("DejaVu Serif"));
    EXPECT_EQ(ctrl->FontSpec(), "DejaVu Serif;13;Bold");
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(FontCtrl, AFaceThatLacksTheStyle_StartsInItsPlainOne)
{
    ctrl->SetFontSpec("Not Installed;11;Normal");
    Box(kFace).setCurrentIndex(Box(kFace).findText("DejaVu Serif"));
    EXPECT_EQ(ctrl->FontSpec(), "DejaVu Serif;11;Book");
}
