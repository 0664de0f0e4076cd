#include "widgets/controls/comboboxes.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QStandardItemModel>

namespace {

void SelectFirstPresent(QComboBox* box, const QStringList& texts, int fallbackIndex)
{
    for (const QString& text : texts) {
        if (const int index = box->findText(text); index >= 0)
            return box->setCurrentIndex(index);
    }
    box->setCurrentIndex(fallbackIndex);
}

} // namespace

void CmnComboBoxRemoveAllItems(QComboBox* box)
{
    box->clear();
}

void CmnComboBoxAddItems(QComboBox* box, const QStringList& texts)
{
    box->addItems(texts);
}

void CmnComboBoxAddSeparatorItem(QComboBox* box)
{
    box->addItem("--");
    CmnComboBoxDisableItem(box, box->count() - 1);
}

void CmnComboBoxDisableItem(QComboBox* box, int index)
{
    const auto* model = qobject_cast<QStandardItemModel*>(box->model());
    QStandardItem* item = model ? model->item(index) : nullptr;
    if (!item)
        return;
    item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    item->setForeground(box->palette().color(QPalette::Disabled, QPalette::Text));
}

int CmnComboBoxCurrentInt(const QComboBox* box)
{
    return box->currentData().toInt();
}

void CmnComboBoxSetReadOnlyLineEdit(QComboBox* box)
{
    box->setEditable(true);
    box->setLineEdit(new CCmnComboBoxReadOnlyLineEdit(box));
    box->lineEdit()->setReadOnly(true);
}

void CmnFillFontStyleComboBox(QComboBox* box, const QFont& font, const QString& preferredStyle)
{
    const QString previous = box->currentText();
    box->clear();
    box->addItems(QFontDatabase::styles(font.family()));
    SelectFirstPresent(box, {preferredStyle, previous}, 0);
}

void CmnFillFontSizeComboBox(QComboBox* box, const QFont& font, int preferredSize)
{
    const QString style = QFontDatabase::styleString(font);
    QList<int> sizes;
    if (!QFontDatabase::isSmoothlyScalable(font.family(), style))
        sizes = QFontDatabase::smoothSizes(font.family(), style);
    // A family that is not installed lists no sizes, and is drawn with a scalable substitute.
    const bool anySize = sizes.isEmpty();
    CmnFillComboBoxWithSizes(box, anySize ? QFontDatabase::standardSizes() : sizes, anySize, preferredSize);
}

void CmnFillComboBoxWithSizes(QComboBox* box, const QList<int>& sizes, bool editable, int preferredSize)
{
    const QString previous = box->currentText();
    {
        const QSignalBlocker blocker(box);
        box->clear();
        for (const int size : sizes)
            box->addItem(QString::number(size));
        box->setEditable(editable);
    }
    SelectFirstPresent(box, {QString::number(preferredSize), previous}, box->count() / 3);
}

void CmnComboBoxRowCreate(CCmnComboBoxRow& row, const QList<SCmnComboBoxGroup>& groups, QBoxLayout* layout)
{
    for (qsizetype i = 0; i < groups.size(); ++i) {
        row << new CCmnComboBox;
        row.last()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        if (layout)
            layout->addWidget(row.last());
    }
}

void CmnComboBoxRowFill(const CCmnComboBoxRow& row, const QList<SCmnComboBoxGroup>& groups)
{
    CmnComboBoxRowClear(row);
    for (qsizetype i = 0; i < row.size(); ++i) {
        for (const auto& [text, value] : groups[i].items)
            row[i]->addItem(text, value);
    }
}

void CmnComboBoxRowClear(const CCmnComboBoxRow& row)
{
    for (CCmnComboBox* box : row)
        box->clear();
}

void CmnComboBoxRowSetEnabled(const CCmnComboBoxRow& row, bool enabled)
{
    for (CCmnComboBox* box : row)
        box->setEnabled(enabled);
}

uint CmnComboBoxRowValue(const CCmnComboBoxRow& row)
{
    uint value = 0;
    for (const CCmnComboBox* box : row)
        value |= box->currentData().toUInt();
    return value;
}

void CmnComboBoxRowSetValue(const CCmnComboBoxRow& row, const QList<SCmnComboBoxGroup>& groups, uint value)
{
    for (qsizetype i = 0; i < row.size(); ++i)
        row[i]->setCurrentIndex(std::max(row[i]->findData(value & groups[i].mask), 0));
}
