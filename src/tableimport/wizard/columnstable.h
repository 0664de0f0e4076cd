#pragma once

#include "tableimport/columns/importcols.h"
#include "widgets/controls/widgets.h"
#include "widgets/tables/styleditemdelegate.h"

#include <QTableWidget>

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

private:
    CBioImportCols::CElt Column(int position) const;
    void InsertColumn(int position, const CBioImportCols::CElt& column);
    /// Keeps the editors that the column has, where they suit it; a new column has none to look for.
    void FillColumn(int position, const CBioImportCols::CElt& column, bool hasEditors = true);
    /// Those of its type editor; none without one.
    QList<EBioImportColDataType> OfferedTypes(int position) const;
    /// A persistent one, which is disabled while the table is read-only.
    void OpenEditor(QTableWidgetItem* cell);
    void ShowTypeAndLabel(int position, const CBioImportCols::CElt& column, bool hasEditors = true);
    void ShowPreview();
    /// What sizing the column to its contents gives, without looking up an editor for each of its cells.
    int ContentsWidth(int position) const;
    void FinishChange(int selectedPosition);
    void Slot_itemChanged(const QTableWidgetItem* changed);

    QStringList m_headers;
    QStringList m_previewCaptions;
    QList<QStringList> m_previewRows;
    bool m_readOnly = false;
    EditTriggers m_editTriggers;
};

/// The editors of that table: combo boxes for kind and type, a line edit for the label.
class CBioAutomaticOrCustomImportColsPanelItemDelegate : public CCmnStyledItemDelegate
{
public:
    CBioAutomaticOrCustomImportColsPanelItemDelegate(CCmnKeyEventEater* eater, QObject* parent)
        : CCmnStyledItemDelegate(parent), m_eater(eater)
    {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    void SlotEmitCommitData();

    CCmnKeyEventEater* m_eater;
};
