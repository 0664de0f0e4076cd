#include "nameditems/terminology.h"

#include "foundation/text/fill.h"

void CCmnNamedItemsTerminology::SetTerms(const QString& item, const QString& category, const QString& name,
                                         const CCmnNamedItemsListCtrlVerbs& verbs)
{
    m_itemTerm = item;
    m_categoryTerm = category;
    m_nameTerm = name;
    m_verbs = verbs;
}

QString CCmnNamedItemsTerminology::Label(const QString& verb) const
{
    return CmnFill("%1 %2", verb, m_itemTerm.isEmpty() ? m_nameTerm : m_itemTerm);
}

QString CCmnNamedItemsTerminology::NewNamePrompt(bool concise) const
{
    if (concise)
        return ConciseNamePrompt();
    if (m_itemTerm.isEmpty())
        return CmnFill("Please enter a new %1:", m_nameTerm.toLower());
    return CmnFill("Please choose a %1 for the new %2:", m_nameTerm.toLower(), m_itemTerm.toLower());
}

QString CCmnNamedItemsTerminology::ConciseNamePrompt() const
{
    return m_itemTerm.isEmpty() ? m_nameTerm.toLower() + ':' : CmnFill("%1 %2:", m_itemTerm, m_nameTerm.toLower());
}

QString CCmnNamedItemsTerminology::RenamePrompt(const QString& name) const
{
    if (m_itemTerm.isEmpty())
        return CmnFill("%1 '%2':", m_verbs.rename, name);
    return CmnFill("Please enter the new %1 for the %2 '%3':", m_nameTerm.toLower(), m_itemTerm.toLower(), name);
}

QString CCmnNamedItemsTerminology::DeletePrompt(const QString& name) const
{
    if (m_itemTerm.isEmpty())
        return CmnFill("Are you sure you want to %1 '%2'?", m_verbs.remove.toLower(), name);
    return CmnFill("Are you sure you want to %1 the %2 '%3'?", m_verbs.remove.toLower(), m_itemTerm.toLower(), name);
}

QString CCmnNamedItemsTerminology::BaseNewItemOnCurrentPrompt(const QString& name) const
{
    return CmnFill("Do you want to base the new %1 on the current %1 ('%2')?", m_itemTerm.toLower(), name);
}

QString CCmnNamedItemsTerminology::NameClashMessage(const QString& name) const
{
    if (m_itemTerm.isEmpty())
        return CmnFill("'%1' already exists - please choose a different %2.", name, m_nameTerm.toLower());
    return CmnFill("%1 '%2' already exists - please choose a different %3.", m_itemTerm, name, m_nameTerm.toLower());
}

QString CCmnNamedItemsTerminology::NameAvoidMessage(const QString& name, const QString& reason) const
{
    return CmnFill("'%1' %2. Please choose a different %3.", name, reason, m_nameTerm.toLower());
}
