#include "formpanel/themed/recordpicker.h"

#include "foundation/text/numbertext.h"
#include "register/reg.h"
#include "widgets/controls/label.h"
#include "widgets/controls/lineedit.h"
#include "widgets/layouts/boxlayout.h"

#include <QListView>

int CmnSelectedRecNo(const CCmnRegIndexListModel& model, const QListView& view)
{
    const QModelIndexList selected = view.selectionModel()->selectedIndexes();
    return selected.size() == 1 ? model.RecordIdAtRow(selected.front().row()) : 0;
}

void CmnSelectListRow(QListView& view, int row, bool scroll)
{
    const QModelIndex index = view.model()->index(row, 0);
    if (!index.isValid())
        return;
    view.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // Scrolling lays out every row. A hidden view puts both off until it is shown.
    if (scroll && view.isVisible())
        view.scrollTo(index);
}

QWidget* CCmnRegRecordPicker::CreateWidget()
{
    m_titleLabel = new CCmnLabel;
    m_titleLabel->setStyleSheet("QLabel { font-size: 20pt; }");
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->hide();
    m_findBox = new CCmnLineEdit;
    m_countLabel = new CCmnLabel;
    m_countLabel->setTextFormat(Qt::PlainText);

    // Connected ahead of the view, which moves its selection on the same signal.
    using QModel = QAbstractItemModel;
    QObject::connect(&m_model, &QModel::rowsAboutToBeRemoved, [this] { m_removingRow = true; });
    QObject::connect(&m_model, &QModel::rowsRemoved, [this] { m_removingRow = false; });
    QObject::connect(&m_model, &QModel::rowsRemoved, m_countLabel, [this] { UpdateCount(); });
    QObject::connect(&m_model, &QModel::rowsInserted, m_countLabel, [this] { UpdateCount(); });
    QObject::connect(&m_model, &QModel::modelReset, m_countLabel, [this] { UpdateCount(); });

    m_view = new QListView;
    m_view->setUniformItemSizes(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setAlternatingRowColors(true);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setModel(&m_model);

    using enum ECmnLayoutFlag;
    auto* widget = new CCmnWidget;
    QBoxLayout* findRow = CmnBoxLayout(Horizontal, CmnNewBuddyLabel("Find: ", m_findBox), SCmnLayoutHint{1}, m_findBox);
    widget->setLayout(
        CmnBoxLayout(Vertical | ZeroMargins, m_titleLabel, findRow, SCmnLayoutHint{1}, m_view, m_countLabel));
    return widget;
}

void CCmnRegRecordPicker::SetTitle(const QString& title)
{
    m_titleLabel->setText(title);
    m_titleLabel->setVisible(!title.isEmpty());
}

void CCmnRegRecordPicker::SetNouns(const QString& singular, const QString& plural)
{
    m_singular = singular;
    m_plural = plural;
    UpdateCount();
}

void CCmnRegRecordPicker::SetIndex(const CCmnRegIndex* index)
{
    m_model.SetIndex(index);
    m_findBox->clear();
}

void CCmnRegRecordPicker::UpdateCount()
{
    m_countLabel->setText(CmnCountText(m_model.rowCount(), m_singular, m_plural));
}

int CCmnRegRecordPicker::FindName(const QString& text)
{
    const int row = m_model.RowOfName(text.trimmed());
    SelectRow(row, true);
    return m_model.RecordIdAtRow(row);
}

int CCmnRegRecordPicker::SelectRecord(const CCmnReg* reg, int recNo)
{
    if (!reg)
        return kNoChange;
    const int current = SelectedRecNo();
    if (reg->HasRecord(recNo)) {
        if (recNo != current)
            ShowRecord(reg, recNo, true);
        return kNoChange;
    }
    if (current > 0)
        return current;
    SelectRow(0, true);
    return FirstRecNo();
}
