#pragma once
// The table that edits the import's columns in place above a preview of the input.

#include "tableimport/decide/record/columns.h"
#include "widgets/controls/widgets.h"
#include "widgets/tables/styleditemdelegate.h"

#include <QHash>
#include <QTableWidget>

class QComboBox;

class CBioAutomaticOrCustomImportColsPanelItemDelegate;
class CCmnKeyEventEater;

/// Edits import columns in place, above a preview of the input. Its n-th column always previews the n-th input field:
/// the commands move the mapping and leave the data where it is.
class CBioImportColsTable : public CCmnTableWidget
{
public:
    /// The eater is switched on while a label is being edited.
    explicit CBioImportColsTable(CCmnKeyEventEater* eater, QWidget* parent = nullptr);

    /// Selects the first column. A column that the user makes a user field is labelled by its heading, or by none
    /// where there are no headers.
    void Load(const QList<CBioImportCols::CElt>& columns, const QStringList& headers, const QList<QStringList>& rows);
    /// Every column but a user field has the label "N/A".
    QList<CBioImportCols::CElt> Columns() const;
    /// -1 for none.
    int SelectedColumn() const;
    /// The columns can still be scrolled and selected, but not changed.
    void SetReadOnly(bool readOnly);

    /// A user field, after the selected column or else at the end.
    void AddColumn();
    // These need a selected column, and room to move it.
    void DeleteColumn();
    void MoveColumn(int distance);

protected:
    /// A click on a painted chooser opens its editor and drops its list down, as a click on a combo box does.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    CBioImportCols::CElt Column(int position) const;
    void InsertColumn(int position, const CBioImportCols::CElt& column);
    void FillColumn(int position, const CBioImportCols::CElt& column);
    void ShowTypeAndLabel(int position, const CBioImportCols::CElt& column);
    void ShowPreview();
    void ShowCaptions();
    /// What sizing the column to its contents gives, measuring only the rows that sizing to contents measures.
    int ContentsWidth(int position) const;
    void FinishChange(int selectedPosition);
    void Slot_itemChanged(const QTableWidgetItem* changed);

    CBioAutomaticOrCustomImportColsPanelItemDelegate* m_delegate;
    QStringList m_headers;
    QStringList m_previewCaptions;
    QList<QStringList> m_previewRows;
    bool m_readOnly = false;
    EditTriggers m_editTriggers;
};

/// The editors of that table: combo boxes for kind and type, a line edit for the label. A table of tens of thousands
/// of columns would take minutes to open and to close an editor for each of its choosers, so the delegate paints the
/// choosers as their combo boxes look, and a combo box exists only while a choice is being made.
class CBioAutomaticOrCustomImportColsPanelItemDelegate : public CCmnStyledItemDelegate
{
public:
    /// The choosers take the palette and the font of the view's viewport.
    CBioAutomaticOrCustomImportColsPanelItemDelegate(CCmnKeyEventEater* eater, QAbstractItemView* view);

    /// Whether the cell shows a chooser: the kind always, the type where the kind allows more than one.
    static bool IsChooser(const QModelIndex& index);
    /// Painted disabled, as the table cannot then be changed.
    void SetChoosersEnabled(bool enabled);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// That of a chooser is at least the size of its combo box.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QComboBox* NewChooser(const QModelIndex& index, QWidget* parent) const;
    /// A hidden combo box of the cell's choices, which is painted in the cell's place; one for each list of choices.
    QComboBox* Prototype(const QModelIndex& index) const;
    void SlotEmitCommitDataAndCloseEditor();

    CCmnKeyEventEater* m_eater;
    QAbstractItemView* m_view;
    bool m_choosersEnabled = true;
    mutable QHash<int, QComboBox*> m_prototypes; ///< By row, and for the types by the kind.
};
