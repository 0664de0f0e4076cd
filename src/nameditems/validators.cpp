#include "nameditems/validators.h"

#include "foundation/application/appinfo.h"
#include "foundation/text/fill.h"
#include "foundation/text/textutils.h"

QString CCmnNamedItemsValidator::IsValid(const QVariant& value, QString*) const
{
    const QString name = value.toString();
    if (name.isEmpty() || name == m_allowedName)
        return {};
    const QString used = UsedName(name);
    if (used.isEmpty() || used == m_allowedName)
        return {};
    return CmnEscapeHtml(m_terminology->NameClashMessage(used));
}

QString CCmnNamedItemsInternalNamesToAvoidValidator::IsValid(const QVariant& value, QString* note) const
{
    const QString name = value.toString();
    const QString key = name.toUpper();
    if (name.isEmpty() || !m_names.contains(key))
        return {};

    if (note)
        *note = m_names['?' + key];
    QString reason = m_names[key];
    if (reason.isEmpty())
        reason = CmnFill("is used internally within %1", CmnGetAppInfo().applicationTitle);
    return CmnEscapeHtml(m_terminology->NameAvoidMessage(name, reason));
}
