#pragma once

#include "support/printers.h"

#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

/// The window's class and its message or title, for failure messages.
QString DescribeWindow(const QWidget& window);

/// Answers modal dialogs, message boxes, file dialogs and menus while it lives, one step per window in the order in
/// which they appear. A window without a step fails the test instead of hanging it, as does a step left unused.
/// A window that is still open after its step is hidden, which ends its exec() as a rejection.
class CModalDriver : public QObject
{
public:
    CModalDriver();
    ~CModalDriver() override;

    /// The next window must be a T.
    template<class T = QDialog>
    CModalDriver& Expect(std::function<void(T&)> step)
    {
        m_steps.push_back([step = std::move(step)](QWidget& window) {
            if (T* typed = dynamic_cast<T*>(&window))
                step(*typed);
            else
                ADD_FAILURE() << "wrong kind of window: " << DescribeWindow(window);
        });
        return *this;
    }

    /// The next window must be a message box whose text contains `text`.
    CModalDriver& ExpectMessage(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok);
    /// The next window must be a file dialog. An empty path cancels it.
    CModalDriver& ExpectFileDialog(const QString& path);
    /// The next window must be a menu; chooses the entry with this caption, accelerator marks aside.
    CModalDriver& ExpectMenu(const QString& caption);

    bool IsDone() const { return m_steps.empty(); }
    /// Whether a driver is answering windows now.
    static bool IsAnyAlive() { return s_alive > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunNextStep(QWidget* window);

    std::deque<std::function<void(QWidget&)>> m_steps;
    static inline int s_alive = 0;
};

/// Fails the test on a modal window or menu that appears while no driver lives, and closes it, so that the test goes
/// on instead of hanging. The test program installs it once.
void InstallUnexpectedWindowGuard();

/// The caption as the user reads it: without its accelerator mark.
QString PlainCaption(QString caption);
/// Clicks the visible, enabled button with this caption, accelerator marks aside; fails the test if there is none.
void ClickButton(QWidget& parent, const QString& caption);
/// Chooses the entry with this caption in an open menu; fails the test if there is none.
void ChooseMenuEntry(QMenu& menu, const QString& caption);
