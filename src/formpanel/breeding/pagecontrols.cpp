#include "analysis/highlightcombo.h"
#include "breeding/dialogs/foldscombo.h"
#include "formpanel/breeding/breedinginterface.h"
#include "foundation/text/fill.h"
#include "widgets/controls/accelerators.h"
#include "widgets/controls/comboboxes.h"

#include <QAction>

namespace {

using Self = CBioRegThemedFormInterface;

// The places in the side panel, between those of the form-wide controls.
constexpr int kHeaderSwitchOrder = 100;
constexpr int kContentSwitchOrder = 200;
constexpr int kHeaderButtonOrder = 300;
constexpr int kContentButtonOrder = 400;

constexpr EBioTermFlag kLower = EBioTermFlag::LowerCase;

/// For an action or a check box; both texts are plain.
template<class Control>
void SetTexts(Control* control, const QString& text, const QString& tip = {})
{
    control->setText(CmnLiteralCaption(text));
    control->setToolTip(tip);
}

void SetCommonTexts(SBioAnimalChoice& choice)
{
    const QString lower = choice.Term(kLower);
    choice.picker.SetNouns(lower, choice.Term(kLower | EBioTermFlag::Plural));
    SetTexts(choice.newAction, CmnFill("New %1...", choice.Term()),
             CmnFill("Add a new %1 (one that you have not previously added to your data file)", lower));
}

void SetSubjectTexts(SBioAnimalChoice& subject, const QString& photo, const QString& picSwitchText)
{
    const QString lower = subject.Term(kLower);
    SetCommonTexts(subject);
    SetTexts(subject.deleteAction, CmnFill("Delete %1...", subject.Term()),
             CmnFill("Permanently delete the displayed %1 from your data file", lower));
    subject.page.checkAction->setToolTip(CmnFill("Check this %1 for data inconsistencies", lower));
    SetTexts(subject.picSettings, CmnFill("%1 Settings...", photo));
    SetTexts(subject.picSwitch, picSwitchText,
             CmnFill("Display the %1's %2 within the %3", lower, photo.toLower(), subject.page.name.toLower()));
}

void SetParentTexts(SBioAnimalChoice& parent, const QString& photo)
{
    const QString term = parent.Term();
    SetCommonTexts(parent);
    parent.picker.SetTitle(parent.Term(EBioTermFlag::Plural));
    SetTexts(parent.picSwitch, CmnFill("%1's %2", term, photo),
             CmnFill("Hide or show the %1's %2", parent.Term(kLower), photo.toLower()));
    SetTexts(parent.picSettings, CmnFill("%1 %2 Settings...", term, photo));
    SetTexts(parent.detailsSwitch, CmnFill("%1 Details", term), CmnFill("Hide or show the %1 Details Box", term));
    SetTexts(parent.detailsSettings, CmnFill("%1 Details Settings...", term));
}

} // namespace

void CBioRegThemedFormInterface::Interface_TakeNoteOfPreferenceSettings()
{
    SetSubjectTexts(m_coverSheetSubject, kPhoto, CmnFill("%1's %2", m_coverSheetSubject.Term(), kPhoto));
    SetSubjectTexts(m_pedigreeSubject, kPhoto, kPhoto);
    SetParentTexts(m_sire, kPhoto);
    SetParentTexts(m_dam, kPhoto);
    m_trialMating.checkAction->setToolTip(
        CmnFill("Check the %1 and %2 for data inconsistencies", m_sire.Term(kLower), m_dam.Term(kLower)));
}

void CBioRegThemedFormInterface::ThemedFormInterface_UpdateFormMenus()
{
    CCmnRegThemedFormInterface::ThemedFormInterface_UpdateFormMenus();
    if (!PanelsForm())
        return;
    const int count = PanelsForm()->PanelSettings().GenerationCount();
    m_generationCountSettings->setText(CmnFill("Ancestor Cell Settings - %1G Specific...", count));
    for (int i = 0; i < count; ++i)
        m_generationSettings[i]->setText(CmnFill("Ancestor Cell Settings - G%1/%2 Specific...", i + 1, count));
}

void CBioRegThemedFormInterface::AddNewAction(SBioAnimalChoice& choice)
{
    choice.newAction = NewAction(
        {}, [this, &choice] { return IsOnShow(choice.page); },
        [this, &choice](const QPoint& point) { NewRecord(point, choice); });
    choice.page.recordActions.append(choice.newAction);
}

