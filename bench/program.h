#pragma once

#include "app/mainwindow.h"
#include "breeding/animalreg.h"

#include <QDialog>

#include <functional>
#include <optional>

/// Ends the benchmark unless the condition holds: the time of work that failed would mislead.
void Require(bool condition, const QString& what);

struct CCmnRegExportCols;

/// The program in its real main window, brought up by the steps of `main`. Each command returns once the window has
/// been laid out and painted. A modal window that no command expects ends the benchmark.
class CProgram : public QObject
{
public:
    CProgram();
    ~CProgram() override;

    CBioReg& Reg() const;
    /// Whether the name of that animal stands on the chart.
    bool ChartShows(int recNo) const;

    void Open(const QString& path);
    /// Accepts what the wizard proposes, and calls `onFinish` as its last page is left. A question that Finish asks is
    /// answered with the button `answer`; none is expected where it is empty.
    void Import(const QString& path, std::function<void()> onFinish, const QString& answer = {});
    void Save(const QString& path);
    /// Every column, the inbreeding only when its generations are given, without the wizard.
    void ExportCsv(const QString& path, std::optional<int> inbreedingGenerations = {});
    /// The IDs and the coefficients of inbreeding over that many generations alone.
    void ExportInbreedingColumn(const QString& path, int generations);
    /// Discards the changes.
    void Close();
    /// Forgets what the window remembers of each file that it has had open, such as the animal on the chart.
    void ForgetFiles() const;

    void HighlightRepeatedAncestors();
    /// Selects the animal in the list beside the chart.
    void ShowChartOf(int recNo);
    /// As opening a details window does, with the changes since then sorted in.
    void UpdateLookupLists() const;
    /// Lets the window do the layout and painting that it has put off.
    static void Settle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FinishWizard(QDialog* dialog);
    void Answer(QDialog* dialog);
    void WriteCsv(const QString& path, const CCmnRegExportCols& cols);

    std::unique_ptr<CMainWindow> m_window;
    QVariantHash m_firstHiddenPreferences; ///< As they were before any file was opened.
    std::function<void()> m_onWizardFinish;
    QString m_answer;
};
