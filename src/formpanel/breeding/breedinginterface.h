#pragma once

#include "formpanel/breeding/pages.h"
#include "formpanel/themed/regforminterface.h"
#include "pedigreeforms/coversheet.h"
#include "pedigreeforms/pedigree.h"
#include "pedigreeforms/trialmating.h"

/// The component that shows the pedigree chart ("PEDIGREE"), the cover sheet ("COVERSHEET") and the trial mating form
/// ("TRIALMATING"), and turns clicks on them into changes of the animal register.
///
/// A point is the place on the screen for a command's dialogs; (-1, -1) puts them over the window.
class CBioRegThemedFormInterface : public CCmnRegThemedFormInterface
{
    Q_OBJECT

public:
    CBioRegThemedFormInterface(const QString& settingsKey, QWidget* parent);
    ~CBioRegThemedFormInterface() override;

    /// Null when no document is open. To be followed by the activation of a page.
    void SetReg(std::shared_ptr<CBioReg> reg);

    void SetCoverSheetRecNo(int recNo) { Choose(m_coverSheetSubject, recNo); }
    void SetPedigreeRecNo(int recNo) { Choose(m_pedigreeSubject, recNo); }
    void SetTrialMatingParentRecNo(EBioSex side, int recNo) { Choose(side == EBioSex::Female ? m_dam : m_sire, recNo); }

    // What the title box of a form without an animal says.
    static QString CoverSheetTitlePrompt();
    static QString PedigreeTitlePrompt();
    static QString TrialMatingTitlePrompt() { return "Click to start a new trial mating"; }

    QList<CCmnComponentWidgetCell> Interface_ClientWidgetCells() const override;
    QList<CCmnComponentAppMenuItemGroup> Interface_AppMenuItemGroups() const override;
    void Interface_TakeNoteOfPreferenceSettings() override;
    bool Interface_IsSupportedComponent(const QString& key) const override { return FindPage(key) != nullptr; }
    void Interface_DiscardComponentStickyStates() override;
    void Interface_AddComponentStickyState(const std::shared_ptr<CCmnComponentStickyState>& state) override;
    void Interface_DiscardComponentSettings() override;
    void Interface_AddComponentSettings(const std::shared_ptr<CCmnComponentSettings>& settings) override;
    void Interface_RecordNotification(const CCmnReg* reg, ECmnRegNotification code, int recNo) override;

protected:
    void OnSlotFrameEnd() override { SyncRecordPickers(); }
    void ThemedFormInterface_SelectComponentSettings(const QString& key) override;
    void ThemedFormInterface_CreateForm(CCmnSceneWidget* sceneWidget, ECmnSceneContextFlags context,
                                        QGraphicsRectItem* paper) override;
    void ThemedFormInterface_UpdateFormMenus() override;
    bool ThemedFormInterface_BoxEvent(const CCmnFormBoxEvent& event) override;

private:
    using CLauncher = void (CBioRegThemedFormInterface::*)(const QPoint& point);
    using CPanelsForm = CBioRegThemedFormWithAncestryPanels;

    /// The ids under which the answers to prompts are remembered.
    enum EMessageId { kStartFormId = 201, kDeleteRemovedId = 202, kRemoveAncestorId = 205, kExportWarningId = 206 };
    static inline const QString kPhoto = "Photo";

    // breedinginterface.cpp
    QString SplitterSettingsKey() const { return Name() + "/trialmatingsplitterstate"; }
    CBioFormPage* FindPage(const QString& key) const;
    bool IsOnShow(const CBioFormPage& page) const { return Form() && ActiveComponent() == page.key; }
    CPanelsForm* PanelsForm() const { return FormAs<CPanelsForm>(); }
    void Choose(SBioAnimalChoice& choice, int recNo);
    /// Shows each choice in its picker. A choice of no animal takes the picker's instead.
    void SyncRecordPickers();
    void CreateSidePages();
    QWidget* CreatePicker(SBioAnimalChoice& choice);

    // pagecontrols.cpp
    void AddCoverSheetControls();
    void AddAncestryRows();
    void AddAncestryButtons();
    void AddPedigreeControls();
    void AddTrialMatingControls();
    void AddNewAction(SBioAnimalChoice& choice);
    void AddSubjectActions(SBioAnimalChoice& subject);
    /// A switch and a settings button for a box in the header of the page's form.
    template<class Page, class Settings>
    std::pair<QCheckBox*, QAction*> AddHeaderBoxControls(Page& page, bool Settings::*shown, CLauncher launcher);
    template<class Page, class Settings>
    void AddTitleControls(Page& page, bool Settings::*shown, CLauncher launcher);

