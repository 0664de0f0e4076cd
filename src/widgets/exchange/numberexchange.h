#pragma once

#include "widgets/exchange/exchangeflags.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QSpinBox>

#include <algorithm>
#include <concepts>
#include <limits>
#include <type_traits>

class CCmnMetric;

// Exchanges of numbers and enumerations; see exchange.h.

/// What a number box accepts. Equal limits mean no range; the empty value is what an empty optional box stores.
template<class Number>
struct TCmnNumberRules
{
    ECmnExchangeFlags flags;
    Number emptyValue{};
    Number minimum{};
    Number maximum{};
    QString caption;
};

/// The cores of the templates below, which work on the widest types.
namespace CmnExchangeDetail {

/// The number is first clamped to lowest..highest.
bool Integer(CCmnDataExchange* dx, qint64& value, QLineEdit* edit, const TCmnNumberRules<qint64>& rules, qint64 lowest,
             qint64 highest);
bool Real(CCmnDataExchange* dx, double& value, QLineEdit* edit, const TCmnNumberRules<double>& rules, int decimals,
          bool percent);
bool ComboBox(CCmnDataExchange* dx, qint64& value, QComboBox* box, ECmnExchangeFlags flags);

/// Runs the exchange on a wider copy, which a save stores only when it succeeds. A value as wide as the copy is
/// stored even when refused, as the exchange left it, so that the user's number stays to be corrected.
template<class Wide, class Value, class Exchange>
bool Widened(CCmnDataExchange* dx, Value& value, Exchange exchange)
{
    constexpr bool fullWidth = std::is_arithmetic_v<Value> && sizeof(Value) == sizeof(Wide) &&
                               std::is_floating_point_v<Value> == std::is_floating_point_v<Wide>;
    Wide wide = static_cast<Wide>(value);
    const bool done = exchange(wide);
    if (dx->IsSaving() && (done || fullWidth))
        value = static_cast<Value>(wide);
    return done;
}

template<std::signed_integral Target>
Target Clamped(qint64 value)
{
    using Limits = std::numeric_limits<Target>;
    return static_cast<Target>(std::clamp<qint64>(value, Limits::min(), Limits::max()));
}

template<std::signed_integral Integer, class Widget>
bool IntWidget(CCmnDataExchange* dx, Integer& value, Widget* widget)
{
    if (dx->IsSaving())
        value = Clamped<Integer>(widget->value());
    else
        widget->setValue(Clamped<int>(value));
    return true;
}

} // namespace CmnExchangeDetail

/// A number too large for the type is clamped; the range of 8- and 16-bit types is symmetric.
template<std::signed_integral Integer>
bool CmnExchangeLineEditInt(CCmnDataExchange* dx, Integer& value, QLineEdit* edit, ECmnExchangeFlags flags = {},
                            qint64 emptyValue = 0, qint64 minimum = 0, qint64 maximum = 0, const QString& caption = {})
{
    constexpr qint64 highest = std::numeric_limits<Integer>::max();
    constexpr qint64 lowest = sizeof(Integer) < sizeof(int) ? -highest : std::numeric_limits<Integer>::min();
    return CmnExchangeDetail::Widened<qint64>(dx, value, [&](qint64& wide) {
        return CmnExchangeDetail::Integer(dx, wide, edit, {flags, emptyValue, minimum, maximum, caption}, lowest,
                                          highest);
    });
}

/// The same with the symmetric range of an integer field value.
bool CmnExchangeLineEditInt32(CCmnDataExchange* dx, qint32& value, QLineEdit* edit, ECmnExchangeFlags flags = {},
                              qint32 emptyValue = 0, qint32 minimum = 0, qint32 maximum = 0,
                              const QString& caption = {});

/// Negative decimals stand for the default of the number formatting.
template<std::floating_point Real>
bool CmnExchangeLineEditDouble(CCmnDataExchange* dx, Real& value, QLineEdit* edit, ECmnExchangeFlags flags = {},
                               const QString& caption = {}, int decimals = -1, double emptyValue = 0,
                               double minimum = 0, double maximum = 0)
{
    return CmnExchangeDetail::Widened<double>(dx, value, [&](double& wide) {
        return CmnExchangeDetail::Real(dx, wide, edit, {flags, emptyValue, minimum, maximum, caption}, decimals, false);
    });
}

