#include "register/fieldnames.h"

#include "register/reg.h"

QString CmnRegUniqueFieldName(const CCmnReg& reg, CCmnRegUserFields fields, const QString& wanted)
{
    for (const int fieldId : reg.InbuiltFieldIds())
        fields.Add(reg.FieldLabel(fieldId), {});
    return CCmnRegFieldsSettings::UniqueUserFieldName(fields, wanted);
}
