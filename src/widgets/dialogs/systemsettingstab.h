#pragma once

#include "widgets/dialogs/tabdialog.h"

class CCmnSystemSettings;
class QGridLayout;

/// Edits the date format and the measurement unit of a working copy of the system settings, and clears its remembered
/// answers.
class CCmnSystemSettingsTab : public CCmnTab
{
    Q_OBJECT

public:
    explicit CCmnSystemSettingsTab(CCmnSystemSettings* settings, QWidget* parent = nullptr);

    void CreateTabLayout() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

protected:
    /// Adds this tab's rows and advances `row` past them, for a derived tab to go on.
    void BuildGrid(QGridLayout* grid, int& row);

private:
    void Slot_clicked_ResetMessagePrompts();

    CCmnSystemSettings* m_settings;
    QComboBox* m_dateFormatBox = nullptr;
    QComboBox* m_unitBox = nullptr;
};
