#pragma once

#include "output/wizards/choice.h"
#include "widgets/dialogs/wizard.h"

/// A wizard page whose panel edits one value, which is put back when the user backs out of the page for good.
template<class Value>
class TCmnValuePage : public CCmnWizardPanelPage
{
public:
    TCmnValuePage(const QString& title, const QString& helpPage, Value* value, QWidget* parent = nullptr)
        : CCmnWizardPanelPage(parent), m_value(value)
    {
        setTitle(title);
        SetHelpPage(helpPage);
    }

    void SaveData() override { m_snapshot = *m_value; }
    void RestoreData() override { *m_value = m_snapshot; }

private:
    Value* m_value;
    Value m_snapshot;
};

/// What the wizards that read and write delimited text share: an encoding and a format, which are remembered per file
/// when the user customises them. The derived wizard adds the pages.
class CCmnImportExportCSVWizardBase : public CCmnWizardEx
{
public:
    explicit CCmnImportExportCSVWizardBase(const QString& fileName, QWidget* parent = nullptr,
                                           Qt::WindowFlags flags = CmnDefaultDialogWindowFlags());

    /// Presets the choices that are not preset yet from what is remembered, runs the wizard and, if it is accepted,
    /// remembers those that are custom. Returns the dialog's result.
    int Run();

    /// False when the page-state lines say that the wizard's values may be used without running it.
    bool ShowWizard() const { return m_showWizard; }
    /// Also the section of the remembered values.
    const QString& FileName() const { return m_fileName; }

    CCmnImportExportTextEncodingBase encodingChoice;
    CCmnImportExportCSVFormatBase formatChoice;

protected:
    // The names of the choices among the remembered values and in the page-state lines.
    static constexpr char kEncodingKey[] = "textencoding";
    static constexpr char kFormatKey[] = "csvformat";

    void InitializeWizard() override;
    /// Each text form that can be read presets its choice, unless that is preset already.
    void PresetChoices(const QString& encodingText, const QString& formatText);

private:
    bool m_showWizard = true;
    QString m_fileName;
};
