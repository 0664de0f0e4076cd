#include "output/wizards/wizardbase.h"

#include "foundation/settings/rememberedvalues.h"

CCmnImportExportCSVWizardBase::CCmnImportExportCSVWizardBase(const QString& fileName, QWidget* parent,
                                                             Qt::WindowFlags flags)
    : CCmnWizardEx(parent, flags), m_fileName(fileName)
{}

void CCmnImportExportCSVWizardBase::InitializeWizard()
{
    if (const QString show = PageStateValue("showwizard"); !show.isEmpty())
        m_showWizard = show.toInt() != 0;
}

void CCmnImportExportCSVWizardBase::PresetChoices(const QString& encodingText, const QString& formatText)
{
    if (CCmnTextEncoding encoding; encodingChoice.customFollowsDeduced && encoding.FromString(encodingText))
        encodingChoice.Preset(encoding);
    if (CCmnCSVFormat format; formatChoice.customFollowsDeduced && format.FromText(formatText))
        formatChoice.Preset(format);
}

int CCmnImportExportCSVWizardBase::Run()
{
    CCmnRememberedValues& store = *CmnRememberedValues();
    PresetChoices(CmnRememberedValue(store, m_fileName, kEncodingKey).toString(),
                  CmnRememberedValue(store, m_fileName, kFormatKey).toString());
    const int result = Exec();
    if (result == Accepted && !encodingChoice.automatic)
        CmnSetRememberedValue(store, m_fileName, kEncodingKey, encodingChoice.custom.ToString());
    if (result == Accepted && !formatChoice.automatic)
        CmnSetRememberedValue(store, m_fileName, kFormatKey, formatChoice.custom.ToText());
    return result;
}