/// The value and its limits are fractions, shown in percent.
template<std::floating_point Real>
bool CmnExchangeLineEditPercent(CCmnDataExchange* dx, Real& value, QLineEdit* edit, ECmnExchangeFlags flags = {},
                                const QString& caption = {}, int decimals = -1, double emptyValue = 0,
                                double minimum = 0, double maximum = 0)
{
    return CmnExchangeDetail::Widened<double>(dx, value, [&](double& wide) {
        return CmnExchangeDetail::Real(dx, wide, edit, {flags, emptyValue, minimum, maximum, caption}, decimals, true);
    });
}

template<std::signed_integral Integer>
bool CmnExchangeSpinBoxInt(CCmnDataExchange* dx, Integer& value, QSpinBox* box)
{
    return CmnExchangeDetail::IntWidget(dx, value, box);
}

inline bool CmnExchangeSpinBoxInt32(CCmnDataExchange* dx, qint32& value, QSpinBox* box)
{
    return CmnExchangeSpinBoxInt(dx, value, box);
}

template<std::signed_integral Integer>
bool CmnExchangeSlider(CCmnDataExchange* dx, Integer& value, QAbstractSlider* slider)
{
    return CmnExchangeDetail::IntWidget(dx, value, slider);
}

/// With `percent`, the value is a fraction shown times 100. Negative decimals leave those of the box.
bool CmnExchangeDoubleSpinBoxScaled(CCmnDataExchange* dx, bool percent, double& value, QDoubleSpinBox* box,
                                    int decimals = -1);

template<std::floating_point Real>
bool CmnExchangeDoubleSpinBox(CCmnDataExchange* dx, Real& value, QDoubleSpinBox* box, int decimals = -1)
{
    return CmnExchangeDetail::Widened<double>(
        dx, value, [&](double& wide) { return CmnExchangeDoubleSpinBoxScaled(dx, false, wide, box, decimals); });
}

template<std::floating_point Real>
bool CmnExchangeDoubleSpinBoxPercent(CCmnDataExchange* dx, Real& value, QDoubleSpinBox* box, int decimals = -1)
{
    return CmnExchangeDetail::Widened<double>(
        dx, value, [&](double& wide) { return CmnExchangeDoubleSpinBoxScaled(dx, true, wide, box, decimals); });
}

inline bool CmnExchangeDoubleSpinBoxPercentFloat(CCmnDataExchange* dx, float& value, QDoubleSpinBox* box,
                                                 int decimals = -1)
{
    return CmnExchangeDoubleSpinBoxPercent(dx, value, box, decimals);
}

/// The value is the text of the box, with its suffix.
bool CmnExchangeDoubleSpinBoxText(CCmnDataExchange* dx, QString& value, QDoubleSpinBox* box);

/// Loading converts the length into the user's unit, and sets a box without a suffix up for that unit.
bool CmnExchangeMetricSpinBox(QDoubleSpinBox* box, CCmnDataExchange* dx, CCmnMetric& length);

/// By index, or by item data: there, a value that no item carries selects the first item, and the value is kept when
/// no item is current.
template<std::signed_integral Integer>
bool CmnExchangeComboBox(CCmnDataExchange* dx, Integer& value, QComboBox* box, ECmnExchangeFlags flags = {})
{
    return CmnExchangeDetail::Widened<qint64>(
        dx, value, [&](qint64& wide) { return CmnExchangeDetail::ComboBox(dx, wide, box, flags); });
}

/// The items carry the enumeration's values as int data.
template<class Enum>
bool CmnExchangeEnumComboBox(CCmnDataExchange* dx, Enum& value, QComboBox* box)
{
    return CmnExchangeDetail::Widened<int>(
        dx, value, [&](int& number) { return CmnExchangeComboBox(dx, number, box, ECmnExchangeFlag::ByItemData); });
}

template<class TextCase>
bool CmnExchangeTextCaseComboBox(CCmnDataExchange* dx, TextCase& value, QComboBox* box)
{
    return CmnExchangeEnumComboBox(dx, value, box);
}

inline bool CmnExchangeBrushStyleComboBox(CCmnDataExchange* dx, Qt::BrushStyle& value, QComboBox* box)
{
    return CmnExchangeEnumComboBox(dx, value, box);
}

inline bool CmnExchangePenStyleComboBox(CCmnDataExchange* dx, Qt::PenStyle& value, QComboBox* box)
{
    return CmnExchangeEnumComboBox(dx, value, box);
}
