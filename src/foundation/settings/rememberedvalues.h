#pragma once

#include "foundation/settings/persistexchange.h"

/// The last choices of the wizards, by section and key. A section may have any name, such as a file's path.
using CCmnRememberedValues = CmnSectionedVariantHash;

void CmnCreateRememberedValues();
void CmnDestroyRememberedValues();
/// The process-wide store; null before it is created and after it is destroyed.
CCmnRememberedValues* CmnRememberedValues();
void CmnSetRememberedValues(const CCmnRememberedValues& store);

void CmnSetRememberedValue(CCmnRememberedValues& store, const QString& section, const QString& key,
                           const QVariant& value);
/// Invalid when the section or the key is absent.
QVariant CmnRememberedValue(const CCmnRememberedValues& store, const QString& section, const QString& key);
QVariant CmnRememberedValueWithDefault(const CCmnRememberedValues& store, const QString& section, const QString& key,
                                       const QVariant& fallback);

void CmnPersistRememberedValues(CCmnRememberedValues& store, const CCmnPersistExchange& exchange,
                                const CCmnRememberedValues& fallback);
/// Loads or saves the process-wide store.
void CmnExchangeRememberedValues(const CCmnPersistExchange& exchange);
