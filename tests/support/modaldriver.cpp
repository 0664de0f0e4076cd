#include "support/modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

/// A modal window or a menu that has just appeared; the progress dialog runs beside the work and is left alone.
QPointer<QWidget> AppearingWindow(QObject* watched, const QEvent* event)
{
    if (event->type() != QEvent::Show || qobject_cast<QProgressDialog*>(watched))
        return {};
    auto* window = qobject_cast<QWidget*>(watched);
    if (window && window->isWindow() && (window->isModal() || qobject_cast<QMenu*>(watched)))
        return window;
    return {};
}

class CUnexpectedWindowGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (const QPointer<QWidget> window = AppearingWindow(watched, event); window && !CModalDriver::IsAnyAlive()) {
            QTimer::singleShot(0, this, [window] {
                if (!window)
                    return;
                ADD_FAILURE() << "window without a driver: " << DescribeWindow(*window);
                window->hide();
            });
        }
        return false;
    }
};

} // namespace

void InstallUnexpectedWindowGuard()
{
    qApp->installEventFilter(new CUnexpectedWindowGuard(qApp));
}

CModalDriver::CModalDriver()
{
    ++s_alive;
    qApp->installEventFilter(this);
}

CModalDriver::~CModalDriver()
{
    --s_alive;
    EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " expected window(s) never appeared";
}

CModalDriver& CModalDriver::ExpectMessage(const QString& text, QMessageBox::StandardButton answer)
{
    return Expect<QMessageBox>([text, answer](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains(text)) << "expected: " << text << "\n   shown: " << box.text();
        ASSERT_TRUE(box.button(answer)) << "no such button under: " << box.text();
        box.button(answer)->click();
    });
}

CModalDriver& CModalDriver::ExpectFileDialog(const QString& path)
{
    return Expect<QFileDialog>([path](QFileDialog& dialog) {
        if (path.isEmpty())
            return dialog.reject();
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        static_cast<QDialog&>(dialog).accept();
    });
}

CModalDriver& CModalDriver::ExpectMenu(const QString& caption)
{
    return Expect<QMenu>([caption](QMenu& menu) { ChooseMenuEntry(menu, caption); });
}

bool CModalDriver::eventFilter(QObject* watched, QEvent* event)
{
    if (const QPointer<QWidget> window = AppearingWindow(watched, event))
        QTimer::singleShot(0, this, [this, window] { RunNextStep(window); });
    return false;
}

QString DescribeWindow(const QWidget& window)
{
    const auto* box = qobject_cast<const QMessageBox*>(&window);
    return QString("%1 '%2'").arg(window.metaObject()->className(), box ? box->text() : window.windowTitle());
}

void CModalDriver::RunNextStep(QWidget* window)
{
    const QPointer<QWidget> alive = window;
    if (!alive)
        return;
    if (m_steps.empty()) {
        ADD_FAILURE() << "unexpected window: " << DescribeWindow(*window);
    } else {
        const auto step = std::move(m_steps.front());
        m_steps.pop_front();
        step(*window);
    }
    if (alive)
        alive->hide();
}

QString PlainCaption(QString caption)
{
    static const QRegularExpression kMark("&(.)");
    return caption.replace(kMark, "\\1");
}

void ClickButton(QWidget& parent, const QString& caption)
{
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&parent) && button->isEnabled() && PlainCaption(button->text()) == caption)
            return button->click();
    }
    ADD_FAILURE() << "no button: " << caption;
}

void ChooseMenuEntry(QMenu& menu, const QString& caption)
{
    QStringList offered;
    for (QAction* action : menu.actions()) {
        offered << PlainCaption(action->text());
        if (action->isEnabled() && offered.last() == caption) {
            menu.setActiveAction(action);
            return QTest::keyClick(&menu, Qt::Key_Return);
        }
    }
    ADD_FAILURE() << "no enabled menu entry '" << caption << "' among: " << offered.join(" | ");
}
