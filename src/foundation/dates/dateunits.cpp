#include "foundation/dates/dateunits.h"

#include "foundation/settings/systemsettings.h"
#include "foundation/text/enumtexts.h"

QString CmnPeriodUnitText(ECmnPeriodUnit unit, bool plural)
{
    return plural ? CmnEnumText({"Days", "Months", "Years"}, unit) : CmnEnumText({"Day", "Month", "Year"}, unit);
}

QString CmnDateGroupUnitText(ECmnDateGroupUnit unit, bool plural)
{
    return plural ? CmnEnumText({"Centuries", "Decades", "Half Decades", "Years", "Quarters", "Months"}, unit)
                  : CmnEnumText({"Century", "Decade", "Half Decade", "Year", "Quarter", "Month"}, unit);
}

QString CmnDatePrecisionText(ECmnDatePrecision precision)
{
    return CmnEnumText({"Year, Month, Day", "Year, Month", "Year"}, precision);
}

QString CmnRemoveBrackets(QString pattern)
{
    return pattern.remove('[').remove(']');
}

QString CmnPatternOrInputDateFormat(const QString& pattern)
{
    return pattern.isEmpty() ? CmnSystemSettingsConst()->inputDateFormat : pattern;
}
