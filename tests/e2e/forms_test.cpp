#include "support/animals.h"
#include "support/formdriver.h"
#include "support/program.h"
#include "support/programs.h"
#include "support/propertyrows.h"
#include "support/snapshot.h"
#include "widgets/messages/messagesdialog.h"

#include <QTextEdit>

namespace {

/// The program with a new file open.
class Breeder : public CProgramTest
{
protected:
    Breeder()
    {
        Start();
        NewFile();
        window->resize(1300, 750);
        QCoreApplication::processEvents();
    }

    CFormDriver Form() const { return CFormDriver(*window); }
    bool SettingsModified() const { return window->DocumentWidget()->AreDocumentSettingsModified(); }

    /// Pup, the son of Rex and Bella, on the pedigree.
    void AddFamily()
    {
        const int rex = AddAnimal(Reg(), "Rex", EBioSex::Male);
        AddAnimal(Reg(), "Pup", EBioSex::Male, rex, AddAnimal(Reg(), "Bella", EBioSex::Female));
        Form().Pick("Pup");
    }

    void SaveAndReopen()
    {
        const QString path = folder.filePath("kennel.ped");
        SaveAs(path);
        Exit();
        Launch({path});
        QCoreApplication::processEvents();
    }

    /// The path of the form on show, exported.
    QString ExportPdf()
    {
        const QString path = folder.filePath("form.pdf");
        driver.ExpectMessage("does NOT save your data").ExpectFileDialog(path);
        driver.ExpectMessage("view the file you just created", QMessageBox::No);
        ClickButton(*window, "PDF");
        return path;
    }

