#pragma once

#include "breeding/terminology.h"
#include "widgets/dialogs/tabdialog.h"

class QTableWidget;
class QTableWidgetItem;

/// The preferences tab on which the user chooses a species, or words of their own. It does not own the settings.
class CBioTerminologySettingsTab : public CCmnTab
{
    Q_OBJECT

public:
    explicit CBioTerminologySettingsTab(CBioTerminologySettings* settings, QWidget* parent = nullptr);

    void CreateTabLayout() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    void CreateSpeciesBox();
    void CreateWordsTable();
    void ShowEdited();
    void Slot_currentIndexChanged_Species();
    void Slot_itemChanged_Words(const QTableWidgetItem* item);

    CBioTerminologySettings* m_settings;
    CBioTerminologySettings m_edited;
    CCmnComboBox* m_species = nullptr;
    QTableWidget* m_words = nullptr;
};
