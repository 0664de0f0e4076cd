#include "output/wizards/wizardbase.h"

#include "output/wizards/rememberedchoice.h"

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
    CmnRecallChoice(encodingChoice, m_fileName, kEncodingKey, &CCmnTextEncoding::FromString);
    CmnRecallChoice(formatChoice, m_fileName, kFormatKey, &CCmnCSVFormat::FromText);
    const int result = Exec();
    if (result == Accepted) {
        CmnRememberChoice(encodingChoice, m_fileName, kEncodingKey, &CCmnTextEncoding::ToString);
        CmnRememberChoice(formatChoice, m_fileName, kFormatKey, &CCmnCSVFormat::ToText);
    }
    return result;
}
