#pragma once

#include "nameditems/typedlistctrl.h"
#include "widgets/dialogs/tabdialog.h"

/// The list of the folders granted to a sandboxed program. Each is a name, added only through the folder chooser.
class CCmnSecurityScopedBookmarkedFoldersCtrl : public TCmnNamedItemsSortedListCtrl<int>
{
public:
    explicit CCmnSecurityScopedBookmarkedFoldersCtrl(QWidget* owner);

protected:
    bool InitializeWithoutNamingDialog(QString* name, int* item, QWidget* parent) const override;
};

/// The preferences tab that edits the accessible folders, which it does not own. It saves them in order of path.
class CCmnSecurityScopedBookmarkedFolderSettingsTab : public CCmnTab
{
    Q_OBJECT

public:
    explicit CCmnSecurityScopedBookmarkedFolderSettingsTab(QStringList* folders, QWidget* parent = nullptr);

    void CreateTabLayout() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    QStringList* m_folders;
    CCmnSecurityScopedBookmarkedFoldersCtrl* m_ctrl = nullptr;
};
