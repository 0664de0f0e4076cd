#pragma once

#include "breeding/sex.h"
#include "registerui/records/selectdialog.h"

class CBioReg;
class CCmnLabel;

/// Lets the user pick an animal, from all or from one sex, beside its key fields and its photo.
class CBioRegRecordSelectDialog : public CCmnRegRecordSelectDialog
{
    Q_OBJECT

public:
    /// `point`, which may be null, is where the window is centred.
    CBioRegRecordSelectDialog(const QPoint* point, const CBioReg* reg, QWidget* parent);

    /// Unknown lists all. A filter that would hide the preselected animal gives way.
    void SetSexFilter(EBioSex sex) { m_sexFilter = sex; }

    bool DoDataExchange(CCmnDataExchange* dx) override;

protected:
    void ShowSummary(int recNo) override;

private:
    const CBioReg* m_reg;
    EBioSex m_sexFilter = EBioSex::Unknown;
    CCmnComboBox* m_filter;
    CCmnLabel* m_photo;
};
