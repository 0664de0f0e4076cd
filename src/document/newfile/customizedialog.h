#pragma once

#include "document/newfile/fieldchoice.h"
#include "widgets/dialogs/dialog.h"

/// "Customize New Data File": a check box for each optional field.
class CDocumentSettingsParamsForNewDocumentDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    /// Starts with the remembered choice.
    explicit CDocumentSettingsParamsForNewDocumentDialog(QWidget* parent = nullptr);

    /// The step of File New: offers the choice, and once more to a user who declines. True when a choice was made;
    /// it is then remembered, and has replaced the user fields of `settings`.
    static bool CustomizeNewDataFile(CDocumentSettings* settings);

    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    static bool OfferChoice(CDocumentSettings* settings);
    QLayout* CreateColumns();

    CDocumentSettingsParamsForNewDocument m_params;
    QList<CCmnCheckBox*> m_checkBoxes; ///< One for each row of the catalogue.
};
