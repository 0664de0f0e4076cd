#include "components/interface.h"

namespace {

bool Matches(const QSet<QString>& componentNames, const QString& name)
{
    return name == kCmnEveryComponent || componentNames.contains(kCmnEveryComponent) || componentNames.contains(name);
}

} // namespace

bool CCmnComponentWidgetCell::MatchesComponentName(const QString& name) const
{
    return Matches(componentNames, name);
}

bool CCmnComponentAppMenuItemGroup::MatchesComponentName(const QString& name) const
{
    return Matches(first, name);
}

bool CCmnInterface::Interface_SetActiveComponent(const QString& name, const QString& text)
{
    if (!Interface_IsSupportedComponent(name))
        return false;
    m_activeComponent = name;
    m_activeComponentText = text;
    return true;
}
