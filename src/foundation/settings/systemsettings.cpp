#include "foundation/settings/systemsettings.h"

#include "foundation/application/appinfo.h"
#include "foundation/application/environment.h"
#include "foundation/settings/persistexchange.h"
#include "foundation/text/fill.h"

namespace {

std::unique_ptr<CCmnSystemSettings> g_instance;

void ExchangeAnswers(const CCmnPersistExchange& exchange, QHash<int, int>& answers)
{
    QStringList pairs;
    for (const auto& [messageId, button] : answers.asKeyValueRange())
        pairs << CmnFill("%1,%2", messageId, button);
    pairs.sort();
    QString text = pairs.join(';');
    exchange.String("dontaskagainresults", text);
    if (exchange.IsSaving())
        return;

    answers.clear();
    for (const QString& pair : text.split(';')) {
        if (const QStringList numbers = pair.split(','); numbers.size() == 2)
            answers.insert(numbers[0].toInt(), numbers[1].toInt());
    }
}

void ExchangeNamedStrings(const CCmnPersistExchange& exchange, QHash<QString, QString>& strings)
{
    QString names = strings.keys().join(',');
    exchange.String("strings", names);
    for (const QString& name : names.split(',', Qt::SkipEmptyParts))
        exchange.String("string_" + name, strings[name]);
}

} // namespace

CCmnSystemSettings::CCmnSystemSettings()
    : inputDateFormat(CmnDefaultDateInputPattern()),
      measurementUnit(CmnSystemLocale().measurementSystem() == QLocale::ImperialUSSystem
                          ? ECmnMeasurementUnit::Inches
                          : ECmnMeasurementUnit::Centimeters)
{}

void CCmnSystemSettings::Exchange(const CCmnPersistExchange& exchange, const CCmnSystemSettings& defaults)
{
    exchange.String("inputdateformat", inputDateFormat, defaults.inputDateFormat, ECmnPersistOption::DefaultWhenEmpty);
    exchange.Enum("measurementunits", measurementUnit, defaults.measurementUnit);
    ExchangeAnswers(exchange, rememberedAnswers);
    exchange.Bool("firsttimerun", firstRun, defaults.firstRun);
    ExchangeNamedStrings(exchange, namedStrings);
}

void CmnCreateSystemSettings()
{
    if (!g_instance)
        g_instance = std::make_unique<CCmnSystemSettings>();
}

void CmnDestroySystemSettings()
{
    g_instance.reset();
}

CCmnSystemSettings* CmnSystemSettings()
{
    return g_instance.get();
}

const CCmnSystemSettings* CmnSystemSettingsConst()
{
    return g_instance.get();
}

void CmnSetSystemSettings(const CCmnSystemSettings& settings)
{
    *g_instance = settings;
}

void CmnExchangeSystemSettings(const CCmnPersistExchange& exchange)
{
    if (exchange.IsSaving())
        g_instance->firstRun = false;
    g_instance->Exchange(exchange, {});
}
