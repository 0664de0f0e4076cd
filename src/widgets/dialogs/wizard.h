#pragma once

#include "widgets/dialogs/panel.h"

#include <QWizard>

using CCmnWizardPage = TCmnWidget<QWizardPage>;

/// A wizard page that is loaded each time the user moves forward onto it, and saved on Next and Finish. The derived
/// constructor puts its controls into PageLayout() and ends with FinalizeLayout.
class CCmnWizardPageEx : public CCmnWizardPage, public CCmnTabOrDialogOrPanelOrPageMixin
{
    Q_OBJECT

public:
    explicit CCmnWizardPageEx(QWidget* parent = nullptr);

    /// Takes a snapshot of the values that the page edits, before it is first shown.
    virtual void SaveData() = 0;
    /// Puts the snapshot back: the wizard was finished on a path that does not lead through this page.
    virtual void RestoreData() = 0;
    /// Called after each load.
    virtual void OnPageInitialized() { PlaceInitialFocus(); }

    QVBoxLayout* PageLayout() const { return m_pageLayout; }
    void FinalizeLayout() { setLayout(m_pageLayout); }
    bool validatePage() override;

private:
    QVBoxLayout* m_pageLayout;
};

using CCmnWizardPanelPage = TCmnPanelHost<CCmnWizardPageEx>;

/// A wizard with the conduct of the dialogs: data exchange, help and accelerators for each page.
class CCmnWizardEx : public TCmnWindow<QWizard>
{
    Q_OBJECT

public:
    explicit CCmnWizardEx(QWidget* parent = nullptr, Qt::WindowFlags flags = CmnDefaultDialogWindowFlags());

    /// Returns the page's id. A page added with plain addPage gets Qt's behaviour alone.
    int AddPageEx(CCmnWizardPageEx* page);
    /// Runs the wizard. When it is accepted, the pages that the user backed out of restore their data.
    int Exec();

    /// Reads the "name:value" lines that preset the wizard from the companion file of `path` (herd-ped.txt for
    /// herd.csv), if there is one, and calls InitializeWizard.
    void LoadPageStateLines(const QString& path);
    /// Empty when there is no such line.
    QString PageStateValue(const QString& name) const;

protected:
    virtual void InitializeWizard() {}
    void initializePage(int id) override;

private:
    CCmnWizardPageEx* ManagedPage(int id) const;
    void AssignAccelerators(QWidget* page) const;
    void UpdateHelpButton(int id);
    void Slot_helpRequested_this();

    QList<int> m_managedPageIds;
    QList<int> m_initializedPageIds;
    QStringList m_pageStateLines;
};
