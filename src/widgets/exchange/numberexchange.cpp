#include "widgets/exchange/numberexchange.h"

#include "foundation/lengths/metric.h"
#include "foundation/settings/systemsettings.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "widgets/choosers/enumcombos.h"

#include <cmath>

namespace {

constexpr double kPercent = 100;

/// %1 stands for the limit and %2 for the caption.
struct SLimitMessage
{
    const char* plain;
    const char* withCaption;
};

struct SRangeMessages
{
    SLimitMessage tooLow;
    SLimitMessage tooHigh;
};

constexpr SRangeMessages kIntegerRange{{"Minimum value %1 expected here", "Minimum value %1 expected in the '%2' box"},
                                       {"Maximum value %1 expected here", "Maximum value %1 expected in the '%2' box"}};
constexpr SRangeMessages kRealRange{
    {"Please enter at least %1 in this box", "Please enter at least %1 in the '%2' box"},
    {"Please enter at most %1 in this box", "Please enter at most %1 in the '%2' box"}};

/// Stores and checks the number read from the edit; `number` is nothing when the text does not read as one.
template<class Number, class Format>
bool SaveNumber(const CCmnDataExchange* dx, Number& value, std::optional<Number> number, QLineEdit* edit,
                const TCmnNumberRules<Number>& rules, const SRangeMessages& messages, Format format)
{
    const bool refusing = CmnRefusalApplies(dx, rules.flags);
    if (!number && refusing && (rules.flags & ECmnExchangeFlag::Required || !edit->text().trimmed().isEmpty()))
        return dx->FailSelectAll("A value is required here", "A value is required in the '%1' box", rules.caption, {},
                                 edit);
    value = number.value_or(rules.emptyValue);
    if (!number || !refusing)
        return true;

    const auto refuse = [&](const SLimitMessage& message, Number limit) {
        return dx->FailSelectAll(CmnFill(message.plain, format(limit)),
                                 CmnFill(message.withCaption, format(limit), "%1"), rules.caption, {}, edit);
    };
    const bool hasRange = rules.maximum > rules.minimum;
    if ((hasRange || rules.flags & ECmnExchangeFlag::CheckMinimum) && value < rules.minimum)
        return refuse(messages.tooLow, rules.minimum);
    if ((hasRange || rules.flags & ECmnExchangeFlag::CheckMaximum) && value > rules.maximum)
        return refuse(messages.tooHigh, rules.maximum);
    return true;
}

std::optional<double> ReadReal(QString text, bool percent)
{
    if (percent && text.endsWith('%'))
        text.chop(1);
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return percent ? number / kPercent : number;
}

} // namespace

bool CmnExchangeDetail::Integer(CCmnDataExchange* dx, qint64& value, QLineEdit* edit,
                                const TCmnNumberRules<qint64>& rules, qint64 lowest, qint64 highest)
{
    if (dx->IsLoading())
        return CmnLoadLineEdit(edit, CmnInt64ToText(value), rules.flags);
    bool ok = false;
    const qint64 number = std::clamp(edit->text().toLongLong(&ok), lowest, highest);
    return SaveNumber(dx, value, ok ? std::optional(number) : std::nullopt, edit, rules, kIntegerRange, CmnInt64ToText);
}

bool CmnExchangeDetail::Real(CCmnDataExchange* dx, double& value, QLineEdit* edit, const TCmnNumberRules<double>& rules,
                             int decimals, bool percent)
{
    if (dx->IsLoading()) {
        const QString text =
            percent ? CmnDoubleToText(value * kPercent, decimals) + '%' : CmnDoubleToText(value, decimals);
        return CmnLoadLineEdit(edit, text, rules.flags);
    }
    const auto format = [=](double limit) {
        return percent ? CmnPercentText(limit, decimals) : CmnDoubleToText(limit, decimals);
    };
    return SaveNumber(dx, value, ReadReal(edit->text().trimmed(), percent), edit, rules, kRealRange, format);
}

bool CmnExchangeDetail::ComboBox(CCmnDataExchange* dx, qint64& value, QComboBox* box, ECmnExchangeFlags flags)
{
    const bool byData = flags.testFlag(ECmnExchangeFlag::ByItemData);
    if (dx->IsLoading())
        box->setCurrentIndex(byData ? std::max(box->findData(value), 0) : Clamped<int>(value));
    else if (!byData)
        value = box->currentIndex();
    else if (box->currentIndex() >= 0)
        value = box->currentData().toLongLong();
    return true;
}

bool CmnExchangeLineEditInt32(CCmnDataExchange* dx, qint32& value, QLineEdit* edit, ECmnExchangeFlags flags,
                              qint32 emptyValue, qint32 minimum, qint32 maximum, const QString& caption)
{
    constexpr qint64 highest = std::numeric_limits<qint32>::max();
    return CmnExchangeDetail::Widened<qint64>(dx, value, [&](qint64& wide) {
        return CmnExchangeDetail::Integer(dx, wide, edit, {flags, emptyValue, minimum, maximum, caption}, -highest,
                                          highest);
    });
}

bool CmnExchangeDoubleSpinBoxScaled(CCmnDataExchange* dx, bool percent, double& value, QDoubleSpinBox* box,
                                    int decimals)
{
    const double scale = percent ? kPercent : 1;
    if (dx->IsSaving()) {
        value = box->value() / scale;
        return true;
    }
    if (decimals >= 0)
        box->setDecimals(decimals);
    box->setValue(value * scale);
    return true;
}

bool CmnExchangeDoubleSpinBoxText(CCmnDataExchange* dx, QString& value, QDoubleSpinBox* box)
{
    if (dx->IsSaving()) {
        value = box->text();
        return true;
    }
    // The box writes its text in the user's locale.
    const QString number = value.left(value.size() - box->suffix().size());
    bool ok = false;
    const double neutral = number.toDouble(&ok);
    box->setValue(ok ? neutral : box->locale().toDouble(number));
    return true;
}

bool CmnExchangeMetricSpinBox(QDoubleSpinBox* box, CCmnDataExchange* dx, CCmnMetric& length)
{
    if (dx->IsLoading()) {
        const ECmnMeasurementUnit unit = CmnSystemSettingsConst()->measurementUnit;
        if (box->suffix().isEmpty())
            CmnSetupLengthSpinBox(box, unit);
        length.SetUnit(unit);
    }
    return CmnExchangeDoubleSpinBox(dx, length.value, box);
}
