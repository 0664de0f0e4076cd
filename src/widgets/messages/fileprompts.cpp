#include "widgets/messages/fileprompts.h"

#include "foundation/text/fill.h"
#include "widgets/messages/busycursor.h"
#include "widgets/messages/messagebox.h"

#include <QDesktopServices>
#include <QFileDialog>

namespace {

/// "Text files (*.txt *.csv);;All files (*)" gives txt and csv.
QStringList FilterExtensions(const QString& filter)
{
    QStringList extensions;
    for (const QString& entry : filter.split(";;")) {
        for (const QString& pattern : entry.section('(', -1).section(')', 0, 0).split(' ')) {
            if (pattern.startsWith("*.") && pattern != "*.*")
                extensions << pattern.mid(2);
        }
    }
    return extensions;
}

QString ExtensionHint(QStringList extensions)
{
    if (extensions.size() == 1)
        return CmnFill("Please choose a filename with extension '%1'.", extensions[0]);
    if (extensions.size() == 2)
        return CmnFill("Please choose a filename with extension '%1' or '%2'.", extensions[0], extensions[1]);
    const QString last = extensions.takeLast();
    return CmnFill("Please choose a filename with one of the following extensions: '%1' or '%2'.",
                   extensions.join("', '"), last);
}

bool ConfirmReplacing(QWidget* parent, const QString& caption, const QString& path)
{
    const QString question = CmnFill("<p>%1 already exists.</p><p>Do you want to replace it?</p>",
                                     QFileInfo(path).fileName().toHtmlEscaped());
    return CmnAskYesNo(QMessageBox::Warning, QMessageBox::No, parent, caption, question) == QMessageBox::Yes;
}

} // namespace

QString CmnAskSaveFileName(QWidget* parent, const QString& caption, const QString& startPath, const QString& filter,
                           const QString& defaultExtension)
{
    const CCmnBusyCursorSuspender suspender;
    QString path = startPath;
    QString chosenFilter;
    do {
        path = QFileDialog::getSaveFileName(parent, caption, path, filter, &chosenFilter);
        const QString extension =
            defaultExtension.isEmpty() ? FilterExtensions(chosenFilter).value(0) : defaultExtension;
        // The file dialog has itself asked about a name that needs no completing.
        if (path.isEmpty() || extension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
            return path;
        path += path.endsWith('.') ? extension : '.' + extension;
    } while (QFileInfo::exists(path) && !ConfirmReplacing(parent, caption, path));
    return path;
}

bool CmnValidateFileNameExtension(const QString& extension, const QString& filter, QWidget* parent)
{
    const QStringList allowed = FilterExtensions(filter);
    if (allowed.isEmpty() || allowed.contains(extension, Qt::CaseInsensitive))
        return true;
    const QString reason =
        extension.isEmpty() ? "The filename has no extension." : "The filename does not have a valid extension.";
    CmnShowMessage(QMessageBox::Warning, parent, {}, reason + ' ' + ExtensionHint(allowed));
    return false;
}

void CmnViewCreatedFile(QWidget* parent, const QString& path, int messageId, const QPoint& position)
{
    if (!QFileInfo::exists(path))
        return;
    const auto ask = messageId > 0 ? CmnAskYesNoCancelDontAsk : CmnAskYesNo;
    const QMessageBox::StandardButton answer =
        ask(QMessageBox::Question, QMessageBox::No, parent, {}, "Would you like to view the file you just created?",
            {.messageId = messageId, .position = position});
    if (answer == QMessageBox::Yes)
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
