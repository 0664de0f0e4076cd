#pragma once

#include "widgets/dialogs/dialog.h"

/// One page of a CCmnTabDialog. Its controls are built only when the dialog is about to be shown.
class CCmnTab : public CCmnWidget, public CCmnTabOrDialogOrPanelOrPageMixin
{
    Q_OBJECT

public:
    explicit CCmnTab(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);

    /// Builds the controls into TabLayout() and ends with FinalizeLayout.
    virtual void CreateTabLayout() = 0;
    /// Called each time the user turns to this tab.
    virtual void SwitchingTo() {}

    QBoxLayout* TabLayout() const { return m_tabLayout; }
    void SetAutomaticAccelerators(bool automatic) { m_automaticAccelerators = automatic; }
    void FinalizeLayout();

protected:
    bool event(QEvent* event) override;

private:
    QBoxLayout* m_tabLayout;
    bool m_automaticAccelerators = true;
};

/// A dialog of tabs. OK saves them in order and stays open on the first that refuses a value.
class CCmnTabDialog : public CCmnButtonDialog
{
    Q_OBJECT

public:
    explicit CCmnTabDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = CmnDefaultDialogWindowFlags());
    ~CCmnTabDialog() override;

    /// The dialog takes the tab over.
    void AddTab(CCmnTab* tab, const QString& title);
    const QList<CCmnTab*>& Tabs() const { return m_tabs; }
    CCmnTabWidget* TabWidget() const { return m_tabWidget; }
    CCmnTab* CurrentTab() const { return m_tabs.value(m_tabWidget->currentIndex()); }
    void SetCurrentTab(CCmnTab* tab) { m_tabWidget->setCurrentWidget(tab); }

    // The tab to show first, in order of precedence. One that does not exist is ignored.
    void SetInitialTab(CCmnTab* tab) { m_initialTab = tab; }
    void SetInitialIndex(int index) { m_initialIndex = index; }
    void SetInitialTitle(const QString& title) { m_initialTitle = title; }

    /// Builds and loads the tabs and runs the dialog; QDialog::Accepted or QDialog::Rejected.
    virtual int Exec();
    void accept() override;

protected:
    virtual void OnSwitchingTo(CCmnTab* tab) { tab->SwitchingTo(); }
    /// False at the first tab that refuses a value.
    bool ExchangeTabs(ECmnExchangeDirection direction);

private:
    void FinalizeLayout();
    void Prepare();
    CCmnTab* InitialTab() const;
    void UpdateHelpButton();
    void Slot_HelpRequested() override;
    void Slot_currentChanged_TabWidget();

    CCmnTabWidget* m_tabWidget;
    QList<CCmnTab*> m_tabs;
    CCmnTab* m_initialTab = nullptr;
    int m_initialIndex = -1;
    QString m_initialTitle;
};

/// The tab dialog of preferences and settings, with a button that resets everything and closes it as accepted.
class CCmnOptionsDialog : public CCmnTabDialog
{
    Q_OBJECT

public:
    explicit CCmnOptionsDialog(QWidget* parent = nullptr);

    void SetShowResetButton(bool show) { m_showResetButton = show; }
    void SetResetCaption(const QString& caption) { m_resetCaption = caption; }
    void SetResetQuestion(const QString& question) { m_resetQuestion = question; }
    bool WasReset() const { return m_resetDone; }

protected:
    /// Sets every edited value to its default. The tabs are not saved afterwards.
    virtual void DoResetAll() = 0;
    void OnPostFinalizeDialogLayout(QBoxLayout* layout) override;

private:
    void Slot_clicked_ResetButton();

    bool m_resetDone = false;
    bool m_showResetButton = true;
    QString m_resetCaption = "Reset All";
    QString m_resetQuestion =
        "<p>This will reset all preferences to their default settings.</p><p>Are you sure about that?</p>";
};
