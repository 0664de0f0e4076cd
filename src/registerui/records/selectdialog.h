#pragma once

#include "widgets/dialogs/dialog.h"

#include <QSet>

class CCmnListView;
class CCmnReg;
class CCmnRegIndex;
class CCmnRegIndexListModel;

/// Lets the user pick a record from a list of names, beside the key fields of the one selected.
class CCmnRegRecordSelectDialog : public CCmnDialogEx
{
    Q_OBJECT

public:
    /// The splitter and the window's size are remembered under `settingsKey`.
    CCmnRegRecordSelectDialog(const CCmnReg* reg, const QString& settingsKey, QWidget* parent);
    ~CCmnRegRecordSelectDialog() override;

    /// The record to preselect, and afterwards the choice; 0 for none.
    void SetSelectedRecNo(int recNo) { m_selectedRecNo = recNo; }
    int SelectedRecNo() const { return m_selectedRecNo; }
    /// `reason` (plain text) completes "Sorry, this record cannot be used because".
    void SetForbiddenRecords(const QList<int>& recNos, const QString& reason);
    /// That sentence, as HTML.
    static QString RefusalText(const QString& reason);

    int DoModal() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

protected:
    /// The list, to which a derived window may add a filter above.
    QBoxLayout* ListLayout() const { return m_listLayout; }
    /// The key fields, to which a derived window may add more below.
    QBoxLayout* SummaryLayout() const { return m_summaryLayout; }
    /// Lists that index, and keeps the selection if it is in there.
    void ShowIndex(const CCmnRegIndex* index);
    /// 0 when nothing is selected.
    virtual void ShowSummary(int recNo);

private:
    int CurrentRecNo() const;
    void Select(int recNo);
    QString SummaryHtml(int recNo) const;

    const CCmnReg* m_reg;
    QString m_splitterKey;
    int m_selectedRecNo = 0;
    QSet<int> m_forbidden;
    QString m_reason;
    CCmnRegIndexListModel* m_model;
    CCmnListView* m_list;
    CCmnTextEdit* m_summary;
    CCmnSplitter* m_splitter;
    QBoxLayout* m_listLayout;
    QBoxLayout* m_summaryLayout;
};
