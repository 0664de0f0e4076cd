#pragma once

#include "components/hostwidget.h"
#include "formpanel/breeding/breedinginterface.h"
#include "support/animals.h"
#include "support/formdriver.h"
#include "support/printers.h"
#include "support/snapshot.h"

/// A window that hosts the breeding component and nothing else.
class CPanelHost : public CCmnInterfaceHostWidget
{
public:
    CPanelHost()
    {
        AddComponent("Pedigree", "FORMS", "PEDIGREE");
        AddComponent("Cover Sheet", "FORMS", "COVERSHEET");
        AddComponent("Trial Mating", "FORMS", "TRIALMATING");
        CreateWidgets({});
        resize(1300, 700);
    }

    CBioRegThemedFormInterface* component;

protected:
    std::shared_ptr<CCmnInterface> CreateInterface(const QString&, QWidget* parent) override
    {
        auto created = std::make_shared<CBioRegThemedFormInterface>("forms", parent);
        component = created.get();
        return created;
    }
};

/// The component, showing the pedigree of Pup, the son of Rex and Bella.
class FormPanel : public testing::Test
{
protected:
    FormPanel()
    {
        pedigreeState->subjectRecNo = pup;
        host.SetPrintParams(printParams);
        host.SetThemes(themes);
        host.AddComponentSettings(pedigreeSettings);
        host.AddComponentStickyState(pedigreeState);
        host.AddComponentStickyState(trialState);
        host.component->SetReg(reg);
        QObject::connect(reg.get(), &CCmnReg::RegRecordNotification, &host,
                         [this](CCmnReg* sender, int recNo, ECmnRegNotification code) {
                             host.RecordNotification(sender, code, recNo);
                         });
        host.EnableComponents(true);
        host.SetActiveComponent("PEDIGREE", false, true);
        host.show();
        QCoreApplication::processEvents();
    }

    QString MenuOf(const QString& text, int index = 0)
    {
        QString entries;
        driver.Expect<QMenu>([&](QMenu& menu) { entries = EntriesOf(menu); });
        form.RightClick(text, index);
        return entries;
    }

    template<class Button>
    QString Captions()
    {
        QStringList captions;
        for (const Button* button : form.Visible<Button>()) {
            if (host.component->Interface_ContentWidget()->isAncestorOf(button))
                captions << PlainCaption(button->text());
        }
        return captions.join('|');
    }

    const CBioRegRecord& Animal(int recNo) const { return *reg->FindRecord(recNo); }

    /// The current theme loses every style of its own, and the page is drawn afresh without them.
    void StartFromACleanTheme()
    {
        themes->SetCurrent({});
        host.component->Interface_SetVisible(true);
        modified.clear();
    }

    std::shared_ptr<CBioReg> reg = NewAnimalRegister();
    const int rex = AddAnimal(*reg, "Rex", EBioSex::Male);
    const int bella = AddAnimal(*reg, "Bella", EBioSex::Female);
    const int pup = AddAnimal(*reg, "Pup", EBioSex::Male, rex, bella);
    std::shared_ptr<CCmnPrintParams> printParams = std::make_shared<CCmnPrintParams>();
    std::shared_ptr<CCmnThemes> themes = std::make_shared<CCmnThemes>();
    std::shared_ptr<CBioRegPedigreeSettings> pedigreeSettings = std::make_shared<CBioRegPedigreeSettings>();
    std::shared_ptr<CBioRegPedigreeStickyState> pedigreeState = std::make_shared<CBioRegPedigreeStickyState>();
    std::shared_ptr<CBioRegTrialMatingStickyState> trialState = std::make_shared<CBioRegTrialMatingStickyState>();

    CModalDriver driver;
    CPanelHost host;
    CFormDriver form{host};
    QSignalSpy modified{host.component, &CCmnThemedFormInterface::SettingsModified};
};
