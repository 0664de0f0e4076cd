#include "nameditems/folders/mappedfolderstab.h"

#include "foundation/application/environment.h"
#include "foundation/settings/mappedfolders.h"
#include "nameditems/folders/folderchooser.h"
#include "widgets/controls/buttons.h"
#include "widgets/controls/lineedit.h"
#include "widgets/exchange/textexchange.h"
#include "widgets/layouts/gridlayout.h"

namespace {

constexpr int kFolderCharacters = 70;

} // namespace

CCmnMappedFolderDialog::CCmnMappedFolderDialog(QString* destination, QWidget* parent)
    : CCmnGetStringDialog(parent), m_destination(destination), m_destinationEdit(new CCmnLineEdit)
{
    SetHelpPage("CCmnMappedFolderDialog.html");
    SetLabelText("From:");
    CreateControls();
    DialogLayout()->removeWidget(Label());
    DialogLayout()->removeWidget(LineEdit());
    Label()->setBuddy(LineEdit());
    LineEdit()->SetMinimumChars(kFolderCharacters);
    ApplyWhatsThis(LineEdit(), "SrcDir");

    // A sandbox grants access only to what the folder chooser returns.
    m_destinationEdit->setEnabled(!CmnIsSandboxed());
    m_destinationEdit->SetMinimumChars(kFolderCharacters);
    ApplyWhatsThis(m_destinationEdit, "DestDir");
    auto* selectButton = new CCmnPushButton("Select...");
    ApplyWhatsThis(selectButton, "DestDir");
    connect(selectButton, &QPushButton::clicked, this, &CCmnMappedFolderDialog::Slot_clicked_DestDir);

    auto* grid = new CCmnGridLayoutEx;
    grid->AddWidget(Label(), 0, 0);
    grid->AddWidget(LineEdit(), 0, 1);
    grid->AddWidget(new CCmnLabel("To:"), 1, 0);
    grid->AddLayout(CmnBoxLayout(ECmnLayoutFlag::Horizontal, m_destinationEdit, selectButton), 1, 1);
    DialogLayout()->addLayout(grid);
}

bool CCmnMappedFolderDialog::DoDataExchange(CCmnDataExchange* dx)
{
    using enum ECmnExchangeFlag;
    if (dx->IsSaving() && LineEdit()->text().trimmed().isEmpty())
        return dx->FailSelectAll("The source folder must be given", {}, {}, {}, LineEdit());
    return CmnExchangeLineEdit(dx, *m_destination, m_destinationEdit,
                               Required | Trim | ExistingFolder | NativeSeparators) &&
           CCmnGetStringDialog::DoDataExchange(dx);
}

void CCmnMappedFolderDialog::Slot_clicked_DestDir()
{
    if (const QString folder = CmnChooseFolder(this, windowTitle(), m_destinationEdit->text()); !folder.isEmpty())
        m_destinationEdit->setText(folder);
}

CCmnMappedFoldersCtrl::CCmnMappedFoldersCtrl(QWidget* owner)
    : TCmnNamedItemsListCtrl(owner, "Folder Mapping", "Folder Mappings", "NAME",
                             ECmnNamedItemsFlag::Add | ECmnNamedItemsFlag::Delete | ECmnNamedItemsFlag::Edit, kNoLimit,
                             {.remove = "Discard", .edit = "Update"})
{}

CCmnGetStringDialog* CCmnMappedFoldersCtrl::AllocDialog(QString* destination, QWidget* parent) const
{
    return new CCmnMappedFolderDialog(destination, parent);
}

void CCmnMappedFoldersCtrl::CustomizeDialog(CCmnGetStringDialog* dialog, const QString& name, const QString&,
                                            bool isNew) const
{
    if (!isNew)
        dialog->SetValue(name);
}

CCmnMappedFolderSettingsTab::CCmnMappedFolderSettingsTab(CCmnMappedFolderSettings* settings, QWidget* parent)
    : CCmnTab(parent), m_settings(settings)
{
    SetHelpPage("CCmnMappedFolderSettingsTab.html");
}

void CCmnMappedFolderSettingsTab::CreateTabLayout()
{
    m_ctrl = new CCmnMappedFoldersCtrl(this);
    m_ctrl->SetWhatsThisCtrl(this, "MappedFolders");
    TabLayout()->addLayout(m_ctrl->Layout());
    FinalizeLayout();
}

bool CCmnMappedFolderSettingsTab::DoDataExchange(CCmnDataExchange* dx)
{
    if (dx->IsLoading()) {
        TCmnNamedItemsSortedList<QString> list;
        for (int index = 0; index < m_settings->Sources().size(); ++index)
            list.Add(m_settings->Sources()[index], m_settings->Destinations()[index]);
        m_ctrl->Load(list);
    } else {
        m_settings->Clear();
        for (const auto& [source, destination] : m_ctrl->List().Items())
            m_settings->AddMapping(source, destination);
    }
    return MixinDoDataExchange(dx);
}
