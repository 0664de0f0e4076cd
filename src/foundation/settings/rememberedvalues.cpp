#include "foundation/settings/rememberedvalues.h"

namespace {

std::unique_ptr<CCmnRememberedValues> g_instance;

} // namespace

void CmnCreateRememberedValues()
{
    if (!g_instance)
        g_instance = std::make_unique<CCmnRememberedValues>();
}

void CmnDestroyRememberedValues()
{
    g_instance.reset();
}

CCmnRememberedValues* CmnRememberedValues()
{
    return g_instance.get();
}

void CmnSetRememberedValues(const CCmnRememberedValues& store)
{
    *g_instance = store;
}

void CmnSetRememberedValue(CCmnRememberedValues& store, const QString& section, const QString& key,
                           const QVariant& value)
{
    store[section].insert(key, value);
}

QVariant CmnRememberedValue(const CCmnRememberedValues& store, const QString& section, const QString& key)
{
    return CmnRememberedValueWithDefault(store, section, key, {});
}

QVariant CmnRememberedValueWithDefault(const CCmnRememberedValues& store, const QString& section, const QString& key,
                                       const QVariant& fallback)
{
    return store.value(section).value(key, fallback);
}

void CmnPersistRememberedValues(CCmnRememberedValues& store, const CCmnPersistExchange& exchange,
                                const CCmnRememberedValues& fallback)
{
    exchange.SectionedVariantHash("data", store, fallback);
}

void CmnExchangeRememberedValues(const CCmnPersistExchange& exchange)
{
    CmnPersistRememberedValues(*g_instance, exchange, {});
}
