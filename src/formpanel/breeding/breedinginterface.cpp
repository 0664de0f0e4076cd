#include "formpanel/breeding/breedinginterface.h"

#include "foundation/settings/systemsettings.h"
#include "foundation/text/fill.h"
#include "pedigreeforms/defaulttheme.h"
#include "widgets/controls/buttons.h"
#include "widgets/layouts/geometry.h"

#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>

namespace {

constexpr char kExportWarning[] =
    "<p><b>IMPORTANT! - please read!</b></p><p>Exporting a PDF or image does NOT save your data!</p>"
    "<p>To save your data you must either:<br><br>- use the <b>File</b>|<b>Save</b> option<br><br>"
    "OR, more simply:<br><br>-when you close the program accept the offer to save the changes you have made.</p>"
    "<p>Either of the above will save your data as a .ped file, which can be re-loaded later. This software "
    "<b>cannot</b> load pedigrees that you have previously exported as a PDF or image.</p>";

/// Says what a click will do, which is to ask unless an answer to that question is remembered.
QString StartPrompt(int questionId, const QString& whenAsking)
{
    const QString animal = BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase);
    switch (CmnSystemSettingsConst()->rememberedAnswers.value(questionId)) {
    case QMessageBox::Yes: return CmnFill("Click to select a %1", animal);
    case QMessageBox::No: return CmnFill("Click to add a new %1", animal);
    default: return whenAsking;
    }
}

} // namespace

CBioRegThemedFormInterface::CBioRegThemedFormInterface(const QString& settingsKey, QWidget* parent)
    : CCmnRegThemedFormInterface(settingsKey, parent), m_coverSheet("COVERSHEET", "Cover Sheet", CoverSheetTitlePrompt),
      m_pedigree("PEDIGREE", "Pedigree", PedigreeTitlePrompt),
      m_trialMating("TRIALMATING", "Trial Mating", TrialMatingTitlePrompt),
      m_coverSheetSubject{m_coverSheet, EBioSex::Unknown, EBioIndex::All,
                          [this]() -> int& { return m_coverSheet.stickyState->subjectRecNo; },
                          CBioRegCoverSheet::StickyStateChangeHint_RecNoChange()},
      m_pedigreeSubject{m_pedigree, EBioSex::Unknown, EBioIndex::All,
                        [this]() -> int& { return m_pedigree.stickyState->subjectRecNo; },
                        CBioRegPedigree::StickyStateChangeHint_RecNoChange()},
      m_sire{m_trialMating, EBioSex::Male, EBioIndex::Males,
             [this]() -> int& { return m_trialMating.stickyState->sireRecNo; },
             CBioRegTrialMating::StickyStateChangeHint_ParentRecNoChange(EBioSex::Male)},
      m_dam{m_trialMating, EBioSex::Female, EBioIndex::Females,
            [this]() -> int& { return m_trialMating.stickyState->damRecNo; },
            CBioRegTrialMating::StickyStateChangeHint_ParentRecNoChange(EBioSex::Female)}
{
    const CCmnSlotBlocker blocker(this);
    SetDefaultTheme(BioRegDefaultTheme());
    AddCoverSheetControls();
    AddAncestryRows();
    AddAncestryButtons();
    AddPedigreeControls();
    AddTrialMatingControls();
    CreateSidePages();
    CBioRegThemedFormInterface::Interface_TakeNoteOfPreferenceSettings();
}

CBioRegThemedFormInterface::~CBioRegThemedFormInterface()
{
    if (!Name().isEmpty())
        CmnSaveSplitterState(m_parentsSplitter, SplitterSettingsKey());
}

void CBioRegThemedFormInterface::CreateSidePages()
{
    m_coverSheet.sidePage = CreatePicker(m_coverSheetSubject);
    m_pedigree.sidePage = CreatePicker(m_pedigreeSubject);

    m_trialMating.sidePage = m_parentsSplitter = new CCmnSplitter(Qt::Vertical);
    for (QWidget* pane : {CmnWidgetWithMargin(CreatePicker(m_sire), Qt::AlignTop),
                          CmnWidgetWithMargin(CreatePicker(m_dam), Qt::AlignBottom)}) {
        pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        m_parentsSplitter->addWidget(pane);
    }
    if (!Name().isEmpty())
        CmnRestoreSplitterState(m_parentsSplitter, SplitterSettingsKey());

    for (const CBioFormPage* page : m_pages)
        AddPageWidget(page->sidePage);
}

QWidget* CBioRegThemedFormInterface::CreatePicker(SBioAnimalChoice& choice)
{
    CCmnRegRecordPicker& picker = choice.picker;
    QWidget* widget = picker.CreateWidget();
    const auto take = [this, &choice](int recNo) {
        if (recNo > 0 && recNo != choice.RecNo())
            Choose(choice, recNo);
    };
    connect(picker.View()->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, &picker, take] {
        if (!AreSlotsBlocked() && !picker.IsRemovingRow())
            take(picker.SelectedRecNo());
    });
    // The selected row is not the choice when that is an animal of another sex.
    ConnectSlot(picker.View(), &QListView::clicked, [&picker, take] { take(picker.SelectedRecNo()); });
    ConnectSlot(picker.View(), &QListView::doubleClicked, [this, &choice, take] {
        take(choice.picker.SelectedRecNo());
        EditRecord({-1, -1}, choice.Term(), choice.picker.SelectedRecNo());
    });
    ConnectSlot(picker.FindBox(), &QLineEdit::textChanged,
                [&picker, take] { take(picker.FindName(picker.FindBox()->text())); });
    return widget;
}

