#include "analysis/inbreedingsettings.h"

#include "foundation/settings/persistexchange.h"
#include "foundation/streams/datastream.h"

namespace {

void Clamp(CBioInbreedingSettings& settings)
{
    settings.generations = std::clamp(settings.generations, settings.kMinGenerations, settings.kMaxGenerations);
    settings.decimals = std::clamp(settings.decimals, 0, settings.kMaxDecimals);
}

} // namespace

void BioInbreedingSettingsExchange(CBioInbreedingSettings& settings, const CCmnPersistExchange& exchange,
                                   const CBioInbreedingSettings& defaults)
{
    exchange.Int("inbreedinggens", settings.generations, defaults.generations);
    exchange.Int("inbreedingdecimals", settings.decimals, defaults.decimals);
    Clamp(settings);
}

void BioInbreedingSettingsWrite(const CBioInbreedingSettings& settings, QDataStream& stream)
{
    CmnWriteHeader(stream, ECmnStreamTag::InbreedingSettings, 0);
    stream << qint32(settings.generations) << qint32(settings.decimals);
}

bool BioInbreedingSettingsRead(CBioInbreedingSettings& settings, QDataStream& stream)
{
    // A foreign header is the owner's to judge: the stream keeps its status.
    if (CmnRead<quint8>(stream) != quint8(ECmnStreamTag::InbreedingSettings) || CmnRead<quint8>(stream) != 0)
        return false;
    stream >> settings.generations >> settings.decimals;
    Clamp(settings);
    return CmnIsOk(stream);
}