void CBioRegThemedFormInterface::AddSubjectActions(SBioAnimalChoice& subject)
{
    const auto hasSubject = [this, &subject] { return IsOnShow(subject.page) && subject.RecNo() > 0; };
    AddNewAction(subject);
    subject.deleteAction =
        NewAction({}, hasSubject, [this, &subject](const QPoint& point) { DeleteRecord(point, subject.RecNo()); });
    subject.page.recordActions.append(subject.deleteAction);
    subject.page.checkAction = NewAction("Check For Errors...", hasSubject, [this, &subject](const QPoint&) {
        CheckRecords("pedigree",
                     [&](const auto& options) { return m_reg->PedigreeProblemsForRecord(options, subject.RecNo()); });
    });
}

template<class Page, class Settings>
std::pair<QCheckBox*, QAction*> CBioRegThemedFormInterface::AddHeaderBoxControls(Page& page, bool Settings::*shown,
                                                                                 CLauncher launcher)
{
    const auto setting = [this, &page, shown] { return IsOnShow(page) ? &(*page.settings.*shown) : nullptr; };
    const auto hasBox = [setting] { return setting() && *setting(); };
    return {AddSwitch(kHeaderSwitchOrder, setting),
            AddSettingsButton({}, kHeaderButtonOrder, hasBox, std::bind_front(launcher, this))};
}

template<class Page, class Settings>
void CBioRegThemedFormInterface::AddTitleControls(Page& page, bool Settings::*shown, CLauncher launcher)
{
    const auto [titleSwitch, titleSettings] = AddHeaderBoxControls(page, shown, launcher);
    SetTexts(titleSwitch, "Title", CmnFill("Hide or show the %1 Title Box", page.name.toLower()));
    SetTexts(titleSettings, "Title Settings...");
    page.titleSettings = titleSettings;
}

void CBioRegThemedFormInterface::AddCoverSheetControls()
{
    const auto onShow = [this] { return IsOnShow(m_coverSheet); };
    QComboBox* style = BioFoldsComboCreate();
    style->setToolTip("Set the number of folds in the cover sheet");
    AddLabelledRow("Style: ", style, onShow);
    AddWidgetUpdate([this, style] { BioFoldsComboSet(style, int(m_coverSheet.settings->Style)); });
    ConnectSlot(style, &QComboBox::currentIndexChanged, [this, style, onShow] {
        const auto chosen = EBioCoverSheetStyle(BioFoldsComboCurrent(style));
        if (onShow() && std::exchange(m_coverSheet.settings->Style, chosen) != chosen)
            OnFormSettingsChanged();
    });

    m_coverSheetSubject.picSwitch =
        AddSwitch(kContentSwitchOrder, [this, onShow] { return onShow() ? &m_coverSheet.settings->HasPic : nullptr; });
    const auto addButton = [&](const QString& text, CLauncher launcher) {
        return AddSettingsButton(text, kContentButtonOrder, onShow, std::bind_front(launcher, this));
    };
    m_coverSheet.titleSettings = addButton("Title Settings...", &Self::CoverSheet_TitleBoxProperties);
    m_reverseSettings = addButton("Reverse (Back Page) Settings...", &Self::CoverSheet_ReverseBoxProperties);
    m_flapSettings = addButton("Inside Flap Settings...", &Self::CoverSheet_FlapBoxProperties);
    m_coverSheetSubject.picSettings = addButton({}, &Self::CoverSheet_PicBoxProperties);
    AddSubjectActions(m_coverSheetSubject);
}

void CBioRegThemedFormInterface::AddAncestryRows()
{
    const auto hasPanels = [this] { return PanelsForm() != nullptr; };
    QComboBox* generations = new CCmnComboBox;
    for (int count = 1; count <= kBioMaxGenerations; ++count)
        generations->addItem(QString::number(count), count);
    generations->setToolTip("Change the number of generations shown");
    AddLabelledRow("Ancestor Generations: ", generations, hasPanels);
    ConnectSlot(generations, &QComboBox::currentIndexChanged, [this, generations] {
        const int count = CmnComboBoxCurrentInt(generations);
        if (!PanelsForm() || PanelsForm()->PanelSettings().GenerationCount() == count)
            return;
        PanelsForm()->PanelSettings().SetGenerationCount(count);
        OnFormSettingsChanged();
    });

    QComboBox* highlight = BioHighlightComboCreate();
    highlight->setToolTip("Highlight repeat or common ancestors");
    AddLabelledRow("Ancestor Highlight: ", highlight, hasPanels);
    ConnectSlot(highlight, &QComboBox::currentIndexChanged, [this, highlight] {
        if (const CPanelsForm* form = PanelsForm()) {
            form->PanelStickyState().highlightMode = BioHighlightComboCurrent(highlight);
            OnFormStickyStateChanged(form->StickyState(), CPanelsForm::StickyStateChangeHint_AncestorHighlightChange());
        }
    });

    AddWidgetUpdate([this, generations, highlight] {
        if (const CPanelsForm* form = PanelsForm()) {
            generations->setCurrentIndex(generations->findData(form->PanelSettings().GenerationCount()));
            BioHighlightComboSet(highlight, form->PanelStickyState().highlightMode);
        }
    });
}

