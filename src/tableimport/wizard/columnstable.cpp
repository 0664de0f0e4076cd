#include "tableimport/wizard/columnstable.h"
#include "foundation/textfiles/csvcell.h"

#include "foundation/text/fill.h"
#include "tableimport/wizard/columncombos.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

using CElt = CBioImportCols::CElt;

enum ERow { kKindRow, kTypeRow, kLabelRow, kFirstPreviewRow };

constexpr int kMaxPreviewRows = 10;
constexpr int kMaxColumnChars = 24;

/// A cell of the preview shows at most so many characters of its text: a cell of megabytes would be laid out whole
/// as the table is painted, and where the memory is short that layout fails inside Qt and ends the program.
constexpr qsizetype kMostPreviewCharacters = 1000;

QString PreviewText(const QString& cell)
{
    if (cell.size() <= kMostPreviewCharacters)
        return cell;
    const qsizetype kept = kMostPreviewCharacters - (cell[kMostPreviewCharacters - 1].isHighSurrogate() ? 1 : 0);
    return cell.left(kept) + QChar(0x2026);
}

QTableWidgetItem* NewItem(const QString& text, bool editable, const QVariant& value = {})
{
    auto* item = new QTableWidgetItem(text);
    item->setData(Qt::UserRole, value);
    item->setFlags(item->flags().setFlag(Qt::ItemIsEditable, editable));
    return item;
}

/// The deduced columns are there to be checked, although they cannot be edited.
QPalette LegibleWhenDisabled(QPalette palette)
{
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    return palette;
}

} // namespace

CBioImportColsTable::CBioImportColsTable(CCmnKeyEventEater* eater, QWidget* parent) : TCmnWidget(parent)
{
    m_delegate = new CBioAutomaticOrCustomImportColsPanelItemDelegate(eater, this);
    setItemDelegate(m_delegate);
    setSelectionBehavior(SelectColumns);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setPalette(LegibleWhenDisabled(palette()));
    m_editTriggers = editTriggers();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(this, &QTableWidget::itemChanged, this, &CBioImportColsTable::Slot_itemChanged);
}

void CBioImportColsTable::Load(const QList<CElt>& columns, const QStringList& headers, const QList<QStringList>& rows)
{
    m_headers = headers;
    m_previewRows = rows.mid(0, kMaxPreviewRows);
    m_previewCaptions = QStringList(std::min<qsizetype>(rows.size(), kMaxPreviewRows + 1), "Input Data");
    if (!headers.isEmpty()) {
        m_previewRows.prepend(headers);
        m_previewCaptions.prepend("Input Header");
    }

    const CCmnSlotBlocker blocker(this);
    setRowCount(kFirstPreviewRow + int(m_previewCaptions.size()));
    setVerticalHeaderLabels(QStringList{"Field", "Type", "Label"} + m_previewCaptions);
    setColumnCount(int(columns.size()));
    if (!columns.isEmpty()) {
        {
            // As for the preview, the view hears of the new cells once.
            const QSignalBlocker modelBlocker(model());
            for (int position = 0; position < columns.size(); ++position)
                FillColumn(position, columns[position]);
        }
        dataChanged(model()->index(kKindRow, 0), model()->index(kLabelRow, columnCount() - 1));
    }
    FinishChange(0);
}

void CBioImportColsTable::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    setEditTriggers(readOnly ? NoEditTriggers : m_editTriggers);
    m_delegate->SetChoosersEnabled(!readOnly);
    viewport()->update();
}

QList<CElt> CBioImportColsTable::Columns() const
{
    QList<CElt> columns;
    for (int position = 0; position < columnCount(); ++position)
        columns << Column(position);
    return columns;
}

int CBioImportColsTable::SelectedColumn() const
{
    return selectedIndexes().value(0).column();
}

void CBioImportColsTable::AddColumn()
{
    const int position = SelectedColumn() < 0 ? columnCount() : SelectedColumn() + 1;
    InsertColumn(position, {EBioImportColKind::UserField, EBioImportColDataType::Text, "New Column"});
    FinishChange(position);
}

void CBioImportColsTable::DeleteColumn()
{
    const int position = SelectedColumn();
    removeColumn(position);
    FinishChange(std::min(position, columnCount() - 1));
}

void CBioImportColsTable::MoveColumn(int distance)
{
    const int position = SelectedColumn();
    const CElt column = Column(position);
    removeColumn(position);
    InsertColumn(position + distance, column);
    FinishChange(position + distance);
}

CElt CBioImportColsTable::Column(int position) const
{
    const auto value = [&](ERow row) { return item(row, position)->data(Qt::UserRole).toInt(); };
    return {EBioImportColKind(value(kKindRow)), EBioImportColDataType(value(kTypeRow)),
            item(kLabelRow, position)->text()};
}

