#include "formpanel/breeding/breedinginterface.h"
#include "formpanel/themed/boxmenu.h"
#include "foundation/text/fill.h"
#include "foundation/text/textutils.h"
#include "widgets/messages/messagebox.h"

namespace {

bool IsClick(const CCmnFormBoxEvent& event)
{
    return event.type == CCmnFormBoxEvent::EType::MousePress;
}

/// How a menu names the chosen animal: "Rex", or "Sire - Rex".
QString MenuName(const CBioReg& reg, const SBioAnimalChoice& choice)
{
    const QString name = reg.RecordFullName(choice.RecNo());
    return choice.side == EBioSex::Unknown ? name : CmnFill("%1 - %2", choice.Term(), name);
}

} // namespace

bool CBioRegThemedFormInterface::ThemedFormInterface_BoxEvent(const CCmnFormBoxEvent& event)
{
    if (const auto* form = FormAs<CBioRegCoverSheet>(); form && CoverSheetBoxEvent(event, *form))
        return true;
    if (const auto* form = FormAs<CBioRegPedigree>(); form && PedigreeBoxEvent(event, *form))
        return true;
    if (const auto* form = FormAs<CBioRegTrialMating>(); form && TrialMatingBoxEvent(event, *form))
        return true;
    return CCmnRegThemedFormInterface::ThemedFormInterface_BoxEvent(event);
}

bool CBioRegThemedFormInterface::CoverSheetBoxEvent(const CCmnFormBoxEvent& event, const CBioRegCoverSheet& form)
{
    using Self = CBioRegThemedFormInterface;
    if (event.boxId == form.TitleBoxId())
        return SubjectTitleBoxEvent(event, m_coverSheetSubject);
    if (event.boxId == form.ReverseBoxId())
        return CoverSheetTextBoxEvent(event, m_reverseSettings, &Self::CoverSheet_ReverseBoxProperties);
    if (event.boxId == form.FlapBoxId())
        return CoverSheetTextBoxEvent(event, m_flapSettings, &Self::CoverSheet_FlapBoxProperties);
    return event.boxId == form.PicBoxId() && PicBoxEvent(event, m_coverSheetSubject);
}

bool CBioRegThemedFormInterface::PedigreeBoxEvent(const CCmnFormBoxEvent& event, const CBioRegPedigree& form)
{
    if (event.boxId == form.TitleBoxId())
        return SubjectTitleBoxEvent(event, m_pedigreeSubject);
    if (event.boxId == form.DetailsBoxId())
        return DetailsBoxEvent(event, m_pedigreeSubject);
    if (event.boxId == form.PicBoxId())
        return PicBoxEvent(event, m_pedigreeSubject);
    return AncestryBoxEvent(event, form);
}

bool CBioRegThemedFormInterface::TrialMatingBoxEvent(const CCmnFormBoxEvent& event, const CBioRegTrialMating& form)
{
    if (event.boxId == form.TitleBoxId())
        return TrialMatingTitleBoxEvent(event);
    if (event.boxId == form.SirePicBoxId())
        return PicBoxEvent(event, m_sire);
    if (event.boxId == form.DamPicBoxId())
        return PicBoxEvent(event, m_dam);
    if (event.boxId == form.SireDetailsBoxId())
        return DetailsBoxEvent(event, m_sire);
    if (event.boxId == form.DamDetailsBoxId())
        return DetailsBoxEvent(event, m_dam);
    return AncestryBoxEvent(event, form);
}

bool CBioRegThemedFormInterface::SubjectTitleBoxEvent(const CCmnFormBoxEvent& event, SBioAnimalChoice& subject)
{
    if (!IsClick(event))
        ExecSubjectMenu(event.screenPos, subject, subject.page.titleSettings);
    else if (!EditRecord(event.screenPos, subject.Term(), subject.RecNo()))
        StartForm(event.screenPos, subject);
    return true;
}

bool CBioRegThemedFormInterface::CoverSheetTextBoxEvent(const CCmnFormBoxEvent& event, QAction* settings,
                                                        CLauncher launcher)
{
    if (!IsClick(event))
        ExecSubjectMenu(event.screenPos, m_coverSheetSubject, settings);
    else if (m_coverSheetSubject.RecNo() > 0)
        (this->*launcher)(event.screenPos);
    else
        return false;
    return true;
}

bool CBioRegThemedFormInterface::PicBoxEvent(const CCmnFormBoxEvent& event, const SBioAnimalChoice& choice)
{
    if (IsClick(event))
        return EditRecord(event.screenPos, choice.Term(), choice.RecNo(), kPhoto);
    ExecContentBoxMenu(event.screenPos, choice.picSettings, [&](CCmnBoxMenu& menu) {
        AddPhotoEntry(menu, choice);
        if (&choice == &m_pedigreeSubject)
            AddPedigreeRecordActions(menu);
        else
            menu.addAction(choice.newAction);
    });
    return true;
}

bool CBioRegThemedFormInterface::DetailsBoxEvent(const CCmnFormBoxEvent& event, const SBioAnimalChoice& choice)
{
    if (IsClick(event))
        return EditRecord(event.screenPos, choice.Term(), choice.RecNo());
    ExecContentBoxMenu(event.screenPos, choice.detailsSettings, [&](CCmnBoxMenu& menu) {
        AddEditEntry(menu, choice);
        if (&choice == &m_pedigreeSubject)
            AddPedigreeRecordActions(menu);
    });
    return true;
}

