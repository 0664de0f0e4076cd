#pragma once

#include "widgets/pickers/itemcells.h"

class QLabel;

/// A popup window with a grid of labelled cells, through which the arrow keys move the focus.
class CCmnItemPopup : public CCmnFrame
{
    Q_OBJECT

public:
    explicit CCmnItemPopup(QWidget* parent);

    /// Opens below the button, moved as far as it takes to lie on the button's screen.
    void ShowBelow(const QWidget& button);

signals:
    void hid();

protected:
    struct SLabelledCell
    {
        CCmnItemPopupCell* cell;
        QString name;
    };

    /// Shows these cells, which are children of the popup, row by row, and no others.
    /// With `columns` below 1 the grid is about twice as tall as wide.
    void Arrange(const QList<SLabelledCell>& cells, int columns, const QStyle& style);

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ClearGrid();
    QLabel* Label(int index);
    void FocusCell(int index);

    QList<CCmnItemPopupCell*> m_cells;
    QList<QLabel*> m_labels;
    int m_columns = 1;
};

/// The popup of a picker of T: the default item if it has a caption, the collection's items, and "More".
template<class T>
class TCmnItemPopup : public CCmnItemPopup
{
public:
    using TCollection = TCmnItemCollection<T>;
    using TSelector = TCmnItemPopupItemSelector<T>;

    TCmnItemPopup(const TCollection* collection, const QString& defaultCaption, QWidget* parent)
        : CCmnItemPopup(parent), m_collection(collection), m_defaultCaption(defaultCaption)
    {}

    /// Fills the grid, with `value` marked.
    void Setup(const T& value, const QStyle* style)
    {
        const bool usable = TCollection::IsValueValid(value) || !m_defaultCaption.isEmpty();
        m_value = usable ? value : m_collection->defaultValue;

        QList<SLabelledCell> cells;
        bool marked = false;
        for (const auto& [itemValue, name] : Items()) {
            TSelector* selector = Selector(cells.size());
            selector->SetValue(itemValue);
            selector->SetSelected(itemValue == m_value && !std::exchange(marked, true));
            cells.append({selector, name});
        }
        if (!m_collection->customItemsDisabled)
            cells.append({CustomSelector(), "More"});
        Arrange(cells, m_collection->columnCount, *style);
    }

protected:
    /// A new child of the popup.
    virtual TSelector* CreateSelector(const TCollection* collection) = 0;
    virtual void EmitSelectedValue() = 0;
    /// Answers the "More" cell: a picker that takes custom values asks for one and calls DoItemSelected().
    virtual void Slot_CustomSelected() {}

    const T& Value() const { return m_value; }

    void DoItemSelected(const T& value)
    {
        m_value = value;
        EmitSelectedValue();
        hide();
    }

private:
    QList<typename TCollection::TNamedItem> Items() const
    {
        auto items = m_collection->OfferedItems();
        if (!m_defaultCaption.isEmpty())
            items.prepend({T(), m_defaultCaption});
        if (TCollection::IsValueValid(m_value) && !m_collection->Offers(m_value))
            items.append({m_value, "Other"});
        return items;
    }

    TSelector* Selector(qsizetype index)
    {
        if (index == m_selectors.size()) {
            TSelector* selector = CreateSelector(m_collection);
            connect(selector, &TSelector::selected, this, [this, selector] { DoItemSelected(selector->Value()); });
            m_selectors.append(selector);
        }
        return m_selectors[index];
    }

    CCmnItemPopupCustomSelector* CustomSelector()
    {
        if (!m_customSelector) {
            m_customSelector = new CCmnItemPopupCustomSelector(this);
            connect(m_customSelector, &CCmnItemPopupCustomSelector::clicked, this, [this] { Slot_CustomSelected(); });
        }
        return m_customSelector;
    }

    const TCollection* m_collection;
    QString m_defaultCaption;
    QList<TSelector*> m_selectors;
    CCmnItemPopupCustomSelector* m_customSelector = nullptr;
    T m_value;
};
