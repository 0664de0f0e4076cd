#include "formpanel/themed/regforminterface.h"

#include "forms/themedform/regform.h"

void CCmnRegThemedFormInterface::Interface_RecordNotification(const CCmnReg* reg, ECmnRegNotification code, int recNo)
{
    auto* form = FormAs<CCmnRegThemedForm>();
    if (!form || reg != m_reg.get())
        return;
    form->RecordNotification(recNo, code);
    form->Relayout();
}
