// The commands of the animal register that ask the user.

#include "breeding/animalreg.h"

#include "breeding/dialogs/recorddialog.h"
#include "breeding/dialogs/selectdialog.h"
#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "widgets/messages/messagebox.h"

namespace {

bool Run(CBioRegRecordDialog& dialog, const QString& title, const QPoint* point)
{
    dialog.setWindowTitle(title);
    if (point) {
        CCmnWindowPlacement placement;
        placement.SetPosition(ECmnAlignmentPosition::Centered, *point);
        dialog.SetPlacement(placement);
    }
    return dialog.Exec() == QDialog::Accepted;
}

int AddThroughDialog(CBioReg& reg, QWidget* parent, const QPoint* point, EBioSex sex, bool asParent)
{
    CBioRegRecord record;
    record.sex = sex;
    reg.ApplyFieldDefaults(record);
    CBioRegRecordDialog dialog(reg, record, 0, parent);
    if (asParent)
        dialog.SetParentSide(sex);
    if (!Run(dialog, CmnFill("New %1", asParent ? BioParentTerm(sex) : BioTerm(EBioTerm::Animal)), point))
        return 0;
    if (dialog.SubstituteRecNo() != 0)
        return dialog.SubstituteRecNo();
    return reg.AddRecord(std::make_shared<CBioRegRecord>(dialog.Record()));
}

} // namespace

int CBioReg::AddNewRecord(QWidget* parent, const QPoint* point, EBioSex sex)
{
    return AddThroughDialog(*this, parent, point, sex, false);
}

int CBioReg::AddNewParentRecord(QWidget* parent, const QPoint* point, EBioSex side)
{
    return AddThroughDialog(*this, parent, point, side, true);
}

bool CBioReg::EditRecord(QWidget* parent, const QPoint* point, const QString& title, int recNo, const QString& tabName)
{
    if (!HasRecord(recNo))
        return false;
    const CBioRegRecord before = *FindRecord(recNo);
    CBioRegRecordDialog dialog(*this, before, recNo, parent);
    if (!tabName.isEmpty())
        dialog.SetInitialTitle(tabName);
    return Run(dialog, title, point) && dialog.Record() != before &&
           ReplaceRecord(recNo, std::make_shared<CBioRegRecord>(dialog.Record()));
}

int CBioReg::SelectRecord(QWidget* parent, const QPoint& point, int preselected, EBioSex sexFilter) const
{
    CBioRegRecordSelectDialog dialog(&point, this, parent);
    dialog.SetSelectedRecNo(preselected);
    dialog.SetSexFilter(sexFilter);
    return dialog.DoModal() == QDialog::Accepted ? dialog.SelectedRecNo() : 0;
}

bool CBioReg::DeleteRecord(QWidget* parent, const QPoint* point, int recNo, const QString& title, int messageId,
                           const QString& question)
{
    if (!HasRecord(recNo))
        return false;
    const QString animal = BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase);
    const CCmnMessageBoxExOptions options{
        .informativeText =
            CmnFill("Note that when you delete a %1, this does not delete its ancestors - they will remain "
                    "in your data file and will remain as ancestors of any other %2 from which they are descended.",
                    animal, BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase | EBioTermFlag::Plural)),
        .messageId = messageId,
        .position = point ? *point : QPoint(-1, -1),
        .plainText = true};
    const auto ask = messageId == 0 ? CmnAskYesNo : CmnAskYesNoCancelDontAsk;
    return ask(QMessageBox::Question, QMessageBox::No, parent, title, CmnFill(question, animal, RecordName(recNo)),
               options) == QMessageBox::Yes &&
           RemoveRecord(recNo);
}
