#pragma once

#include "widgets/controls/widgets.h"
#include "widgets/dialogs/pagemixin.h"
#include "widgets/dialogs/windowplacement.h"
#include "widgets/messages/busycursor.h"

#include <QBoxLayout>
#include <QDialog>

class CCmnLabel;

/// A title bar with a system menu and a close button.
constexpr Qt::WindowFlags CmnDefaultDialogWindowFlags()
{
    return Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

/// What dialogs and wizards share: a placement that is saved on destruction, links in WhatsThis texts, and the normal
/// cursor while they run.
template<class QtDialog>
class TCmnWindow : public TCmnWidget<QtDialog>
{
public:
    explicit TCmnWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = CmnDefaultDialogWindowFlags())
        : TCmnWidget<QtDialog>(parent, flags)
    {}
    ~TCmnWindow() override { m_placement.Save(this); }

    void SetPlacement(const CCmnWindowPlacement& placement)
    {
        m_placement = placement;
        m_placement.Restore(this);
    }

    int exec() override
    {
        // A window that is sized by its contents can be anchored only now that it has them.
        if (!this->testAttribute(Qt::WA_Resized))
            m_placement.Restore(this);
        const CCmnBusyCursorSuspender suspender;
        return QtDialog::exec();
    }

protected:
    bool event(QEvent* event) override { return CmnHandleWhatsThisClicked(this, event) || QtDialog::event(event); }

private:
    CCmnWindowPlacement m_placement;
};

/// The base of every dialog.
class CCmnDialog : public TCmnWindow<QDialog>
{
    Q_OBJECT

public:
    using TCmnWindow::TCmnWindow;
};

/// A dialog with a row of standard buttons: the common base of CCmnDialogEx and CCmnTabDialog.
class CCmnButtonDialog : public CCmnDialog
{
    Q_OBJECT

public:
    /// Titled with the application title.
    explicit CCmnButtonDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = CmnDefaultDialogWindowFlags());

    /// OK and Cancel at first.
    void SetStandardButtons(QDialogButtonBox::StandardButtons buttons) { m_standardButtons = buttons; }
    /// Null until the layout is finalised.
    CCmnDialogButtonBox* ButtonBox() const { return m_buttonBox; }

protected:
    // Called with the dialog's outermost layout, before and after the button box is added to it.
    virtual void OnPreFinalizeDialogLayout(QBoxLayout* /*layout*/) {}
    virtual void OnPostFinalizeDialogLayout(QBoxLayout* /*layout*/) {}
    virtual void Slot_HelpRequested() = 0;

    void AddButtonBox(QBoxLayout* layout, bool withHelp, Qt::Orientation orientation);
    /// Adds a button to the button box that does not close the dialog.
    QPushButton* AddActionButton(const QString& caption);

private:
    QDialogButtonBox::StandardButtons m_standardButtons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    CCmnDialogButtonBox* m_buttonBox = nullptr;
};

/// An ordinary modal dialog. The derived class puts its controls into DialogLayout() and overrides DoDataExchange;
/// OK closes the dialog only after a successful save.
class CCmnDialogEx : public CCmnButtonDialog, public CCmnTabOrDialogOrPanelOrPageMixin
{
    Q_OBJECT

public:
    explicit CCmnDialogEx(QWidget* parent = nullptr, Qt::WindowFlags flags = CmnDefaultDialogWindowFlags());

    QVBoxLayout* DialogLayout() const { return m_dialogLayout; }
    /// Vertical puts the buttons in a column to the right of the controls.
    void SetButtonOrientation(Qt::Orientation orientation) { m_buttonOrientation = orientation; }
    /// Shows a Help button even without a help page.
    void SetHelpButton(bool show) { m_helpButton = show; }
    void SetAutomaticAccelerators(bool automatic) { m_automaticAccelerators = automatic; }

    /// Adds the buttons and the accelerators; only the first call acts.
    void FinalizeLayout();
    /// Finalises, loads, places the focus and runs the dialog; QDialog::Accepted or QDialog::Rejected.
    virtual int DoModal();
    void accept() override;

protected:
    void Slot_HelpRequested() override { InvokeHelp(this); }

private:
    QBoxLayout* m_outerLayout;
    QVBoxLayout* m_dialogLayout;
    Qt::Orientation m_buttonOrientation = Qt::Horizontal;
    bool m_helpButton = false;
    bool m_automaticAccelerators = true;
};

/// Shows one rich text.
class CCmnDisplayHTMLDialog : public CCmnDialogEx
{
    Q_OBJECT

public:
    explicit CCmnDisplayHTMLDialog(QWidget* parent = nullptr);

    void SetText(const QString& html);

private:
    CCmnLabel* m_label;
};
