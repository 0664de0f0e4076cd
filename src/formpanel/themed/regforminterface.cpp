#include "formpanel/themed/regforminterface.h"

#include "formpanel/themed/recordpicker.h"
#include "forms/themedform/regform.h"

void CCmnRegThemedFormInterface::Interface_RecordNotification(const CCmnReg* reg, ECmnRegNotification code, int recNo)
{
    auto* form = FormAs<CCmnRegThemedForm>();
    if (!form || reg != m_reg.get())
        return;
    form->RecordNotification(recNo, code);
    form->Relayout();
}

int CCmnRegThemedFormInterface::FirstRecNo(const CCmnRegIndexListModel& model)
{
    return model.RecordIdAtRow(0);
}

int CCmnRegThemedFormInterface::SelectedRecNo(const CCmnRegIndexListModel& model, const QListView& view)
{
    return CmnSelectedRecNo(model, view);
}

void CCmnRegThemedFormInterface::ShowRecord(const CCmnRegIndexListModel& model, QListView& view, int recNo, bool scroll)
{
    const CCmnSlotBlocker blocker(this);
    CmnSelectListRow(view, model.RowOfRecord(m_reg.get(), recNo), scroll);
}