void CBioRegThemedFormInterface::AddAncestryButtons()
{
    const auto addButton = [this](const QString& text, CLauncher launcher) {
        return AddSettingsButton(
            text, kContentButtonOrder, [this] { return PanelsForm() != nullptr; }, std::bind_front(launcher, this));
    };
    m_panelSettings = addButton("Ancestors Box Settings...", &Self::ThemedFormWithAncestryPanels_PanelProperties);
    m_cellDefaultSettings =
        addButton("Ancestor Cell Settings - Defaults...", &Self::ThemedFormWithAncestryPanels_CellDefaultProperties);
    m_generationCountSettings = addButton({}, &Self::ThemedFormWithAncestryPanels_SpecificGensProperties);
    for (int i = 0; i < kBioMaxGenerations; ++i) {
        m_generationSettings[i] = AddSettingsButton(
            {}, kContentButtonOrder,
            [this, i] { return PanelsForm() && i < PanelsForm()->PanelSettings().GenerationCount(); },
            [this, i](const QPoint& point) { ThemedFormWithAncestryPanels_SpecificGenOfGensProperties(point, i); });
    }
}

void CBioRegThemedFormInterface::AddPedigreeControls()
{
    using Settings = CBioRegPedigreeSettings;
    SBioAnimalChoice& subject = m_pedigreeSubject;
    AddTitleControls(m_pedigree, &Settings::HasTitle, &Self::Pedigree_TitleBoxProperties);
    std::tie(subject.detailsSwitch, subject.detailsSettings) =
        AddHeaderBoxControls(m_pedigree, &Settings::HasDetails, &Self::Pedigree_DetailsBoxProperties);
    SetTexts(subject.detailsSwitch, "Details", "Hide or show the pedigree Details Box");
    SetTexts(subject.detailsSettings, "Details Settings...");
    std::tie(subject.picSwitch, subject.picSettings) =
        AddHeaderBoxControls(m_pedigree, &Settings::HasPic, &Self::Pedigree_PicBoxProperties);
    AddSubjectActions(subject);
}

void CBioRegThemedFormInterface::AddTrialMatingControls()
{
    using Settings = CBioRegTrialMatingSettings;
    AddTitleControls(m_trialMating, &Settings::HasTitle, &Self::TrialMating_TitleBoxProperties);
    std::tie(m_sire.picSwitch, m_sire.picSettings) =
        AddHeaderBoxControls(m_trialMating, &Settings::HasSirePic, &Self::TrialMating_SirePicBoxProperties);
    std::tie(m_sire.detailsSwitch, m_sire.detailsSettings) =
        AddHeaderBoxControls(m_trialMating, &Settings::HasSireDetails, &Self::TrialMating_SireDetailsBoxProperties);
    std::tie(m_dam.picSwitch, m_dam.picSettings) =
        AddHeaderBoxControls(m_trialMating, &Settings::HasDamPic, &Self::TrialMating_DamPicBoxProperties);
    std::tie(m_dam.detailsSwitch, m_dam.detailsSettings) =
        AddHeaderBoxControls(m_trialMating, &Settings::HasDamDetails, &Self::TrialMating_DamDetailsBoxProperties);

    AddNewAction(m_sire);
    AddNewAction(m_dam);
    const auto onShow = [this] { return IsOnShow(m_trialMating); };
    m_trialMating.checkAction = NewAction("Check For Errors...", onShow, [this](const QPoint&) {
        if (m_sire.RecNo() == 0 && m_dam.RecNo() == 0)
            return;
        CheckRecords("trial mating", [this](const auto& options) {
            return m_reg->PedigreeProblemsForParents(options, m_sire.RecNo(), m_dam.RecNo());
        });
    });
}
