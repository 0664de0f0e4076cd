#pragma once

#include "nameditems/typedlistctrl.h"
#include "widgets/dialogs/tabdialog.h"

class CCmnMappedFolderSettings;

/// Enters or changes one folder mapping. The dialog's value is the source folder.
class CCmnMappedFolderDialog : public CCmnGetStringDialog
{
    Q_OBJECT

public:
    CCmnMappedFolderDialog(QString* destination, QWidget* parent);

    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    void Slot_clicked_DestDir();

    QString* m_destination;
    CCmnLineEdit* m_destinationEdit;
};

/// The list of mappings: each name is a source folder, and its item the folder that replaces it.
class CCmnMappedFoldersCtrl : public TCmnNamedItemsSortedListCtrl<QString>
{
public:
    explicit CCmnMappedFoldersCtrl(QWidget* owner);

protected:
    CCmnGetStringDialog* AllocDialog(QString* destination, QWidget* parent) const override;
    void CustomizeDialog(CCmnGetStringDialog* dialog, const QString& name, const QString& prompt,
                         bool isNew) const override;
};

/// The preferences tab that edits folder mappings, which it does not own. It saves them in order of source folder.
class CCmnMappedFolderSettingsTab : public CCmnTab
{
    Q_OBJECT

public:
    explicit CCmnMappedFolderSettingsTab(CCmnMappedFolderSettings* settings, QWidget* parent = nullptr);

    void CreateTabLayout() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    CCmnMappedFolderSettings* m_settings;
    CCmnMappedFoldersCtrl* m_ctrl = nullptr;
};
