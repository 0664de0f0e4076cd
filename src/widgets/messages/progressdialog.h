#pragma once

#include "widgets/controls/widgets.h"

#include <QProgressDialog>

class QDir;

/// The progress window of long work, which polls WasCancelled. It appears only once progress has started, and only
/// if the work is going to take a while.
class CCmnProgressDialog : public TCmnWidget<QProgressDialog>
{
    Q_OBJECT

public:
    explicit CCmnProgressDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    CCmnProgressDialog(const QString& label, const QString& cancelText, int minimum, int maximum,
                       QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Call one of these right after construction.
    void Initialize(const QString& title);
    void InitializeWithoutCancel(const QString& title);

    /// From now on the label counts phases and their passes: "Phase 1", "Phase 1.a", "Phase 2".
    void SetPhased() { m_phased = true; }
    void StartPhase(const QString& label);
    /// Starts a pass.
    void SetMaximumAndReset(int maximum);
    /// For a step of unknown length that begins without processing events: shows the window, drawn, beforehand.
    void ShowAtOnce(const QString& label);
    void SetProgress(int value);
    bool WasCancelled() const { return wasCanceled(); }
    /// Lets pending events through; input only once this window shows, since until then nothing keeps it from the
    /// program's other windows.
    void ProcessEvents() const;

private:
    static constexpr int kNoPassYet = -1;

    bool m_phased = false;
    int m_phase = 0;
    int m_subPhase = 0;
    int m_lastValue = 0;
};

/// The files below the folder, as "/sub/name", without hidden entries and symbolic links; on Cancel, those found so
/// far.
QStringList CmnListFilesInFolderTree(const QString& folder, const CCmnProgressDialog* progress = nullptr);
/// Appends their whole paths; false when cancelled.
bool CmnCollectFilesInFolderTree(const QDir& folder, QStringList& paths, const CCmnProgressDialog* progress);
