#include "output/tables/exportcols.h"

#include "foundation/settings/hiddenpreferences.h"
#include "foundation/settings/systemsettings.h"
#include "foundation/text/numbertext.h"
#include "register/reg.h"

namespace {

constexpr char kFieldsSuffix[] = "_fields";
constexpr char kDatePatternSuffix[] = "_dateformat";
constexpr char kLeftOutSuffix[] = "_unticked";

/// "1002 Coat Length"
QString LeftOutText(const SCmnRegExportField& field)
{
    return QString::number(field.id) + ' ' + field.label;
}

QList<SCmnRegExportField> LeftOutFromTexts(const QStringList& texts)
{
    QList<SCmnRegExportField> fields;
    for (const QString& text : texts) {
        bool isNumber = false;
        const int id = text.section(' ', 0, 0).toInt(&isNumber);
        if (isNumber)
            fields.append({id, text.section(' ', 1)});
    }
    return fields;
}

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

CCmnRegExportCols CCmnRegExportCols::Of(const CCmnReg& reg, const QList<int>& fields, const QString& datePattern)
{
    CCmnRegExportCols cols{fields, datePattern, {}};
    for (const int id : Candidates(reg)) {
        if (!fields.contains(id))
            cols.leftOut.append({id, reg.FieldLabel(id)});
    }
    return cols;
}

void CCmnRegExportCols::Load(const QString& key, const CCmnReg& reg)
{
    const QList<int> candidates = Candidates(reg);
    if (!key.isEmpty()) {
        const CCmnHiddenPreferenceSettings& store = *CCmnHiddenPreferenceSettings::Instance();
        datePattern = store.Value(key + kDatePatternSuffix).toString();
        fields = CmnSplitIntList(store.Value(key + kFieldsSuffix).toString(), ",");
        leftOut = LeftOutFromTexts(store.Value(key + kLeftOutSuffix).toStringList());
    }
    fields.removeIf([&](int id) { return !candidates.contains(id); });
    for (const int id : candidates) {
        const bool known = fields.contains(id) || leftOut.contains(SCmnRegExportField{id, reg.FieldLabel(id)});
        if (!known && !IsUnused(reg, id))
            fields.append(id);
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
    QStringList texts;
    for (const SCmnRegExportField& field : leftOut)
        texts.append(LeftOutText(field));
    store.insert(key + kLeftOutSuffix, texts);
}

QString CCmnRegExportCols::EffectiveDatePattern() const
{
    return datePattern.isEmpty() ? CmnSystemSettingsConst()->inputDateFormat : datePattern;
}
