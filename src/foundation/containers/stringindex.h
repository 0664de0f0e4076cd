#pragma once

#include <QList>
#include <QStringList>

/// A text with the two forms by which it is sorted. Elements order by key, then upper, then text.
struct CCmnStringIndexElt
{
    QString key;
    QString upper;
    QString text;

    bool operator==(const CCmnStringIndexElt&) const = default;
    bool operator<(const CCmnStringIndexElt& other) const;
};

void CmnSortAndDedup(QList<CCmnStringIndexElt>& elements);

/// A sorted list of distinct texts. Changes are queued and applied in runs by the next read, so that filling the
/// index costs one sort.
class CCmnStringIndex
{
public:
    void Insert(const CCmnStringIndexElt& element) { m_pending.append({element, true}); }
    void Remove(const CCmnStringIndexElt& element) { m_pending.append({element, false}); }
    void clear() { *this = {}; }
    void ApplyPendingChanges() const;

    const QList<CCmnStringIndexElt>& Elements() const;
    QStringList Texts() const;

    /// Appends the texts to a QComboBox. A template, since this layer does not link Qt Widgets.
    template<class ComboBox>
    void FillComboBox(ComboBox* comboBox) const
    {
        comboBox->addItems(Texts());
    }

    bool operator==(const CCmnStringIndex& other) const { return Elements() == other.Elements(); }

private:
    struct SChange
    {
        CCmnStringIndexElt element;
        bool insert;
    };
    using ChangeIterator = QList<SChange>::const_iterator;

    void ApplyRun(ChangeIterator begin, ChangeIterator end) const;
    void ApplyOne(const SChange& change) const;

    mutable QList<CCmnStringIndexElt> m_elements;
    mutable QList<SChange> m_pending;
};
