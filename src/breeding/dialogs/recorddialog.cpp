#include "breeding/dialogs/recorddialog.h"

#include "breeding/animalreg.h"
#include "breeding/dialogs/phototab.h"
#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "widgets/controls/label.h"
#include "widgets/controls/lineedit.h"
#include "widgets/exchange/exchange.h"
#include "widgets/messages/messagebox.h"

namespace {

constexpr int kNameWidth = 30;
constexpr EBioTermFlags kLower = EBioTermFlag::LowerCase;

EBioSex Opposite(EBioSex sex)
{
    return sex == EBioSex::Male ? EBioSex::Female : EBioSex::Male;
}

} // namespace

CBioRegRecordDialog::CBioRegRecordDialog(const CBioReg& reg, const CBioRegRecord& record, int recNo, QWidget* parent)
    : CCmnRegRecordDialog(reg, parent), m_reg(reg), m_original(record), m_record(record), m_recNo(recNo),
      m_photoTab(new CBioRegRecordPhotoTab(&m_record.photo.Edit()))
{
    AddDetailsTabs({kBioNameField}, "CBioRegRecordDialog.html");
    AddTab(m_photoTab, "Photo");
}

bool CBioRegRecordDialog::ConfirmEditedRecord()
{
    if (!ConfirmName())
        return false;
    if (m_substituteRecNo != 0)
        return true;
    if (!ConfirmSex())
        return false;
    m_photoTab->AdviseOnNewPhoto();
    return true;
}

SCmnRegRecordRow CBioRegRecordDialog::CreateRow(int fieldId)
{
    switch (fieldId) {
    case kBioNameField: return CreateNameRow();
    case kBioSexField: return CreateSexRow();
    case kBioSireField:
    case kBioDamField: return CreateShownRow(fieldId, "Parents");
    case kBioInbreedingField: return CreateShownRow(fieldId, "Inbreeding");
    default: return CCmnRegRecordDialog::CreateRow(fieldId);
    }
}

SCmnRegRecordRow CBioRegRecordDialog::CreateNameRow()
{
    auto* edit = new CCmnLineEdit;
    edit->SetMinimumChars(kNameWidth);
    const auto exchange = [this, edit](CCmnDataExchange* dx) {
        const bool untouched = dx->IsSaving() && !m_original.name.isEmpty() && edit->text() == m_original.name;
        return untouched ||
               CmnExchangeLineEdit(dx, m_record.name, edit, ECmnExchangeFlag::Required | ECmnExchangeFlag::Trim,
                                   BioTerm(EBioTerm::Name));
    };
    return {edit, exchange, "Name"};
}

SCmnRegRecordRow CBioRegRecordDialog::CreateSexRow()
{
    auto* box = new CCmnComboBox;
    for (const EBioSex sex : {EBioSex::Male, EBioSex::Female, EBioSex::Unknown})
        box->addItem(BioSexTerm(sex), int(sex));
    return {box, [this, box](CCmnDataExchange* dx) { return CmnExchangeEnumComboBox(dx, m_record.sex, box); }, "Sex"};
}

SCmnRegRecordRow CBioRegRecordDialog::CreateShownRow(int fieldId, const QString& whatsThisId) const
{
    auto* edit = new CCmnLineEdit;
    edit->setText(m_reg.RenderRecordField(m_recNo, fieldId).plainText);
    edit->setCursorPosition(0);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setStyleSheet("background: transparent");
    edit->setFrame(false);
    edit->setPlaceholderText(fieldId == kBioInbreedingField ? QString() : "Not set: choose on the chart");
    return {edit, {}, whatsThisId};
}

bool CBioRegRecordDialog::ConfirmName()
{
    const QList<int> namesakes = m_reg.Index()->RecordsNamed(m_record.name);
    // An animal that is among them has had this name all along.
    if (namesakes.isEmpty() || namesakes.contains(m_recNo))
        return true;
    for (const int recNo : namesakes) {
        if (m_parentSide != EBioSex::Unknown && m_reg.FindRecord(recNo)->sex != Opposite(m_parentSide))
            return OfferSubstitute(recNo);
    }
    return Ask(DescribeNamesake(namesakes.first()) + "\n\nDo you want to keep both?");
}

bool CBioRegRecordDialog::OfferSubstitute(int recNo)
{
    const QString question = CmnFill("%1\n\nDo you want to use it as the %2, or keep both?", DescribeNamesake(recNo),
                                     BioParentTerm(m_parentSide, kLower));
    const auto answer = CmnAskTwoButtonsCancelDontAsk(QMessageBox::Question, QMessageBox::Yes, this, windowTitle(),
                                                      question, {}, "&Use Existing", "&Keep Both");
    m_substituteRecNo = answer == QMessageBox::Yes ? recNo : 0;
    return answer != QMessageBox::Cancel;
}

bool CBioRegRecordDialog::ConfirmSex()
{
    if (m_record.sex == m_original.sex || m_record.sex == EBioSex::Unknown)
        return true;
    const EBioSex side = Opposite(m_record.sex);
    const QString sex = BioSexTerm(m_record.sex, kLower);
    if (m_parentSide == side)
        return Ask(CmnFill("'%1' is to be a %2.\n\nAre you sure that it is %3?", m_record.name,
                           BioParentTerm(side, kLower), sex));
    for (const int child : m_reg.Children(m_recNo)) {
        if (m_reg.FindRecord(child)->Parent(side) == m_recNo)
            return Ask(CmnFill("'%1' is the %2 of '%3'.\n\nAre you sure that it is %4?", m_record.name,
                               BioParentTerm(side, kLower), m_reg.RecordName(child), sex));
    }
    return true;
}

QString CBioRegRecordDialog::DescribeNamesake(int recNo) const
{
    QStringList particulars;
    for (const int fieldId : {kBioSexField, kBioBirthField, kBioSireField, kBioDamField}) {
        if (const QString text = m_reg.RenderRecordField(recNo, fieldId).plainText; !text.isEmpty())
            particulars.append(CmnFill("%1: %2", m_reg.FieldLabel(fieldId), text));
    }
    return CmnFill(particulars.isEmpty() ? "Another %1 is named '%2'." : "Another %1 is named '%2' (%3).",
                   BioTerm(EBioTerm::Animal, kLower), m_reg.RecordName(recNo), particulars.join(", "));
}

bool CBioRegRecordDialog::Ask(const QString& question)
{
    return CmnAskYesNo(QMessageBox::Question, QMessageBox::No, this, windowTitle(), question) == QMessageBox::Yes;
}
