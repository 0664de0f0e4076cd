#pragma once

#include "widgets/dialogs/dialog.h"

/// Lists messages under a header; all of them can be copied or saved, however many are shown.
class CCmnMessagesDialog : public CCmnDialogEx
{
    Q_OBJECT

public:
    explicit CCmnMessagesDialog(QWidget* parent = nullptr);

    void SetHeaderText(const QString& text);
    void SetMessages(const QStringList& messages) { m_messages = messages; }
    void SetMaximumShown(int maximum) { m_maximumShown = maximum; }

    /// Accepted at once, and unseen, when there are no messages.
    int DoModal() override;

protected:
    void OnPostFinalizeDialogLayout(QBoxLayout* layout) override;

private:
    void Slot_clicked_Save();
    void Slot_clicked_Copy();

    QStringList m_messages;
    int m_maximumShown = 1000;
    CCmnLabel* m_label;
    CCmnListWidget* m_list;
};

/// Asks for a text file and writes the lines to it, telling the user of a failure.
void CmnSaveLinesAs(QWidget* parent, const QString& caption, const QStringList& lines);
