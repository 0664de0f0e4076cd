#include "document/stickystate.h"

#include "foundation/settings/hiddenpreferences.h"

void CDocumentStickyState::Clear()
{
    currentForm.clear();
    coverSheet->Clear();
    pedigree->Clear();
    trialMating->Clear();
}

void CDocumentStickyState::InitForInbuiltSample()
{
    currentForm.clear();
    coverSheet->SetToFirstRecord();
    pedigree->SetToFirstRecord();
    trialMating->SetToFirstRecord();
}

void CDocumentStickyState::Exchange(bool load, const QString& key)
{
    CCmnHiddenPreferenceSettings::Instance()->ExchangeString(load, key + "_formselect", currentForm);
    coverSheet->HiddenPreferencesExchange(load, key + "_anicoversheet");
    pedigree->HiddenPreferencesExchange(load, key + "_aniped");
    trialMating->HiddenPreferencesExchange(load, key + "_trialmating");
}
