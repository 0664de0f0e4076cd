#include "output/tables/exportcols.h"

#include "foundation/settings/hiddenpreferences.h"
#include "foundation/settings/systemsettings.h"
#include "foundation/text/numbertext.h"
#include "register/reg.h"

namespace {

constexpr char kFieldsSuffix[] = "_fields";
constexpr char kDatePatternSuffix[] = "_dateformat";

bool IsUnused(const CCmnReg& reg, int fieldId)
{
    const CCmnRegField* field = reg.FieldsSettings().FindField(fieldId);
    return !reg.KeyFieldIds().contains(fieldId) && (!field || field->usage.IsEmpty());
}

} // namespace

QList<int> CCmnRegExportCols::Candidates(const CCmnReg& reg)
{
    constexpr int kAnyContext = 0;
    return reg.KeyFieldIds() + reg.FieldsSettings().FormFieldOrderForContext(kAnyContext);
}

void CCmnRegExportCols::Load(const QString& key, const CCmnReg& reg)
{
    const QList<int> candidates = Candidates(reg);
    if (!key.isEmpty()) {
        const CCmnHiddenPreferenceSettings& store = *CCmnHiddenPreferenceSettings::Instance();
        datePattern = store.Value(key + kDatePatternSuffix).toString();
        fields = CmnSplitIntList(store.Value(key + kFieldsSuffix).toString(), ",");
        fields.removeIf([&](int id) { return !candidates.contains(id); });
    }
    if (fields.isEmpty()) {
        fields = candidates;
        fields.removeIf([&](int id) { return IsUnused(reg, id); });
    }
}

void CCmnRegExportCols::Save(const QString& key) const
{
    if (key.isEmpty())
        return;
    CCmnHiddenPreferenceSettings& store = *CCmnHiddenPreferenceSettings::Instance();
    store.insert(key + kFieldsSuffix, CmnJoinIntList(fields, ","));
    store.insert(key + kDatePatternSuffix, datePattern);
}

QString CCmnRegExportCols::EffectiveDatePattern() const
{
    return datePattern.isEmpty() ? CmnSystemSettingsConst()->inputDateFormat : datePattern;
}