void CBioImportColsTable::InsertColumn(int position, const CElt& column)
{
    const CCmnSlotBlocker blocker(this);
    insertColumn(position);
    FillColumn(position, column);
}

void CBioImportColsTable::FillColumn(int position, const CElt& column)
{
    setItem(kKindRow, position, NewItem(BioImportColKindText(column.kind), true, int(column.kind)));
    ShowTypeAndLabel(position, column);
}

void CBioImportColsTable::ShowTypeAndLabel(int position, const CElt& column)
{
    const QList<EBioImportColDataType> allowed = BioImportColDataTypesForKind(column.kind);
    const EBioImportColDataType type =
        allowed.contains(column.dataType) ? column.dataType : allowed.value(0, column.dataType);
    setItem(kTypeRow, position, NewItem(BioImportColDataTypeText(type), allowed.size() > 1, int(type)));

    const bool hasLabel = column.kind == EBioImportColKind::UserField;
    setItem(kLabelRow, position, NewItem(hasLabel ? column.label : "N/A", hasLabel));
}

void CBioImportColsTable::ShowPreview()
{
    if (m_previewCaptions.isEmpty() || columnCount() == 0)
        return;
    {
        // The view looks for the editor of each cell that changes on its own, which takes as long as the table has
        // editors; the preview has none, so the view hears of it once.
        const QSignalBlocker blocker(model());
        for (int row = 0; row < m_previewCaptions.size(); ++row) {
            for (int position = 0; position < columnCount(); ++position) {
                QTableWidgetItem* cell = NewItem(
                    row < m_previewRows.size() ? PreviewText(m_previewRows[row].value(position)) : "...", false);
                cell->setForeground(Qt::blue);
                setItem(kFirstPreviewRow + row, position, cell);
            }
        }
    }
    dataChanged(model()->index(kFirstPreviewRow, 0), model()->index(rowCount() - 1, columnCount() - 1));
}

void CBioImportColsTable::ShowCaptions()
{
    {
        // Told of a caption after a column's width changed, the header works out anew where each column starts: it
        // hears of all the captions at once.
        const QSignalBlocker blocker(model());
        for (int position = 0; position < columnCount(); ++position)
            setHorizontalHeaderItem(position, new QTableWidgetItem(CmnFill("Col %1", position + 1)));
    }
    if (columnCount() > 0)
        emit model()->headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int CBioImportColsTable::ContentsWidth(int position) const
{
    // The rows that sizing to contents measures: those in view, or all while the table is hidden.
    const int top = std::max(0, verticalHeader()->visualIndexAt(0));
    int bottom = verticalHeader()->visualIndexAt(viewport()->height());
    if (!isVisible() || bottom < 0)
        bottom = rowCount() - 1;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int width = 0;
    for (int row = top; row <= bottom; ++row)
        width = std::max(width, m_delegate->sizeHint(option, model()->index(row, position)).width());
    return showGrid() ? width + 1 : width;
}

void CBioImportColsTable::FinishChange(int selectedPosition)
{
    ShowPreview();
    ShowCaptions();
    ensurePolished();
    const int widest = fontMetrics().averageCharWidth() * kMaxColumnChars;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int position = 0; position < columnCount(); ++position) {
        const int kindWidth = m_delegate->sizeHint(option, model()->index(kKindRow, position)).width();
        setColumnWidth(position, std::max(kindWidth, std::min(ContentsWidth(position), widest)));
    }
    setCurrentCell(kLabelRow, selectedPosition, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Columns);
}

void CBioImportColsTable::Slot_itemChanged(const QTableWidgetItem* changed)
{
    if (AreSlotsBlocked() || changed->row() != kKindRow)
        return;
    const int position = changed->column();
    CElt column = Column(position);
    // The label cell of another kind shows only "N/A".
    const bool hadLabel = item(kLabelRow, position)->flags().testFlag(Qt::ItemIsEditable);
    if (column.kind == EBioImportColKind::UserField && !hadLabel)
        column.label = CmnCSVCellText(m_headers.value(position));
    ShowTypeAndLabel(position, column);
}

