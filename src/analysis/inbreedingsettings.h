#pragma once

class CCmnPersistExchange;
class QDataStream;

/// How far back coefficients of inbreeding look, and with how many decimals their percentages are shown.
struct CBioInbreedingSettings
{
    static constexpr int kMinGenerations = 2;
    static constexpr int kMaxGenerations = 24;
    static constexpr int kMaxDecimals = 8;

    bool operator==(const CBioInbreedingSettings&) const = default;

    int generations = 8;
    int decimals = 2;
};

inline CBioInbreedingSettings BioInbreedingSettingsDefault()
{
    return {};
}

inline bool BioInbreedingSettingsEqual(const CBioInbreedingSettings& a, const CBioInbreedingSettings& b)
{
    return a == b;
}

// What is loaded or read is brought within the limits.
void BioInbreedingSettingsExchange(CBioInbreedingSettings& settings, const CCmnPersistExchange& exchange,
                                   const CBioInbreedingSettings& defaults);
void BioInbreedingSettingsWrite(const CBioInbreedingSettings& settings, QDataStream& stream);
/// False for another tag or version, which leave the stream's status and the settings as they were.
bool BioInbreedingSettingsRead(CBioInbreedingSettings& settings, QDataStream& stream);
