#pragma once

#include "foundation/text/fill.h"

#include <QList>

#include <utility>

/// The values that a picker offers: named ones, then the custom ones set on any button that shares the collection.
template<class T>
class TCmnItemCollection
{
public:
    using TNamedItem = std::pair<T, QString>;

    void AddNamedItem(const T& value, const QString& name) { namedItems.append({value, name}); }

    /// Keeps a value that is not offered yet, unless custom items are disabled.
    void RememberCustomItem(const T& value)
    {
        if (!customItemsDisabled && !Offers(value))
            customItems.append(value);
    }

    QList<TNamedItem> OfferedItems() const
    {
        QList<TNamedItem> items = namedItems;
        for (int position = 0; position < customItems.size(); ++position)
            items.append({customItems[position], CustomItemName(position)});
        return items;
    }

    bool Offers(const T& value) const { return !ItemName(value).isEmpty(); }

    /// Empty for a value that is not offered.
    QString ItemName(const T& value) const
    {
        for (const auto& [offered, name] : OfferedItems())
            if (offered == value)
                return name;
        return {};
    }

    static QString CustomItemName(int position) { return CmnFill("Custom %1", position + 1); }

    /// The value T() stands for a picker's default item.
    static bool IsValueValid(const T& value) { return value != T(); }

    QList<TNamedItem> namedItems;
    QList<T> customItems;
    bool customItemsDisabled = false; ///< Also takes the "More" cell away.
    int columnCount = -1;             ///< Below 1, the grid is made about twice as tall as wide.
    T defaultValue;                   ///< What a picker without a default item starts on.
};
