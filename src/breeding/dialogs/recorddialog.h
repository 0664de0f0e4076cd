#pragma once

#include "breeding/animalrecord.h"
#include "registerui/records/recorddialog.h"

class CBioReg;
class CBioRegRecordPhotoTab;

/// The details window of an animal. It edits a copy, and changes nothing in the register.
class CBioRegRecordDialog : public CCmnRegRecordDialog
{
    Q_OBJECT

public:
    /// `recNo` is 0 for an animal that is not in the register yet.
    CBioRegRecordDialog(const CBioReg& reg, const CBioRegRecord& record, int recNo, QWidget* parent);

    /// The animal is meant as a sire or dam, so an existing one of the same name is offered in its place.
    void SetParentSide(EBioSex side) { m_parentSide = side; }

    const CBioRegRecord& Record() const { return m_record; }
    /// The existing animal that the user has taken in place of the edited one; 0 for none.
    int SubstituteRecNo() const { return m_substituteRecNo; }

protected:
    CCmnRegRecord& EditedRecord() override { return m_record; }
    void RevertEditedRecord() override { m_record = m_original; }
    bool ConfirmEditedRecord() override;
    SCmnRegRecordRow CreateRow(int fieldId) override;

private:
    SCmnRegRecordRow CreateNameRow();
    SCmnRegRecordRow CreateSexRow();
    SCmnRegRecordRow CreateShownRow(int fieldId, const QString& whatsThisId) const;
    bool ConfirmName();
    bool OfferSubstitute(int recNo);
    bool ConfirmSex();
    QString DescribeNamesake(int recNo) const;
    bool Ask(const QString& question);

    const CBioReg& m_reg;
    const CBioRegRecord m_original;
    CBioRegRecord m_record;
    int m_recNo;
    CBioRegRecordPhotoTab* m_photoTab;
    EBioSex m_parentSide = EBioSex::Unknown;
    int m_substituteRecNo = 0;
};
