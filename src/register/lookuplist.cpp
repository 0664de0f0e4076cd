#include "register/lookuplist.h"

#include "foundation/text/folding.h"
#include "register/fields/fieldssettings.h"
#include "register/record.h"

namespace {

bool IsTextField(const CCmnRegFieldsSettings& settings, int fieldId)
{
    const CCmnRegField* field = settings.FindField(fieldId);
    return field && field->conf.type == ECmnRegFieldType::Text && !settings.IsComputedField(fieldId);
}

QString SharedListOf(const CCmnRegFieldsSettings& settings, int fieldId)
{
    const CCmnRegFieldConf& conf = settings.FindField(fieldId)->conf;
    return conf.Has(ECmnRegFieldConfFlag::SharedDropdownList) ? conf.sharedListName.toUpper() : QString();
}

CCmnStringIndexElt IndexElement(const QString& text)
{
    const QString key = CmnNormaliseIndexText(text, ECmnIndexTextFlag::ReduceSpaces | ECmnIndexTextFlag::FoldAccents);
    const QString upper = text.toUpper();
    // The two are mostly equal, and then share their memory.
    return {key == upper ? upper : key, upper, text};
}

} // namespace

QList<int> CCmnRegLookupList::SourceFields(const CCmnRegFieldsSettings& settings, int fieldId)
{
    if (!IsTextField(settings, fieldId))
        return {};
    const QString shared = SharedListOf(settings, fieldId);
    if (shared.isEmpty())
        return settings.FindField(fieldId)->conf.Has(ECmnRegFieldConfFlag::PrivateDropdownList) ? QList{fieldId}
                                                                                                : QList<int>();
    QList<int> ids = settings.FormFieldOrder();
    ids.removeIf([&](int id) { return !IsTextField(settings, id) || SharedListOf(settings, id) != shared; });
    return ids;
}

void CCmnRegLookupList::Count(const CCmnRegRecord& record, int change)
{
    for (const int fieldId : std::as_const(m_fieldIds)) {
        const QString text = record.Value(fieldId, ECmnDataType::String).toString();
        if (text.isEmpty())
            continue;
        const int uses = m_uses[text] += change;
        if (uses <= 0) {
            m_uses.remove(text);
            m_texts.Remove(IndexElement(text));
        } else if (uses == change) {
            m_texts.Insert(IndexElement(text));
        }
    }
}
