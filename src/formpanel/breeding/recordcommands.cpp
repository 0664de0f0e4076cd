#include "breeding/dialogs/checkdialog.h"
#include "breeding/dialogs/selectdialog.h"
#include "formpanel/breeding/breedinginterface.h"
#include "foundation/text/fill.h"
#include "widgets/messages/messagebox.h"
#include "widgets/messages/messagesdialog.h"

namespace {

constexpr char kLoopReason[] = "it would cause an ancestor to be descended from itself";

/// The text, looking the same, as part of a pattern in which it is not to be taken for a placeholder.
QString WithoutPlaceholders(QString text)
{
    constexpr QChar kWordJoiner(0x2060);
    return text.replace('%', QString('%') + kWordJoiner);
}

} // namespace

void CBioRegThemedFormInterface::NewRecord(const QPoint& point, SBioAnimalChoice& choice)
{
    if (const int recNo = m_reg->AddNewRecord(Interface_ContentWidget(), &point, choice.side); recNo > 0)
        Choose(choice, recNo);
}

void CBioRegThemedFormInterface::SelectRecord(const QPoint& point, SBioAnimalChoice& choice)
{
    if (const int recNo = m_reg->SelectRecord(Interface_ContentWidget(), point, choice.RecNo(), choice.side); recNo > 0)
        Choose(choice, recNo);
}

bool CBioRegThemedFormInterface::EditRecord(const QPoint& point, const QString& term, int recNo, const QString& tabName)
{
    if (!m_reg || !m_reg->HasRecord(recNo))
        return false;
    m_reg->EditRecord(Interface_ContentWidget(), &point, CmnFill("%1 Details", term), recNo, tabName);
    return true;
}

void CBioRegThemedFormInterface::DeleteRecord(const QPoint& point, int recNo)
{
    m_reg->DeleteRecord(Interface_ContentWidget(), &point, recNo, CmnFill("Delete %1", BioTerm(EBioTerm::Animal)), 0,
                        "Are you sure you want to permanently delete the %1 named '%2' from your data file?");
}

void CBioRegThemedFormInterface::CheckRecords(
    const QString& scopeWord, const std::function<QStringList(const SBioPedigreeCheckOptions&)>& findProblems)
{
    CBioRegCheckDialog options(Interface_ContentWidget(), scopeWord);
    if (options.DoModal() != QDialog::Accepted)
        return;
    const QString title = "Error Check";
    const QStringList problems = findProblems(options.Options());
    if (problems.isEmpty()) {
        CmnShowMessage(QMessageBox::Information, Interface_ContentWidget(), title, "No errors found.");
        return;
    }
    CCmnMessagesDialog report(Interface_ContentWidget());
    report.setWindowTitle(title);
    report.SetHeaderText(CmnFill("%1 issue(s) found:", problems.size()));
    report.SetMessages(problems);
    report.DoModal();
}

QList<int> CBioRegThemedFormInterface::ImpossibleAncestors(const SBioAncestorCell& cell) const
{
    return m_reg->HasRecord(cell.childRecNo) ? m_reg->Offspring(cell.childRecNo, true) : QList<int>();
}

void CBioRegThemedFormInterface::SetAncestor(const SBioAncestorCell& cell, int recNo)
{
    if (cell.childRecNo > 0)
        m_reg->SetRecordParent(cell.childRecNo, cell.sex, recNo);
    else if (PanelsForm()->ChangeUnrootedGen0Ancestor(cell.panelId, cell.sex, recNo))
        Form()->Relayout();
}

void CBioRegThemedFormInterface::SelectAncestor(const QPoint& point, const SBioAncestorCell& cell)
{
    CBioRegRecordSelectDialog dialog(&point, m_reg.get(), Interface_ContentWidget());
    dialog.setWindowTitle(CmnFill("Select %1", BioParentTerm(cell.sex)));
    dialog.SetForbiddenRecords(ImpossibleAncestors(cell), kLoopReason);
    dialog.SetSelectedRecNo(cell.recNo);
    dialog.SetSexFilter(cell.sex);
    if (dialog.DoModal() == QDialog::Accepted && dialog.SelectedRecNo() > 0)
        SetAncestor(cell, dialog.SelectedRecNo());
}

void CBioRegThemedFormInterface::NewAncestor(const QPoint& point, const SBioAncestorCell& cell)
{
    const int recNo = m_reg->AddNewParentRecord(Interface_ContentWidget(), &point, cell.sex);
    // Given a name that is in use, the user may have taken the animal that has it.
    if (ImpossibleAncestors(cell).contains(recNo)) {
        CmnShowMessage(QMessageBox::Warning, Interface_ContentWidget(), {},
                       CCmnRegRecordSelectDialog::RefusalText(kLoopReason), {.position = point});
    } else if (recNo > 0) {
        SetAncestor(cell, recNo);
    }
}

void CBioRegThemedFormInterface::RemoveAncestor(const QPoint& point, const SBioAncestorCell& cell)
{
    const QString term = BioParentTerm(cell.sex);
    const QString lower = BioParentTerm(cell.sex, EBioTermFlag::LowerCase);
    const QString title = CmnFill("Remove %1", term);
    const QString name = m_reg->RecordName(cell.recNo);
    const QString question = cell.childRecNo > 0 ? CmnFill("Do you want to remove the %1 '%2' of '%3'?", lower, name,
                                                           m_reg->RecordName(cell.childRecNo))
                                                 : CmnFill("Do you want to remove the %1 '%2'?", lower, name);
    const CCmnMessageBoxExOptions options{
        .informativeText = CmnFill("Note that when you remove a %1, this does not delete the record from your data "
                                   "file. It will remain in the file unless you also choose to delete it when asked.",
                                   lower),
        .messageId = kRemoveAncestorId,
        .position = point,
        .plainText = true};
    if (CmnAskOkCancelDontAsk(QMessageBox::Question, QMessageBox::Cancel, Interface_ContentWidget(), title, question,
                              options) != QMessageBox::Ok)
        return;

    SetAncestor(cell, 0);
    m_reg->DeleteRecord(Interface_ContentWidget(), &point, cell.recNo, title, kDeleteRemovedId,
                        WithoutPlaceholders(term) + " removed.\n\n" +
                            "Do you also want to permanently delete the %1 named '%2' from your data file?");
}
