#pragma once

#include "register/indexlistmodel.h"

class QLabel;
class QLineEdit;
class QListView;

/// The record of the one selected row of a view of that model; 0 for none.
int CmnSelectedRecNo(const CCmnRegIndexListModel& model, const QListView& view);
/// Does nothing for a row outside the list.
void CmnSelectListRow(QListView& view, int row, bool scroll);

/// A list of the records of one index by name, with a heading, a "Find: " line and a count.
/// The owner connects to View() and FindBox(); the count follows the list by itself.
class CCmnRegRecordPicker
{
public:
    /// SelectRecord()'s answer when its caller has nothing to adopt.
    static constexpr int kNoChange = -1;

    /// Called once, before all else. The widget, which owns the controls, is the caller's.
    QWidget* CreateWidget();
    QListView* View() const { return m_view; }
    QLineEdit* FindBox() const { return m_findBox; }

    /// Empty for no heading.
    void SetTitle(const QString& title);
    void SetNouns(const QString& singular, const QString& plural);
    /// Null empties the list.
    void SetIndex(const CCmnRegIndex* index);

    /// 0 for none.
    int SelectedRecNo() const { return CmnSelectedRecNo(m_model, *m_view); }
    int FirstRecNo() const { return m_model.RecordIdAtRow(0); }
    /// Whether the view is moving its selection off a row that is about to go, which is no choice of the user.
    bool IsRemovingRow() const { return m_removingRow; }

    /// Does nothing for a row outside the list.
    void SelectRow(int row, bool scroll) { CmnSelectListRow(*m_view, row, scroll); }
    void ShowRecord(const CCmnReg* reg, int recNo, bool scroll) { SelectRow(m_model.RowOfRecord(reg, recNo), scroll); }
    /// Selects the first record whose name does not sort before the text, and returns it; 0 if there is none, or the
    /// text is blank.
    int FindName(const QString& text);
    /// Selects a record of the register, if it is listed, and answers kNoChange. For any other number it answers the
    /// record to take instead: the selected one, else the first, which it selects, else 0.
    int SelectRecord(const CCmnReg* reg, int recNo);

private:
    void UpdateCount();

    CCmnRegIndexListModel m_model;
    QLabel* m_titleLabel = nullptr;
    QLineEdit* m_findBox = nullptr;
    QListView* m_view = nullptr;
    QLabel* m_countLabel = nullptr;
    QString m_singular;
    QString m_plural;
    bool m_removingRow = false;
};
