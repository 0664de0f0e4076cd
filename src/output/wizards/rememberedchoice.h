#pragma once

#include "foundation/settings/rememberedvalues.h"
#include "output/wizards/choice.h"

/// Presets the choice with the custom value remembered for the section under the key, where `read` accepts it and the
/// choice is not preset already. A custom value stays remembered until another replaces it: a run left on automatic
/// does not forget it, so that the next run starts from it again. Entries "<key>/automatic", which an earlier version
/// kept beside the value, are dropped.
template<class Value>
void CmnRecallChoice(TCmnAutomaticOrCustom<Value>& choice, const QString& section, const QString& key,
                     bool (Value::*read)(const QString&))
{
    CCmnRememberedValues& store = *CmnRememberedValues();
    if (const auto found = store.find(section); found != store.end())
        found->remove(key + "/automatic");
    Value value;
    if (choice.customFollowsDeduced && (value.*read)(CmnRememberedValue(store, section, key).toString()))
        choice.Preset(value);
}

/// After an accepted run, or an import without the wizard: remembers the custom value in the form `write` gives,
/// where it was used.
template<class Value>
void CmnRememberChoice(const TCmnAutomaticOrCustom<Value>& choice, const QString& section, const QString& key,
                       QString (Value::*write)() const)
{
    if (!choice.automatic)
        CmnSetRememberedValue(*CmnRememberedValues(), section, key, (choice.custom.*write)());
}
