#include "nameditems/folders/folderchooser.h"

#include "foundation/application/environment.h"
#include "widgets/messages/messagebox.h"

#include <QFileDialog>

QString CmnChooseFolder(QWidget* parent, const QString& title, const QString& startingFolder)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, title, QDir::fromNativeSeparators(startingFolder));
    if (!folder.isEmpty() && CmnIsSandboxed()) {
        if (const QString warning = CmnSecurityScopedFolderForPath(folder); !warning.isEmpty())
            CmnShowMessage(QMessageBox::Warning, parent, title, warning);
    }
    return QDir::toNativeSeparators(folder);
}