    /// The colour of the page in the corner of a box's text.
    QColor ColourBehind(const QString& text, int index = 0) const
    {
        QImage dot(1, 1, QImage::Format_RGB32);
        QPainter painter(&dot);
        Form().View().scene()->render(&painter, dot.rect(),
                                      {Form().Item(text, index).sceneBoundingRect().topLeft(), QSizeF(1, 1)});
        painter.end();
        return dot.pixelColor(0, 0);
    }
};

/// How many pixels of the PDF's first page have that pure colour, but for the loss in compressing a picture.
int PixelsInPdf(const QString& path, const QColor& colour)
{
    RunProgram("pdftoppm", {"-r", "40", "-png", "-singlefile", path, path});
    const QImage page = QImage(path + ".png").convertToFormat(QImage::Format_RGB32);
    const auto* first = reinterpret_cast<const QRgb*>(page.constBits());
    constexpr QRgb kHighBits = 0xf0f0f0;
    return int(std::count_if(first, first + page.width() * page.height(),
                             [&](QRgb pixel) { return (pixel & kHighBits) == (colour.rgb() & kHighBits); }));
}

TEST_F(Breeder, BuildsAPedigreeByClickingAndSendsItAsAPdf)
{
    driver.Expect(EnterAnimal("New Dog", "Pup", "Male"));
    Form().Click("Click to start a new pedigree");
    driver.Expect(EnterAnimal("New Sire", "Rex"));
    Form().Click("Click to set Sire");
    driver.Expect(EnterAnimal("New Dam", "Bella"));
    Form().Click("Click to set Dam");
    driver.Expect(Press("Set Sire", "Add New")).Expect(EnterAnimal("New Sire", "Max"));
    Form().Click("Click to set Grandsire");
    driver.Expect(Press("Set Dam", "Add New")).Expect(EnterAnimal("New Dam", "Fly"));
    Form().Click("Click to set Granddam");
    driver.Expect(Press("Set Sire", "Select")).Expect(SelectAnimal("Max"));
    Form().Click("Click to set Grandsire");
    EXPECT_EQ(Form().View().scene()->mouseGrabberItem(), nullptr);
    EXPECT_EQ(ColourBehind("Max"), Qt::white);
    Form().Combo("Ancestor Highlight: ").setCurrentText("Highlight Repeat Ancestors");

    SaveAndReopen();
    Snapshot(*window, "built-pedigree");
    // The parents are half-siblings: (1/2)^3.
    EXPECT_EQ(Form().Count("12.50%"), 1);
    EXPECT_NE(ColourBehind("Max"), Qt::white);
    EXPECT_EQ(ColourBehind("Max", 1), ColourBehind("Max"));
    EXPECT_EQ(ColourBehind("Fly"), Qt::white);

    const QString text = PdfText(ExportPdf());
    for (const auto& [name, count] :
         {std::pair{"Pup", 1}, {"Rex", 1}, {"Bella", 1}, {"Max", 2}, {"Fly", 1}, {"Click", 0}})
        EXPECT_EQ(text.count(name), count) << name;
    EXPECT_EQ(Form().Count("Click to set Granddam"), 1);
}

TEST_F(Breeder, ChangesASireButCannotMakeALoop)
{
    AddFamily();
    driver.Expect(Press("Set Sire", "Select")).Expect(SelectAnimal("Pup"));
    driver.ExpectMessage(
        "Sorry, this record cannot be used because it would cause an ancestor to be descended from itself.");
    AddAnimal(Reg(), "Max", EBioSex::Male);
    Form().Click("Click to set Grandsire");
    EXPECT_EQ(Form().Count("Pup"), 1);

    driver.Expect<QMenu>([](QMenu& menu) {
        EXPECT_TRUE(EntriesOf(menu).startsWith("Edit Sire - Rex...|Display Pedigree Of Sire - Rex|"));
        ChooseMenuEntry(menu, "Remove Sire - Rex...");
    });
    driver.ExpectMessage("Do you want to remove the sire 'Rex' of 'Pup'?")
        .ExpectMessage("Sire removed.", QMessageBox::No);
    Form().RightClick("Rex");
    EXPECT_EQ(Form().Count("Rex"), 0);
    EXPECT_EQ(Form().Listed(), "Bella Max [Pup] Rex: 4 dogs");
}

TEST_F(Breeder, ListsFollowTheRegister)
{
    EXPECT_EQ(Form().Listed(), ": 0 dogs");
    EXPECT_FALSE(MenuEntry("Record", "Delete Dog...")->isEnabled());
    driver.Expect(EnterAnimal("New Dog", "Ace", "Male"));
    ClickButton(*window, "New Dog");
    EXPECT_EQ(Form().Listed(), "[Ace]: 1 dog");
    AddFamily();

    driver.Expect(EnterAnimal("Dog Details", "Zoe", "Female"));
    Form().Pick("Ace", 0, true);
    EXPECT_EQ(Form().Listed(), "Bella Pup Rex [Zoe]: 4 dogs");
    EXPECT_EQ(Form().Count("Zoe"), 1);
    Form().ShowPage("Trial Mating");
    EXPECT_EQ(Form().Listed(0).remove('[').remove(']'), "Pup Rex: 2 sires");
    EXPECT_EQ(Form().Listed(1), "[Bella] Zoe: 2 dams");

    Form().ShowPage("Pedigree");
    QTest::keyClicks(&Form().FindBox(), "r");
    driver.ExpectMessage("permanently delete the dog named 'Rex' from your data file?", QMessageBox::Yes);
    Choose("Record", "Delete Dog...");
    EXPECT_EQ(Form().Listed(), "Bella Pup [Zoe]: 3 dogs");
    EXPECT_EQ(Form().Count("Zoe"), 1);
}

TEST_F(Breeder, FindsTheFormAndItsAnimalsAsTheyWereLeft)
{
    AddFamily();
    Form().ShowPage("Trial Mating");
    Form().Pick("Pup");
    window->DocumentWidget()->SetDocumentSettingsModified(false);
    Form().Combo("Ancestor Highlight: ").setCurrentIndex(2);
    EXPECT_FALSE(SettingsModified());
    Form().Combo("Ancestor Generations: ").setCurrentText("2");
    EXPECT_TRUE(SettingsModified());

    SaveAndReopen();
    EXPECT_FALSE(SettingsModified());
    EXPECT_EQ(Form().Listed(0), "[Pup] Rex: 2 sires");
    EXPECT_EQ(Form().Combo("Ancestor Highlight: ").currentIndex(), 2);
    EXPECT_EQ(Form().Combo("Ancestor Generations: ").currentText(), "2");
    Form().ShowPage("Pedigree");
    EXPECT_EQ(Form().Listed(), "Bella [Pup] Rex: 3 dogs");
    EXPECT_EQ(Form().Combo("Ancestor Generations: ").currentText(), "4");
}

TEST_F(Breeder, FoldsTheCoverSheet)
{
    Form().ShowPage("Cover Sheet");
    driver.Expect(EnterAnimal("New Dog", "Pup"));
    Form().Click("Click to start a new cover sheet");
    for (int folds = 0; folds <= 2; ++folds) {
        Form().Combo("Style: ").setCurrentIndex(folds);
        EXPECT_EQ(Form().Count("Pup"), 1);
        EXPECT_EQ(Form().Count("Click to edit"), folds);
    }
    driver.Expect(Press("Inside Flap Settings", "Cancel"));
    Form().Click("Click to edit", 0);
    driver.Expect(Press("Reverse (Back Page) Settings", "Cancel"));
    Form().Click("Click to edit", 1);
    const QString text = PdfText(ExportPdf());
    EXPECT_TRUE(text.contains("Pup"));
    EXPECT_FALSE(text.contains("Click to set"));
}

TEST_F(Breeder, TriesAMatingAndChecksIt)
{
    Form().ShowPage("Trial Mating");
    driver.Expect(Press("Set Trial Mating Parents", "Add New Dam")).Expect(EnterAnimal("New Dog", "Fly"));
    Form().Click("Click to start a new trial mating");
    const int fly = Reg().FirstRecordInIndex(EBioIndex::Females);
    const int son = AddAnimal(Reg(), "Son", EBioSex::Male, 0, fly);
    Form().Pick("Son");
    // A mother and her son: (1/2)^2.
    EXPECT_EQ(Form().Count("25.00%"), 1);
    ExpectButton("OK");
    driver.ExpectMessage("No errors found.");
    Choose("Record", "Check For Errors...");

    SetAnimalValue(Reg(), fly, kBioBirthField, DateValue(1, 1, 2020));
    SetAnimalValue(Reg(), son, kBioBirthField, DateValue(1, 1, 2015));
    Reg().SetRecordParent(son, EBioSex::Male, AddAnimal(Reg(), "Lady", EBioSex::Female));
    ExpectButton("OK");
    driver.Expect<CCmnMessagesDialog>([](QDialog& report) {
        const QListWidget& problems = *report.findChild<QListWidget*>();
        EXPECT_EQ(report.findChild<QLabel*>()->text(), "2 issue(s) found:");
        EXPECT_EQ(problems.findItems("'Lady' is recorded as female", Qt::MatchStartsWith).size(), 1);
        EXPECT_EQ(problems.findItems("'Son' was born", Qt::MatchStartsWith).size(), 1);
    });
    Choose("Record", "Check For Errors...");
}

TEST_F(Breeder, SeesAnotherSpeciesAtOnce)
{
    AddFamily();
    driver.Expect<QDialog>([](QDialog& dialog) {
        Labelled<QComboBox>(dialog, "Species:").setCurrentText("Horses");
        ClickButton(dialog, "OK");
    });
    Choose("File", "Preferences...");
    EXPECT_EQ(Form().Count("Click to set horse's photo"), 1);
    EXPECT_EQ(Form().Listed(), "Bella [Pup] Rex: 3 horses");
    EXPECT_TRUE(MenuEntry("Record", "New Horse..."));
}

TEST_F(Breeder, SeesAChangeOfTheFieldsAtOnce)
{
    AddFamily();
    CDocumentSettings settings = window->DocumentWidget()->GetDocumentSettings();
    const auto other = NewAnimalRegister();
    const int coat = AddUserField(*other, "Coat");
    settings.fields = other->FieldsSettings();
    window->DocumentWidget()->SetDocumentSettings(settings);

    driver.Expect<QDialog>([](QDialog& dialog) {
        TypeInto(Labelled(dialog, "Coat:"), "Brindle");
        ClickButton(dialog, "OK");
    });
    Form().Click("Pup");
    EXPECT_TRUE(Reg().HasFieldValues(coat));
    EXPECT_EQ(Form().Count("Coat: Brindle"), 1);
}

TEST_F(Breeder, RestylesThePedigreeAndKeepsTheLook)
{
    AddFamily();
    const QImage plain = Form().Picture();
    const auto fillTitle = [this](std::optional<QColor> colour, const QString& button) {
        driver.ExpectMenu("Title Settings...").Expect<QDialog>([&](QDialog& dialog) {
            if (colour) {
                CPropertyRow(dialog, "Fill Color").ChooseColour(*colour);
                CPropertyRow(dialog, "Fill Style").SetAutomatic(false).Control<QComboBox>().setCurrentIndex(1);
            }
            ClickButton(dialog, button);
        });
        Form().RightClick("Pup");
    };
    fillTitle(Qt::yellow, "Cancel");
    fillTitle({}, "OK");
    EXPECT_TRUE(Form().Picture() == plain);
    fillTitle(Qt::yellow, "OK");
    EXPECT_EQ(ColourBehind("Pup"), Qt::yellow);

    const auto expectPicture = [this](const QString& name, const QColor& colour) {
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = folder.filePath(name + ".png");
        ASSERT_TRUE(picture.save(path));
        driver.Expect<QDialog>([this, name, path](QDialog& dialog) {
            driver.ExpectFileDialog(path);
            ClickButton(dialog, "Add Photo");
            driver.ExpectMessage(name + " photo");
            ClickButton(dialog, "OK");
        });
    };
    expectPicture("logo", Qt::red);
    Form().Click("Click to set logo");
    ClickButton(*window, "Design Mode");
    expectPicture("background", Qt::green);
    ClickButton(*window, "Background Settings");
    ClickButton(*window, "Design Mode");

    ClickButton(*window, "Signature");
    driver.Expect<QDialog>([](QDialog& dialog) {
        dialog.findChild<QTextEdit*>()->setPlainText("Bred by Ann");
        ClickButton(dialog, "OK");
    });
    Form().Click("I certify this pedigree");

    const QImage restyled = Form().Picture();
    SaveAndReopen();
    EXPECT_TRUE(Form().Picture() == restyled);
    const QString pdf = ExportPdf();
    EXPECT_TRUE(PdfText(pdf).contains("Bred by Ann"));
    for (const QColor colour : {Qt::yellow, Qt::red, Qt::green})
        EXPECT_GT(PixelsInPdf(pdf, colour), 500) << qPrintable(colour.name());
}

} // namespace
