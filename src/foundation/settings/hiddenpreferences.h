#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

class CCmnPersistExchange;

/// Named values that no dialog shows but that are remembered from run to run, such as a document's sticky state.
class CCmnHiddenPreferenceSettings : public QVariantHash
{
public:
    /// The process-wide table; null before it is created and after it is destroyed.
    static CCmnHiddenPreferenceSettings* Instance();
    /// Loads or saves the process-wide table.
    static void Exchange(const CCmnPersistExchange& exchange);

    QVariant Value(const QString& name, const QVariant& fallback = {}) const { return value(name, fallback); }

    // These read or write one name. Note that true means loading, the reverse of CCmnPersistExchange.
    void ExchangeString(bool loading, const QString& name, QString& value, const QString& fallback = {});
    void ExchangeInt(bool loading, const QString& name, int& value, int fallback);
    /// A loaded value is held within the bounds, provided that `lower` is below `upper`.
    void ExchangeIntInRange(bool loading, const QString& name, int& value, int lower, int upper, int fallback);
    void ExchangeBool(bool loading, const QString& name, bool& value, bool fallback);

    void ExchangeTable(const CCmnPersistExchange& exchange, const QVariantHash& fallback);
};

void CmnCreateHiddenPreferenceSettings();
void CmnDestroyHiddenPreferenceSettings();
void CmnSetHiddenPreferenceSettings(const QVariantHash& table);
