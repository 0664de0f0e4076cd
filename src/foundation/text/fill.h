#pragma once

#include <QString>

#include <initializer_list>
#include <type_traits>

/// Replaces %1..%9 by the argument of that number in one pass, so that an argument which itself holds "%1" stays as
/// it is. A placeholder without an argument is kept; an argument without a placeholder is ignored.
QString CmnFillPlaceholders(QStringView pattern, std::initializer_list<QString> arguments);

/// The same, for texts and whole numbers: `CmnFill("Line %1, %2 ignored", 6, name)`.
template<class... Arguments>
QString CmnFill(const QString& pattern, const Arguments&... arguments)
{
    const auto toText = []<class T>(const T& argument) -> QString {
        if constexpr (std::is_integral_v<T>)
            return QString::number(argument);
        else
            return argument;
    };
    return CmnFillPlaceholders(pattern, {toText(arguments)...});
}