bool CBioImportColsTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const auto* press = event && event->type() == QEvent::MouseButtonPress ? static_cast<QMouseEvent*>(event) : nullptr;
    if (!press || press->button() != Qt::LeftButton || m_readOnly || state() == EditingState ||
        !CBioAutomaticOrCustomImportColsPanelItemDelegate::IsChooser(index) ||
        !QTableWidget::edit(index, AllEditTriggers, nullptr))
        return QTableWidget::edit(index, trigger, event);
    if (QWidget* editor = indexWidget(index)) {
        QMouseEvent pressOnEditor(press->type(), editor->mapFrom(viewport(), press->position()), press->scenePosition(),
                                  press->globalPosition(), press->button(), press->buttons(), press->modifiers(),
                                  press->pointingDevice());
        QCoreApplication::sendEvent(editor, &pressOnEditor);
    }
    return true;
}

CBioAutomaticOrCustomImportColsPanelItemDelegate::CBioAutomaticOrCustomImportColsPanelItemDelegate(
    CCmnKeyEventEater* eater, QAbstractItemView* view)
    : CCmnStyledItemDelegate(view), m_eater(eater), m_view(view)
{}

bool CBioAutomaticOrCustomImportColsPanelItemDelegate::IsChooser(const QModelIndex& index)
{
    return index.row() == kKindRow || (index.row() == kTypeRow && index.flags().testFlag(Qt::ItemIsEditable));
}

void CBioAutomaticOrCustomImportColsPanelItemDelegate::SetChoosersEnabled(bool enabled)
{
    m_choosersEnabled = enabled;
}

void CBioAutomaticOrCustomImportColsPanelItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                                             const QModelIndex& index) const
{
    CCmnStyledItemDelegate::paint(painter, option, index);
    if (!IsChooser(index))
        return;
    QComboBox* chooser = Prototype(index);
    chooser->setCurrentIndex(chooser->findData(index.data(Qt::UserRole)));
    chooser->setEnabled(m_choosersEnabled);
    updateEditorGeometry(chooser, option, index);
    QPixmap picture(chooser->size() * painter->device()->devicePixelRatio());
    picture.setDevicePixelRatio(painter->device()->devicePixelRatio());
    picture.fill(Qt::transparent);
    chooser->render(&picture, {}, {}, QWidget::DrawChildren);
    painter->drawPixmap(chooser->pos(), picture);
}

QSize CBioAutomaticOrCustomImportColsPanelItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                                                 const QModelIndex& index) const
{
    const QSize text = CCmnStyledItemDelegate::sizeHint(option, index);
    return IsChooser(index) ? text.expandedTo(Prototype(index)->sizeHint()) : text;
}
QWidget* CBioAutomaticOrCustomImportColsPanelItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                                        const QModelIndex& index) const
{
    if (index.row() == kLabelRow) {
        auto* edit = new CCmnLineEdit(parent);
        edit->AttachKeyEventEater(m_eater);
        return edit;
    }
    QComboBox* box = NewChooser(index, parent);
    connect(box, &QComboBox::activated, this,
            &CBioAutomaticOrCustomImportColsPanelItemDelegate::SlotEmitCommitDataAndCloseEditor);
    return box;
}

QComboBox* CBioAutomaticOrCustomImportColsPanelItemDelegate::NewChooser(const QModelIndex& index, QWidget* parent) const
{
    if (index.row() == kKindRow)
        return BioNewImportColKindComboBox(nullptr, {}, parent);
    const auto kind = EBioImportColKind(index.siblingAtRow(kKindRow).data(Qt::UserRole).toInt());
    const QList<EBioImportColDataType> types = BioImportColDataTypesForKind(kind);
    return BioNewImportColDataTypeComboBox(&types, {}, parent);
}

QComboBox* CBioAutomaticOrCustomImportColsPanelItemDelegate::Prototype(const QModelIndex& index) const
{
    const int key = index.row() == kKindRow ? -1 : index.siblingAtRow(kKindRow).data(Qt::UserRole).toInt();
    QComboBox*& prototype = m_prototypes[key];
    if (!prototype) {
        prototype = NewChooser(index, m_view->viewport());
        prototype->hide();
    }
    return prototype;
}

void CBioAutomaticOrCustomImportColsPanelItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor))
        box->setCurrentIndex(box->findData(index.data(Qt::UserRole)));
    else
        CCmnStyledItemDelegate::setEditorData(editor, index);
}

void CBioAutomaticOrCustomImportColsPanelItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                                    const QModelIndex& index) const
{
    const auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        CCmnStyledItemDelegate::setModelData(editor, model, index);
    } else if (box->currentIndex() >= 0) {
        model->setData(index, box->currentData(), Qt::UserRole);
        model->setData(index, box->currentText(), Qt::DisplayRole);
    }
}

void CBioAutomaticOrCustomImportColsPanelItemDelegate::SlotEmitCommitDataAndCloseEditor()
{
    auto* editor = qobject_cast<QWidget*>(sender());
    emit commitData(editor);
    emit closeEditor(editor);
}
