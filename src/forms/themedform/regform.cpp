#include "forms/themedform/regform.h"

#include "foundation/html/markup.h"
#include "register/reg.h"

#include <QTextDocumentFragment>

namespace {

/// "#" in front asks for the label that does not depend on the user's choice of words. 0 for no field.
int FieldIdOfReference(const CCmnReg& reg, const QString& reference)
{
    // The template is HTML by now, so a label such as "Hips & Elbows" stands in it escaped.
    const QString label =
        reference.contains('&') ? QTextDocumentFragment::fromHtml(reference.toLower()).toPlainText() : reference;
    const int presetId = label.startsWith('#') ? reg.FieldLabelToID(label.mid(1), true) : 0;
    return presetId != 0 ? presetId : reg.FieldLabelToID(label);
}

} // namespace

bool CCmnRegThemedFormBoxGrab::ClearFieldValuesIfStale()
{
    m_fieldValues.clear();
    m_pending = true;
    return std::exchange(m_templateChanged, false);
}

void CCmnRegThemedFormBoxGrab::CollectFieldIds(const CCmnReg& reg, const QList<int>& fieldOrder)
{
    const SMarkupFieldNames references = CmnMarkupFieldNames(m_data.text.ToHtml());
    m_fieldIds = references.allFields ? fieldOrder : QList<int>();
    m_allFieldLabels.clear();
    for (const int id : std::as_const(m_fieldIds))
        m_allFieldLabels.append(reg.FieldLabel(id));

    for (const QString& reference : references.names) {
        if (const int id = FieldIdOfReference(reg, reference); id != 0 && !m_fieldIds.contains(id))
            m_fieldIds.append(id);
    }
}

void CCmnRegThemedFormBoxGrab::RenderFields(const CCmnReg& reg, int recNo)
{
    const QHash<QString, CCmnHtmlList> values =
        CmnRegRenditionsToHtmlLists(reg.RenderRecordFields(recNo, m_fieldIds, ECmnRegFieldFormat::HtmlList));
    m_fieldValues = values;
    for (const auto [label, value] : values.asKeyValueRange())
        m_fieldValues.insert(CCmnHtml::FromText(label).ToString().toUpper(), value);
}
