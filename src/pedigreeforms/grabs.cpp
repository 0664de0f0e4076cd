#include "pedigreeforms/grabs.h"

#include "breeding/animalreg.h"

void CBioRegThemedFormBoxGrab::PrepareFieldIds(const CBioReg& reg)
{
    if (ClearFieldValuesIfStale())
        CollectFieldIds(reg, reg.FieldsSettings().FormFieldOrderForContext(m_context));
}

void CBioRegThemedFormIndividualBoxGrab::FillFromRecord(const CBioReg& reg, int recNo)
{
    PrepareFieldIds(reg);
    const CBioRegRecord* record = reg.FindRecord(recNo);
    m_showContent = record != nullptr;
    if (record)
        RenderFields(reg, recNo);

    // An unchanged photo is left in place, because it may be decoded already.
    const CCmnPic photo = record ? *record->photo : CCmnPic();
    if (m_takesRecordPhoto && m_data.picture.pic != photo)
        m_data.picture.pic = photo;
}

void CBioRegThemedFormIndividualPicBoxGrab::FillFromRecord(const CBioReg& reg, int recNo)
{
    TCmnBoxGrab::FillFromRecord(reg, recNo);
    m_data.picture.pic.Load();
    m_showContent = !m_data.picture.pic.Pixmap().isNull();
}

void CBioRegPairingThemedFormBoxGrab::FillFromRecord(const CBioReg& reg, int sire, int dam)
{
    PrepareFieldIds(reg);
    m_data.picture.clear();
    m_showContent = reg.HasRecord(sire) || reg.HasRecord(dam);
    if (m_showContent) {
        const CBioReg::CDummyParentRecord offspring(reg, sire, dam);
        RenderFields(reg, offspring.Id());
    }
}
