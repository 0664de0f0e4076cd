#pragma once

#include "foundation/settings/rememberedvalues.h"
#include "output/wizards/choice.h"

/// Beside a remembered custom value: whether the last accepted run of the wizard for that section was on automatic,
/// which the next run starts on, with the custom value behind Customize.
inline QString CmnRememberedAutomaticKey(const QString& key)
{
    return key + "/automatic";
}

/// Presets the choice with the text remembered for the section under the key, where `read` accepts it and the choice
/// is not preset already, and leaves it on automatic where the last accepted run ended there.
template<class Value>
void CmnRecallChoice(TCmnAutomaticOrCustom<Value>& choice, const QString& section, const QString& key,
                     bool (Value::*read)(const QString&))
{
    const CCmnRememberedValues& store = *CmnRememberedValues();
    Value value;
    if (!choice.customFollowsDeduced || !(value.*read)(CmnRememberedValue(store, section, key).toString()))
        return;
    choice.Preset(value);
    choice.automatic = CmnRememberedValue(store, section, CmnRememberedAutomaticKey(key)).toBool();
}

/// After an accepted run: remembers the custom value in the form `write` gives where it was chosen, and whether the
/// run ended on automatic wherever a custom value is remembered, so that the next run starts as this one ended.
template<class Value>
void CmnRememberChoice(const TCmnAutomaticOrCustom<Value>& choice, const QString& section, const QString& key,
                       QString (Value::*write)() const)
{
    CCmnRememberedValues& store = *CmnRememberedValues();
    if (!choice.automatic)
        CmnSetRememberedValue(store, section, key, (choice.custom.*write)());
    if (CmnRememberedValue(store, section, key).isValid())
        CmnSetRememberedValue(store, section, CmnRememberedAutomaticKey(key), choice.automatic);
}
