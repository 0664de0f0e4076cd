#include "nameditems/folders/folderchooser.h"

#include "foundation/application/environment.h"
#include "widgets/messages/fileprompts.h"
#include "widgets/messages/messagebox.h"

QString CmnChooseFolder(QWidget* parent, const QString& title, const QString& startingFolder)
{
    const QString folder = CmnAskFolder(parent, title, QDir::fromNativeSeparators(startingFolder));
    if (!folder.isEmpty() && CmnIsSandboxed()) {
        if (const QString warning = CmnSecurityScopedFolderForPath(folder); !warning.isEmpty())
            CmnShowMessage(QMessageBox::Warning, parent, title, warning);
    }
    return QDir::toNativeSeparators(folder);
}
