#include "nameditems/folders/accessiblefolderstab.h"

#include "nameditems/folders/folderchooser.h"

#include <QDir>

CCmnSecurityScopedBookmarkedFoldersCtrl::CCmnSecurityScopedBookmarkedFoldersCtrl(QWidget* owner)
    : TCmnNamedItemsListCtrl(owner, "Accessible Folder", "Accessible Folders", "NAME",
                             ECmnNamedItemsFlag::Add | ECmnNamedItemsFlag::Delete, kNoLimit, {.remove = "Discard"})
{}

bool CCmnSecurityScopedBookmarkedFoldersCtrl::InitializeWithoutNamingDialog(QString* name, int*, QWidget* parent) const
{
    *name = CmnChooseFolder(parent, NewItemLabel());
    return true;
}

CCmnSecurityScopedBookmarkedFolderSettingsTab::CCmnSecurityScopedBookmarkedFolderSettingsTab(QStringList* folders,
                                                                                             QWidget* parent)
    : CCmnTab(parent), m_folders(folders)
{
    SetHelpPage("CCmnSecurityScopedBookmarkedFolderSettingsTab.html");
}

void CCmnSecurityScopedBookmarkedFolderSettingsTab::CreateTabLayout()
{
    m_ctrl = new CCmnSecurityScopedBookmarkedFoldersCtrl(this);
    m_ctrl->SetWhatsThisCtrl(this, "BookmarkedFolders");
    TabLayout()->addLayout(m_ctrl->Layout());
    FinalizeLayout();
}

bool CCmnSecurityScopedBookmarkedFolderSettingsTab::DoDataExchange(CCmnDataExchange* dx)
{
    if (dx->IsLoading()) {
        TCmnNamedItemsSortedList<int> list;
        for (const QString& folder : std::as_const(*m_folders))
            list.Add(QDir::toNativeSeparators(folder), 0);
        m_ctrl->Load(list);
    } else {
        m_folders->clear();
        for (const QString& folder : m_ctrl->List().Names())
            m_folders->append(QDir::fromNativeSeparators(folder));
    }
    return MixinDoDataExchange(dx);
}
