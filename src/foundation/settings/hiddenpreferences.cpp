#include "foundation/settings/hiddenpreferences.h"

#include "foundation/settings/persistexchange.h"

namespace {

std::unique_ptr<CCmnHiddenPreferenceSettings> g_instance;

template<class T>
void ExchangeValue(QVariantHash& table, bool loading, const QString& name, T& value, const T& fallback)
{
    if (loading)
        value = table.value(name, fallback).template value<T>();
    else
        table.insert(name, value);
}

} // namespace

void CCmnHiddenPreferenceSettings::ExchangeString(bool loading, const QString& name, QString& value,
                                                  const QString& fallback)
{
    ExchangeValue(*this, loading, name, value, fallback);
}

void CCmnHiddenPreferenceSettings::ExchangeInt(bool loading, const QString& name, int& value, int fallback)
{
    ExchangeValue(*this, loading, name, value, fallback);
}

void CCmnHiddenPreferenceSettings::ExchangeIntInRange(bool loading, const QString& name, int& value, int lower,
                                                      int upper, int fallback)
{
    ExchangeInt(loading, name, value, fallback);
    if (loading && lower < upper)
        value = std::clamp(value, lower, upper);
}

void CCmnHiddenPreferenceSettings::ExchangeBool(bool loading, const QString& name, bool& value, bool fallback)
{
    ExchangeValue(*this, loading, name, value, fallback);
}

void CCmnHiddenPreferenceSettings::ExchangeTable(const CCmnPersistExchange& exchange, const QVariantHash& fallback)
{
    exchange.VariantHash("data", *this, fallback);
}

void CCmnHiddenPreferenceSettings::Exchange(const CCmnPersistExchange& exchange)
{
    g_instance->ExchangeTable(exchange, {});
}

void CmnCreateHiddenPreferenceSettings()
{
    if (!g_instance)
        g_instance = std::make_unique<CCmnHiddenPreferenceSettings>();
}

void CmnDestroyHiddenPreferenceSettings()
{
    g_instance.reset();
}

CCmnHiddenPreferenceSettings* CCmnHiddenPreferenceSettings::Instance()
{
    return g_instance.get();
}

void CmnSetHiddenPreferenceSettings(const QVariantHash& table)
{
    *g_instance = {table};
}
