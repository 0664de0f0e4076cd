#include "widgets/messages/fileprompts.h"

#include "foundation/text/fill.h"
#include "widgets/messages/busycursor.h"
#include "widgets/messages/messagebox.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMimeDatabase>
#include <QScreen>
#include <QTreeView>

namespace {

/// A size and a time whose texts are as wide as the columns commonly hold.
constexpr qint64 kWideFileSize = 999'990'000;

QDateTime WideTime()
{
    return {QDate(2026, 12, 28), QTime(22, 58, 58)};
}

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

/// Qt's own file dialog gives the columns after the name fixed widths that cut texts such as "91.50 KiB" or
/// "PDF document" short. This one widens those columns to their texts, and itself to show them; a platform's dialog
/// is left as it is.
class CFileDialog : public QFileDialog
{
public:
    CFileDialog(QWidget* parent, const QString& caption, const QString& path, const QString& filter)
        : QFileDialog(parent, caption, path, filter)
    {
        if (auto* model = findChild<QFileSystemModel*>())
            connect(model, &QFileSystemModel::directoryLoaded, this, &CFileDialog::FitColumnsToFiles);
    }

    /// Empty when the user cancels.
    QString Run(QString* chosenFilter = nullptr)
    {
        const CCmnBusyCursorSuspender suspender;
        if (exec() != QDialog::Accepted)
            return {};
        if (chosenFilter)
            *chosenFilter = selectedNameFilter();
        return selectedFiles().value(0);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        FitColumnsToSamples();
        QFileDialog::showEvent(event);
    }

private:
    enum EColumn { Name, Size, Type, Modified, ColumnCount };

    QTreeView* DetailView() const { return findChild<QTreeView*>("treeView"); }

    /// Before any file is listed, from texts of the kinds that the filter offers.
    void FitColumnsToSamples()
    {
        QTreeView* view = DetailView();
        if (!view || view->header()->count() < ColumnCount)
            return;
        const QLocale locale;
        QStringList types;
        const QMimeDatabase mimeTypes;
        for (const QString& extension : FilterExtensions(nameFilters().join(";;")))
            types << mimeTypes.mimeTypeForFile("file." + extension, QMimeDatabase::MatchExtension).comment();
        Widen(*view, Size, {locale.formattedDataSize(kWideFileSize)});
        Widen(*view, Type, types);
        Widen(*view, Modified, {locale.toString(WideTime(), QLocale::ShortFormat)});
        ShowAllColumns(*view);
    }

    void FitColumnsToFiles()
    {
        QTreeView* view = DetailView();
        if (!view || view->header()->count() < ColumnCount)
            return;
        for (const int column : {Size, Type, Modified}) {
            const int before = view->header()->sectionSize(column);
            view->resizeColumnToContents(column);
            view->header()->resizeSection(column, std::max(before, view->header()->sectionSize(column)));
        }
        // Before the dialog is shown, the view has no width yet.
        if (isVisible())
            ShowAllColumns(*view);
    }

    static void Widen(QTreeView& view, int column, const QStringList& texts)
    {
        const int margin = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
        int width = std::max(view.header()->sectionSize(column), view.header()->sectionSizeHint(column));
        for (const QString& text : texts)
            width = std::max(width, view.fontMetrics().horizontalAdvance(text) + margin);
        view.header()->resizeSection(column, width);
    }

    /// Widens the dialog about its centre, within the screen, until the view shows every column whole.
    void ShowAllColumns(const QTreeView& view)
    {
        const QHeaderView& header = *view.header();
        int wanted = 0;
        for (int column = 0; column < header.count(); ++column)
            wanted += header.isSectionHidden(column) ? 0 : header.sectionSize(column);
        const int lacking = wanted - view.viewport()->width();
        if (lacking <= 0)
            return;
        const QRect screen = this->screen()->availableGeometry();
        QRect frame = geometry();
        frame.setWidth(std::min(frame.width() + lacking, screen.width()));
        frame.moveLeft(
            std::clamp(geometry().center().x() - frame.width() / 2, screen.left(), screen.right() - frame.width() + 1));
        setGeometry(frame);
    }
};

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

QString CmnAskOpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    CFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.Run();
}

QString CmnAskFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    CFileDialog dialog(parent, caption, folder, {});
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return dialog.Run();
}

QString CmnAskSaveFileName(QWidget* parent, const QString& caption, const QString& startPath, const QString& filter,
                           const QString& defaultExtension)
{
    QString path = startPath;
    QString chosenFilter;
    do {
        CFileDialog dialog(parent, caption, path, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        path = dialog.Run(&chosenFilter);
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
