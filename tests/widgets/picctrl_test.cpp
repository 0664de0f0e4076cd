#include "widgets/pictures/picctrl.h"

#include "foundation/settings/mappedfolders.h"
#include "foundation/settings/systemsettings.h"
#include "foundation/streams/datastream.h"
#include "foundation/text/fill.h"
#include "support/files.h"
#include "support/modaldriver.h"
#include "support/snapshot.h"
#include "widgets/exchange/dataexchange.h"
#include "widgets/pictures/pixmapwidget.h"

#include <QLayout>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

class PicCtrl : public testing::Test
{
protected:
    PicCtrl()
    {
        QImage image(40, 10, QImage::Format_RGB32);
        image.fill(QColor(100, 100, 100));
        image.save(photo);
        window.setLayout(ctrl.Layout());
        window.show();
    }
    ~PicCtrl() override { CCmnPicCtrl::s_embedPictures = false; }

    void Load(CCmnPic pic)
    {
        CCmnDataExchange dx(ECmnExchangeDirection::Load);
        ctrl.DoDataExchange(&dx, &pic);
    }

    CCmnPic Saved()
    {
        CCmnPic pic;
        CCmnDataExchange dx(ECmnExchangeDirection::Save);
        ctrl.DoDataExchange(&dx, &pic);
        return pic;
    }

    CCmnPixmapWidget& Preview() { return *window.findChild<CCmnPixmapWidget*>(); }

    QTemporaryDir folder;
    QString photo = folder.filePath("rex.png");
    QWidget window;
    CCmnPicCtrl& ctrl = *new CCmnPicCtrl(&window, 45, 15);
    CModalDriver driver;
};

} // namespace

TEST_F(PicCtrl, Select_StoresThePathOrTheBytes_AndKeepsTheAdjustments)
{
    Load({});
    driver.ExpectFileDialog(photo).ExpectFileDialog(photo);
    ClickButton(window, "Add Photo");
    EXPECT_EQ(Saved().m_fileName, photo);
    EXPECT_TRUE(ctrl.IsPictureNewlyAdded());

    window.findChild<QSlider*>()->setValue(20);
    const QImage shown = Preview().grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, shown.height() / 2), QColor(151, 151, 151));
    EXPECT_NE(shown.pixelColor(shown.width() / 2, 2), QColor(151, 151, 151));
    Snapshot(window, "photo");

    CCmnPicCtrl::s_embedPictures = true;
    ClickButton(window, "Add Photo");
    const CCmnPic embedded = Saved();
    EXPECT_EQ(embedded.m_bytes, ReadFile(photo));
    EXPECT_EQ(embedded.m_fileName, "");
    EXPECT_EQ(embedded.m_brightness, 20);
}

TEST_F(PicCtrl, APhotoLargerThanADataFileHolds_IsNotEmbeddedButTold_AndMayStillBeLinkedByItsPath)
{
    // A photo with junk after the image, as some cameras write, one byte past what a data file holds.
    QFile large(folder.filePath("large.png"));
    ASSERT_TRUE(QFile::copy(photo, large.fileName()));
    ASSERT_TRUE(large.resize(kCmnMostByteArrayBytes));
    CCmnPicCtrl::s_embedPictures = true;
    Load({});
    driver.ExpectFileDialog(large.fileName());
    emit Preview().clicked();
    EXPECT_EQ(Saved().m_bytes.size(), kCmnMostByteArrayBytes);

    ASSERT_TRUE(large.resize(kCmnMostByteArrayBytes + 1));
    Load({});
    driver.ExpectFileDialog(large.fileName())
        .ExpectMessage(CmnFill("Not added (%1), it takes 268,435,457 bytes, and a data file holds no more than "
                               "268,435,456 in one photo. Choose a smaller photo",
                               large.fileName()));
    emit Preview().clicked();
    EXPECT_TRUE(Saved().IsEmpty());

    CCmnPicCtrl::s_embedPictures = false;
    driver.ExpectFileDialog(large.fileName());
    emit Preview().clicked();
    EXPECT_EQ(Saved().m_fileName, large.fileName());
}

TEST_F(PicCtrl, SelectOfNoImage_WarnsAndRemembersOnlyTheFolder)
{
    Load({});
    WriteFile(folder.filePath("text.png"), "no image");
    driver.ExpectFileDialog(folder.filePath("text.png")).ExpectMessage("Failed to load");
    emit Preview().clicked();
    EXPECT_TRUE(Saved().IsEmpty());
    EXPECT_FALSE(ctrl.IsPictureNewlyAdded());
    EXPECT_EQ(CmnSystemSettings()->namedStrings["CmnLastPicFolder"], folder.path());

    const QString pipe = folder.filePath("pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0666), 0);
    CFifoWatchdog watchdog(pipe);
    driver.ExpectFileDialog(pipe).ExpectMessage(CmnFill("Failed to load (%1), it is a named pipe, not a file", pipe));
    emit Preview().clicked();
    EXPECT_FALSE(watchdog.Stop());
    EXPECT_TRUE(Saved().IsEmpty());
}

TEST_F(PicCtrl, BrokenLink_CanBeRemoved)
{
    CCmnPic broken;
    broken.m_fileName = "/nowhere/rex.png";
    broken.m_gamma = 50;
    Load(broken);
    EXPECT_TRUE(Preview().Message().contains("/nowhere/rex.png"));
    EXPECT_FALSE(window.findChild<QSlider*>()->isEnabled());
    Snapshot(window, "photo-broken");

    ClickButton(window, "Remove Photo");
    EXPECT_EQ(Saved(), CCmnPic());
    EXPECT_EQ(Preview().Message(), "");
}

TEST_F(PicCtrl, MappedPictureWithOddValues_IsShownAndLeftAsItWas)
{
    CmnMappedFolderSettings()->AddMapping("/old/disk", folder.path());
    CCmnPic pic;
    pic.m_fileName = "/old/disk/rex.png";
    pic.m_rotation = 4;
    pic.m_contrast = 900;
    Load(pic);
    EXPECT_EQ(Preview().Pixmap().size(), QSize(40, 10));
    EXPECT_EQ(Saved(), pic);
    EXPECT_FALSE(ctrl.IsPictureNewlyAdded());
}

TEST(CroppingAdvice, EscapesItsWords_AndCanBeSwitchedOff)
{
    CModalDriver driver;
    driver.ExpectMessage("<p>You have set a photo for &lt;Rex&gt;.</p>");
    CmnWarnPictureCropping(nullptr, {-1, -1}, "design_croppingpics.html", "a photo for <Rex>", "the paper");
    CmnSystemSettings()->rememberedAnswers[101] = QMessageBox::Ok;
    CmnWarnPictureCropping(nullptr, {-1, -1}, {}, "a photo", "the paper");
}
