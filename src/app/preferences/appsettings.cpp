#include "app/preferences/appsettings.h"

#include "foundation/streams/datastream.h"

void CPreferenceSettings::Exchange(const CCmnPersistExchange& exchange, const CPreferenceSettings& defaults)
{
    BioInbreedingSettingsExchange(inbreeding, CCmnPersistExchange(exchange, "inbreeding"), defaults.inbreeding);
}

void CPreferenceSettings::Write(QDataStream& stream) const
{
    constexpr qint8 kInbreedingFollows = 1;
    CmnWriteHeader(stream, ECmnStreamTag::PreferenceSettings, 0);
    stream << kInbreedingFollows;
    BioInbreedingSettingsWrite(inbreeding, stream);
}

bool CPreferenceSettings::Read(QDataStream& stream)
{
    if (!CmnReadHeader(stream, ECmnStreamTag::PreferenceSettings, 0))
        return false;
    CBioInbreedingSettings stored;
    const bool ok = (CmnRead<qint8>(stream) == 0 || BioInbreedingSettingsRead(stored, stream)) && CmnIsOk(stream);
    inbreeding = ok ? stored : CBioInbreedingSettings();
    return ok;
}

void CSystemSettings::Exchange(const CCmnPersistExchange& exchange, const CSystemSettings& defaults)
{
    exchange.Bool("foldaccentsinindexes", foldAccentsInIndexes, defaults.foldAccentsInIndexes);
}