void CBioRegThemedFormInterface::SetReg(std::shared_ptr<CBioReg> reg)
{
    const CCmnSlotBlocker blocker(this);
    for (SBioAnimalChoice* choice : m_choices)
        choice->picker.SetIndex(reg ? reg->IndexByType(choice->index) : nullptr);
    CCmnRegThemedFormInterface::SetReg(reg);
    m_reg = std::move(reg);
    SetContentAvailable(m_reg != nullptr);
}

CBioFormPage* CBioRegThemedFormInterface::FindPage(const QString& key) const
{
    const auto found = std::ranges::find(m_pages, key, &CBioFormPage::key);
    return found == m_pages.end() ? nullptr : *found;
}

void CBioRegThemedFormInterface::Interface_DiscardComponentSettings()
{
    std::ranges::for_each(m_pages, &CBioFormPage::DiscardSettings);
}

void CBioRegThemedFormInterface::Interface_AddComponentSettings(const std::shared_ptr<CCmnComponentSettings>& settings)
{
    for (CBioFormPage* page : m_pages)
        page->AdoptSettings(settings);
}

void CBioRegThemedFormInterface::Interface_DiscardComponentStickyStates()
{
    std::ranges::for_each(m_pages, &CBioFormPage::DiscardStickyState);
}

void CBioRegThemedFormInterface::Interface_AddComponentStickyState(
    const std::shared_ptr<CCmnComponentStickyState>& state)
{
    for (CBioFormPage* page : m_pages)
        page->AdoptStickyState(state);
}

void CBioRegThemedFormInterface::ThemedFormInterface_SelectComponentSettings(const QString& key)
{
    if (const CBioFormPage* page = FindPage(key))
        SetCurrentSettings(page->Settings());
}

QList<CCmnComponentWidgetCell> CBioRegThemedFormInterface::Interface_ClientWidgetCells() const
{
    QList<CCmnComponentWidgetCell> cells = CCmnRegThemedFormInterface::Interface_ClientWidgetCells();
    for (const CBioFormPage* page : m_pages) {
        QList<QWidget*> buttons;
        for (QAction* action : page->recordActions)
            buttons.append(new CCmnPushButton(action));
        cells.append(NewCell(page->key, buttons));
    }
    return cells;
}

QList<CCmnComponentAppMenuItemGroup> CBioRegThemedFormInterface::Interface_AppMenuItemGroups() const
{
    QList<CCmnComponentAppMenuItemGroup> groups;
    for (const CBioFormPage* page : m_pages) {
        QList<CCmnMenuItem> items(page->recordActions.begin(), page->recordActions.end());
        items.append(page->checkAction);
        groups.append({{page->key}, "Record", items});
    }
    return groups + CCmnRegThemedFormInterface::Interface_AppMenuItemGroups();
}

void CBioRegThemedFormInterface::Choose(SBioAnimalChoice& choice, int recNo)
{
    const CSlotFrame frame(this);
    choice.storedRecNo() = recNo;
    OnFormStickyStateChanged(choice.page.StickyState(), choice.changeHint);
}

void CBioRegThemedFormInterface::SyncRecordPickers()
{
    const CCmnSlotBlocker blocker(this);
    for (SBioAnimalChoice* choice : m_choices) {
        const int recNo = choice->picker.SelectRecord(m_reg.get(), choice->RecNo());
        if (recNo != CCmnRegRecordPicker::kNoChange && recNo != choice->storedRecNo())
            Choose(*choice, recNo);
    }
}

void CBioRegThemedFormInterface::Interface_RecordNotification(const CCmnReg* reg, ECmnRegNotification code, int recNo)
{
    if (reg != m_reg.get())
        return;
    if (code == ECmnRegNotification::Deleted || code == ECmnRegNotification::Changed) {
        const CSlotFrame frame(this);
        for (SBioAnimalChoice* choice : m_choices) {
            if (code == ECmnRegNotification::Deleted && choice->RecNo() == recNo)
                Choose(*choice, 0);
        }
    }
    CCmnRegThemedFormInterface::Interface_RecordNotification(reg, code, recNo);
}

QString CBioRegThemedFormInterface::CoverSheetTitlePrompt()
{
    return StartPrompt(kStartFormId, "Click to start a new cover sheet");
}

QString CBioRegThemedFormInterface::PedigreeTitlePrompt()
{
    return StartPrompt(kStartFormId, "Click to start a new pedigree");
}

void CBioRegThemedFormInterface::ThemedFormInterface_CreateForm(CCmnSceneWidget* sceneWidget,
                                                                ECmnSceneContextFlags context, QGraphicsRectItem* paper)
{
    const CBioFormPage* page = FindPage(ActiveComponent());
    if (!page)
        return;
    sceneWidget->SetSubjectName(page->name);
    sceneWidget->SetExportWarning(kExportWarning, kExportWarningId);

    const bool onScreen = context.testFlag(ECmnSceneContextFlag::Screen);
    page->StickyState().InitFromReg(*m_reg);
    const std::shared_ptr<CBioRegThemedForm> form = page->NewForm(*sceneWidget, m_reg);
    form->CreateBoxes(ThemeSource(), paper);
    form->SetTitlePrompt(page->titlePrompt());
    form->SetDividersEnabled(onScreen && IsDesignMode());
    form->ApplyThemeElt({}, ThemeSource(), {});
    form->ApplyGrabs();
    form->ReapplyGrabs(0);
    if (onScreen)
        ThemedFormInterface_SetForm(form);
    form->Relayout();
}
