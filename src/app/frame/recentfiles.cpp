#include "app/frame/recentfiles.h"

#include "foundation/text/fill.h"
#include "widgets/controls/accelerators.h"

#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

constexpr int kMaxFiles = 5;
const QString kSettingsKey = "mainwindow/mru";

} // namespace

QStringList CCmnRecentFiles::Paths()
{
    return QSettings().value(kSettingsKey).toStringList().mid(0, kMaxFiles);
}

void CCmnRecentFiles::Add(const QString& path)
{
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    QStringList paths = Paths();
    paths.removeAll(absolutePath);
    paths.prepend(absolutePath);
    QSettings().setValue(kSettingsKey, paths.mid(0, kMaxFiles));
    UpdateRecentFileActions();
}

void CCmnRecentFiles::AddToMenu(QMenu* menu)
{
    m_separator = menu->addSeparator();
    for (int i = 0; i < kMaxFiles; ++i) {
        QAction* action = menu->addAction(QString());
        connect(action, &QAction::triggered, this, [this, action] { emit SignalChosen(action->data().toString()); });
        m_actions.append(action);
    }
    UpdateRecentFileActions();
}

void CCmnRecentFiles::UpdateRecentFileActions()
{
    const QStringList paths = Paths();
    for (int i = 0; i < m_actions.size(); ++i) {
        const QString path = paths.value(i);
        m_actions[i]->setText(CmnFill("&%1 %2", i + 1, CmnLiteralCaption(QFileInfo(path).fileName())));
        m_actions[i]->setData(path);
        m_actions[i]->setVisible(i < paths.size());
    }
    if (m_separator)
        m_separator->setVisible(!paths.isEmpty());
}
