#include "pedigreeforms/formsettings.h"

#include "breeding/animalreg.h"
#include "foundation/settings/hiddenpreferences.h"

CBioRegThemedFormSettings::CBioRegThemedFormSettings(double headerProportion, double footerProportion)
    : CCmnRegThemedFormSettings(true, headerProportion, footerProportion)
{
    Orientation = QPageLayout::Landscape;
}

void CBioRegThemedFormSettings::WriteToStream(QDataStream& stream) const
{
    CCmnRegThemedFormSettings::WriteToStream(stream);
    CmnWriteHeader(stream, ECmnStreamTag::BreedingFormSettings, 0);
}

bool CBioRegThemedFormSettings::ReadFromStream(QDataStream& stream)
{
    return CCmnRegThemedFormSettings::ReadFromStream(stream) &&
           CmnReadHeader(stream, ECmnStreamTag::BreedingFormSettings, 0);
}

void CBioRegThemedFormSettings::WriteOptionalSwitches(QDataStream& stream, std::initializer_list<bool> switches)
{
    stream << true;
    for (const bool on : switches)
        stream << on;
}

void CBioRegThemedFormSettings::ReadOptionalSwitches(QDataStream& stream, std::initializer_list<bool*> switches,
                                                     bool valueIfAbsent)
{
    const bool present = CmnRead<bool>(stream);
    for (bool* on : switches)
        *on = present ? CmnRead<bool>(stream) : valueIfAbsent;
}

void CBioRegThemedFormStickyState::AddAnimal(int& recNo, const QString& keySuffix, EBioIndex index)
{
    m_animals.push_back({&recNo, keySuffix, index});
}

bool CBioRegThemedFormStickyState::IsEqualTo(const CBioRegThemedFormStickyState& other) const
{
    const auto recNo = [](const SAnimal& animal) { return *animal.recNo; };
    return std::ranges::equal(m_animals, other.m_animals, {}, recNo, recNo);
}

void CBioRegThemedFormStickyState::CopyFrom(const CBioRegThemedFormStickyState& other)
{
    for (size_t i = 0; i < std::min(m_animals.size(), other.m_animals.size()); ++i)
        *m_animals[i].recNo = *other.m_animals[i].recNo;
}

void CBioRegThemedFormStickyState::Clear()
{
    for (const SAnimal& animal : m_animals)
        *animal.recNo = kBioNotChosen;
}

void CBioRegThemedFormStickyState::SetToFirstRecord()
{
    int next = 1;
    for (const SAnimal& animal : m_animals)
        *animal.recNo = next++;
}

void CBioRegThemedFormStickyState::InitFromReg(const CBioReg& reg)
{
    for (const SAnimal& animal : m_animals) {
        if (*animal.recNo < 0)
            *animal.recNo = reg.FirstRecordInIndex(animal.index);
        if (!reg.HasRecord(*animal.recNo))
            *animal.recNo = 0;
    }
}

void CBioRegThemedFormStickyState::HiddenPreferencesExchange(bool load, const QString& prefix)
{
    for (const SAnimal& animal : m_animals)
        CCmnHiddenPreferenceSettings::Instance()->ExchangeInt(load, prefix + animal.keySuffix, *animal.recNo,
                                                              kBioNotChosen);
}