bool CBioRegThemedFormInterface::TrialMatingTitleBoxEvent(const CCmnFormBoxEvent& event)
{
    if (IsClick(event)) {
        AskForTrialMatingParent(event.screenPos);
        return true;
    }
    ExecContentBoxMenu(event.screenPos, m_trialMating.titleSettings, [&](CCmnBoxMenu& menu) {
        for (const SBioAnimalChoice* parent : {&m_sire, &m_dam}) {
            AddEditEntry(menu, *parent);
            menu.addAction(parent->newAction);
            menu.addSeparator();
        }
        menu.addAction(m_trialMating.checkAction);
    });
    return true;
}

void CBioRegThemedFormInterface::ExecContentBoxMenu(const QPoint& point, QAction* settings,
                                                    const std::function<void(CCmnBoxMenu&)>& fill)
{
    ExecBoxMenu(point, [&](CCmnBoxMenu& menu) {
        fill(menu);
        if (!menu.isEmpty())
            menu.addSeparator();
        menu.addAction(settings);
        AddHeaderSettingsAction(menu);
    });
}

void CBioRegThemedFormInterface::ExecSubjectMenu(const QPoint& point, const SBioAnimalChoice& subject,
                                                 QAction* settings)
{
    ExecContentBoxMenu(point, settings, [&](CCmnBoxMenu& menu) {
        AddEditEntry(menu, subject);
        menu.addAction(subject.newAction);
        menu.addSeparator();
        menu.AddMirror(CmnFill("Delete This %1...", subject.Term()), subject.deleteAction);
        menu.addSeparator();
        menu.AddMirror(CmnFill("Check This %1...", subject.Term()), subject.page.checkAction);
    });
}

void CBioRegThemedFormInterface::AddEditEntry(CCmnBoxMenu& menu, const SBioAnimalChoice& choice)
{
    if (m_reg->HasRecord(choice.RecNo())) {
        menu.AddCommand(CmnFill("Edit %1...", MenuName(*m_reg, choice)),
                        [&] { EditRecord(menu.OpenPoint(), choice.Term(), choice.RecNo()); });
    }
}

void CBioRegThemedFormInterface::AddPhotoEntry(CCmnBoxMenu& menu, const SBioAnimalChoice& choice)
{
    const CBioRegRecord* record = m_reg->FindRecordConst(choice.RecNo());
    if (!record)
        return;
    record->photo->Load();
    const QString pattern = record->photo->Pixmap().isNull() ? "Set %1 For %2..." : "Update %1 For %2...";
    menu.AddCommand(CmnFill(pattern, kPhoto, MenuName(*m_reg, choice)),
                    [&] { EditRecord(menu.OpenPoint(), choice.Term(), choice.RecNo(), kPhoto); });
}

void CBioRegThemedFormInterface::AddPedigreeRecordActions(QMenu& menu) const
{
    menu.addActions(m_pedigree.recordActions);
    menu.addSeparator();
    menu.addAction(m_pedigree.checkAction);
}

void CBioRegThemedFormInterface::StartForm(const QPoint& point, SBioAnimalChoice& subject)
{
    if (m_reg->RecordCount() == 0) {
        NewRecord(point, subject);
        return;
    }
    const auto answer = CmnAskTwoButtonsCancelDontAsk(
        QMessageBox::Question, QMessageBox::Yes, Interface_ContentWidget(), "New " + subject.page.name,
        CmnFill("Do you want to select the %2 for an existing %1 in your file, or do you want to add a new %1?",
                subject.Term(EBioTermFlag::LowerCase), subject.page.name.toLower()),
        {.messageId = kStartFormId, .position = point, .plainText = true},
        CmnLiteralCaption(CmnFill("Select Existing %1", subject.Term())),
        CmnLiteralCaption(CmnFill("Add New %1", subject.Term())));

    // The prompt follows an answer that is remembered from now on.
    FormAs<CBioRegThemedForm>()->SetTitlePrompt(subject.page.titlePrompt());
    Form()->Relayout();

    if (answer == QMessageBox::Yes)
        SelectRecord(point, subject);
    else if (answer == QMessageBox::No)
        NewRecord(point, subject);
}

void CBioRegThemedFormInterface::AskForTrialMatingParent(const QPoint& point)
{
    constexpr auto kSelectSire = QMessageBox::Open;
    constexpr auto kAddSire = QMessageBox::Yes;
    constexpr auto kSelectDam = QMessageBox::Save;
    constexpr auto kAddDam = QMessageBox::No;
    const QString sire = CmnLiteralCaption(m_sire.Term());
    const QString dam = CmnLiteralCaption(m_dam.Term());
    const auto answer = CmnAskCustomButtonsDontAsk(
        QMessageBox::Question, Interface_ContentWidget(), "Set Trial Mating Parents",
        CmnFill("Do you want to:<br/>- <b>Select</b> an existing %1/%2<br/>- <b>Add</b> a completely <b>New</b> %1/%2?",
                CmnEscapeHtml(m_sire.Term()), CmnEscapeHtml(m_dam.Term())),
        {.position = point},
        {{CmnFill("Select %1", sire), kSelectSire, QMessageBox::YesRole, true},
         {CmnFill("Add New %1", sire), kAddSire},
         {CmnFill("Select %1", dam), kSelectDam},
         {CmnFill("Add New %1", dam), kAddDam, QMessageBox::NoRole},
         {{}, QMessageBox::Cancel, QMessageBox::RejectRole}});

    if (answer == kSelectSire || answer == kSelectDam)
        SelectRecord(CCmnMenu::CurrentExecPoint(), answer == kSelectSire ? m_sire : m_dam);
    else if (answer == kAddSire || answer == kAddDam)
        NewRecord(CCmnMenu::CurrentExecPoint(), answer == kAddSire ? m_sire : m_dam);
}
