#pragma once

#include "analysis/inbreedingsettings.h"
#include "foundation/settings/persistexchange.h"

#include <optional>

/// Gives a settings value one process-wide instance, which exists from CreateInstance to DeleteInstance.
template<class Settings>
class TProcessWideSettings
{
public:
    static void CreateInstance() { Storage().emplace(); }
    static void DeleteInstance() { Storage().reset(); }
    static const Settings& Instance() { return *Storage(); }
    static void Set(const Settings& settings) { *Storage() = settings; }
    static void ExchangeInstance(const CCmnPersistExchange& exchange) { Storage()->Exchange(exchange, {}); }

    bool operator==(const TProcessWideSettings&) const = default;

private:
    static std::optional<Settings>& Storage()
    {
        static std::optional<Settings> instance;
        return instance;
    }
};

/// The preferences that apply to the open document at once.
struct CPreferenceSettings : TProcessWideSettings<CPreferenceSettings>
{
    void Exchange(const CCmnPersistExchange& exchange, const CPreferenceSettings& defaults);
    void Write(QDataStream& stream) const;
    /// Another tag or version leaves the value as it is; any later failure leaves the defaults.
    [[nodiscard]] bool Read(QDataStream& stream);
    bool operator==(const CPreferenceSettings&) const = default;

    CBioInbreedingSettings inbreeding;
};

/// The application's addition to CCmnSystemSettings.
struct CSystemSettings : TProcessWideSettings<CSystemSettings>
{
    void Reset() { *this = {}; }
    void Exchange(const CCmnPersistExchange& exchange, const CSystemSettings& defaults);
    bool operator==(const CSystemSettings&) const = default;

    /// A document keeps the rule that held when it was opened.
    bool foldAccentsInIndexes = true;
};
