#pragma once

#include "breeding/animalreg.h"
#include "breeding/terminology.h"
#include "formpanel/themed/recordpicker.h"
#include "output/scene/scenewidget.h"
#include "pedigreeforms/breedingform.h"

#include <functional>

class QAction;
class QCheckBox;

/// One of the forms that the breeding component offers: the objects from which it is built, and its controls.
class CBioFormPage
{
public:
    CBioFormPage(QString key, QString name, QString (*titlePrompt)())
        : key(std::move(key)), name(std::move(name)), titlePrompt(titlePrompt)
    {}
    virtual ~CBioFormPage() = default;

    virtual std::shared_ptr<CCmnThemedFormSettings> Settings() const = 0;
    virtual CBioRegThemedFormStickyState& StickyState() const = 0;
    // These go back to the defaults.
    virtual void DiscardSettings() = 0;
    virtual void DiscardStickyState() = 0;
    // These ignore an object that is meant for another page.
    virtual void AdoptSettings(const std::shared_ptr<CCmnComponentSettings>& offered) = 0;
    virtual void AdoptStickyState(const std::shared_ptr<CCmnComponentStickyState>& offered) = 0;
    /// A form for the scene widget's page, as yet without boxes.
    virtual std::shared_ptr<CBioRegThemedForm> NewForm(const CCmnSceneWidget& sceneWidget,
                                                       std::shared_ptr<CBioReg> reg) const = 0;

    const QString key;
    const QString name;
    QString (*const titlePrompt)();

    QWidget* sidePage = nullptr;
    /// The commands that have a button above the form.
    QList<QAction*> recordActions;
    QAction* checkAction = nullptr;
    QAction* titleSettings = nullptr;
};

template<class Form, class FormSettings, class FormStickyState>
class TBioFormPage : public CBioFormPage
{
public:
    using CBioFormPage::CBioFormPage;

    std::shared_ptr<CCmnThemedFormSettings> Settings() const override { return settings; }
    CBioRegThemedFormStickyState& StickyState() const override { return *stickyState; }
    void DiscardSettings() override { settings = std::make_shared<FormSettings>(); }
    void DiscardStickyState() override { stickyState = std::make_shared<FormStickyState>(); }

    void AdoptSettings(const std::shared_ptr<CCmnComponentSettings>& offered) override
    {
        if (auto own = std::dynamic_pointer_cast<FormSettings>(offered))
            settings = std::move(own);
    }

    void AdoptStickyState(const std::shared_ptr<CCmnComponentStickyState>& offered) override
    {
        if (auto own = std::dynamic_pointer_cast<FormStickyState>(offered))
            stickyState = std::move(own);
    }

    std::shared_ptr<CBioRegThemedForm> NewForm(const CCmnSceneWidget& sceneWidget,
                                               std::shared_ptr<CBioReg> reg) const override
    {
        return std::make_shared<Form>(QPointF(), sceneWidget.PageSize(),
                                      QSizeF(sceneWidget.ResolutionX(), sceneWidget.ResolutionY()), std::move(reg),
                                      settings, stickyState, sidePage);
    }

    std::shared_ptr<FormSettings> settings = std::make_shared<FormSettings>();
    std::shared_ptr<FormStickyState> stickyState = std::make_shared<FormStickyState>();
};

/// An animal that the user chooses for a page: its subject, or the sire or the dam of the trial mating.
struct SBioAnimalChoice
{
    /// 0 for none.
    int RecNo() const { return std::max(storedRecNo(), 0); }
    /// "Dog", "Sire" or "Dam".
    QString Term(EBioTermFlags flags = {}) const
    {
        return side == EBioSex::Unknown ? BioTerm(EBioTerm::Animal, flags) : BioParentTerm(side, flags);
    }

    CBioFormPage& page;
    /// Unknown for a subject.
    EBioSex side;
    EBioIndex index;
    /// The place of the record number in the page's sticky state.
    std::function<int&()> storedRecNo;
    int changeHint;

    CCmnRegRecordPicker picker{};
    QAction* newAction = nullptr;
    QAction* picSettings = nullptr;
    QCheckBox* picSwitch = nullptr;
    // Not every choice has these.
    QAction* deleteAction = nullptr;
    QAction* detailsSettings = nullptr;
    QCheckBox* detailsSwitch = nullptr;
};