    // boxevents.cpp
    bool CoverSheetBoxEvent(const CCmnFormBoxEvent& event, const CBioRegCoverSheet& form);
    bool PedigreeBoxEvent(const CCmnFormBoxEvent& event, const CBioRegPedigree& form);
    bool TrialMatingBoxEvent(const CCmnFormBoxEvent& event, const CBioRegTrialMating& form);
    bool SubjectTitleBoxEvent(const CCmnFormBoxEvent& event, SBioAnimalChoice& subject);
    bool CoverSheetTextBoxEvent(const CCmnFormBoxEvent& event, QAction* settings, CLauncher launcher);
    bool PicBoxEvent(const CCmnFormBoxEvent& event, const SBioAnimalChoice& choice);
    bool DetailsBoxEvent(const CCmnFormBoxEvent& event, const SBioAnimalChoice& choice);
    bool TrialMatingTitleBoxEvent(const CCmnFormBoxEvent& event);
    /// A menu with the entries of `fill`, then the box's settings and those of the header and the form.
    void ExecContentBoxMenu(const QPoint& point, QAction* settings, const std::function<void(CCmnBoxMenu&)>& fill);
    void ExecSubjectMenu(const QPoint& point, const SBioAnimalChoice& subject, QAction* settings);
    void AddEditEntry(CCmnBoxMenu& menu, const SBioAnimalChoice& choice);
    void AddPhotoEntry(CCmnBoxMenu& menu, const SBioAnimalChoice& choice);
    void AddPedigreeRecordActions(QMenu& menu) const;
    void StartForm(const QPoint& point, SBioAnimalChoice& subject);
    void AskForTrialMatingParent(const QPoint& point);

    // ancestorevents.cpp
    bool AncestryBoxEvent(const CCmnFormBoxEvent& event, const CPanelsForm& form);
    bool AncestorCellBoxEvent(const CCmnFormBoxEvent& event, const SBioAncestorCell& cell);
    void AskAboutAncestor(const QPoint& point, const SBioAncestorCell& cell);
    void AskAboutEmptyCell(const QPoint& point, const SBioAncestorCell& cell);
    void AddAncestorEntries(CCmnBoxMenu& menu, const SBioAncestorCell& cell);
    void AddCellSettingsActions(QMenu& menu, std::optional<int> generation) const;
    /// The sire or the dam of the trial mating, who is chosen and is no parent of any record.
    bool IsUnrootedParent(const SBioAncestorCell& cell) const;

    // recordcommands.cpp
    void NewRecord(const QPoint& point, SBioAnimalChoice& choice);
    void SelectRecord(const QPoint& point, SBioAnimalChoice& choice);
    /// False when there is no such animal. `term` is what the window's title calls it.
    bool EditRecord(const QPoint& point, const QString& term, int recNo, const QString& tabName = {});
    void DeleteRecord(const QPoint& point, int recNo);
    void CheckRecords(const QString& scopeWord,
                      const std::function<QStringList(const SBioPedigreeCheckOptions&)>& findProblems);
    void SelectAncestor(const QPoint& point, const SBioAncestorCell& cell);
    void NewAncestor(const QPoint& point, const SBioAncestorCell& cell);
    void RemoveAncestor(const QPoint& point, const SBioAncestorCell& cell);
    /// 0 empties the cell.
    void SetAncestor(const SBioAncestorCell& cell, int recNo);
    /// The animals that cannot go into the cell: its child and the child's descendants.
    QList<int> ImpossibleAncestors(const SBioAncestorCell& cell) const;

    // launchers.cpp
    void CoverSheet_TitleBoxProperties(const QPoint& point);
    void CoverSheet_ReverseBoxProperties(const QPoint& point);
    void CoverSheet_FlapBoxProperties(const QPoint& point);
    void CoverSheet_PicBoxProperties(const QPoint& point);
    void Pedigree_TitleBoxProperties(const QPoint& point);
    void Pedigree_DetailsBoxProperties(const QPoint& point);
    void Pedigree_PicBoxProperties(const QPoint& point);
    void TrialMating_TitleBoxProperties(const QPoint& point);
    void TrialMating_SirePicBoxProperties(const QPoint& point);
    void TrialMating_DamPicBoxProperties(const QPoint& point);
    void TrialMating_SireDetailsBoxProperties(const QPoint& point);
    void TrialMating_DamDetailsBoxProperties(const QPoint& point);
    void ThemedFormWithAncestryPanels_PanelProperties(const QPoint& point);
    void ThemedFormWithAncestryPanels_CellDefaultProperties(const QPoint& point);
    void ThemedFormWithAncestryPanels_SpecificGensProperties(const QPoint& point);
    void ThemedFormWithAncestryPanels_SpecificGenOfGensProperties(const QPoint& point, int generation);

    std::shared_ptr<CBioReg> m_reg;

    TBioFormPage<CBioRegCoverSheet, CBioRegCoverSheetSettings, CBioRegCoverSheetStickyState> m_coverSheet;
    TBioFormPage<CBioRegPedigree, CBioRegPedigreeSettings, CBioRegPedigreeStickyState> m_pedigree;
    TBioFormPage<CBioRegTrialMating, CBioRegTrialMatingSettings, CBioRegTrialMatingStickyState> m_trialMating;
    const std::array<CBioFormPage*, 3> m_pages{&m_coverSheet, &m_pedigree, &m_trialMating};

    // After the register, so that the pickers let go of its indexes before it goes.
    SBioAnimalChoice m_coverSheetSubject;
    SBioAnimalChoice m_pedigreeSubject;
    SBioAnimalChoice m_sire;
    SBioAnimalChoice m_dam;
    const std::array<SBioAnimalChoice*, 4> m_choices{&m_coverSheetSubject, &m_pedigreeSubject, &m_sire, &m_dam};

    QPointer<QSplitter> m_parentsSplitter;
    QAction* m_reverseSettings = nullptr;
    QAction* m_flapSettings = nullptr;
    QAction* m_panelSettings = nullptr;
    QAction* m_cellDefaultSettings = nullptr;
    QAction* m_generationCountSettings = nullptr;
    std::array<QAction*, kBioMaxGenerations> m_generationSettings{};
};
