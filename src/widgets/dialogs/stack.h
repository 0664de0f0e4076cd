#pragma once

#include "widgets/dialogs/panel.h"

#include <memory>
#include <vector>

class CCmnPersistExchange;

/// One named page of a stack, with the settings that the page edits.
class CCmnStackElt
{
public:
    CCmnStackElt(const QString& displayName, const QString& key, int index = -1)
        : m_displayName(displayName), m_key(key), m_index(index)
    {}
    virtual ~CCmnStackElt() = default;

    virtual std::unique_ptr<CCmnStackElt> Clone() const = 0;
    /// The page takes the panel over.
    virtual CCmnPanel* CreatePanel(QVBoxLayout* pageLayout, QWidget* page) = 0;
    virtual bool DoDataExchange(CCmnDataExchange* dx, CCmnPanel* panel) = 0;
    virtual void Persist(const CCmnPersistExchange& exchange, const CCmnStackElt& defaults) = 0;

    const QString& DisplayName() const { return m_displayName; }
    /// The element's settings group, and its identity between stacks.
    const QString& Key() const { return m_key; }
    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

private:
    QString m_displayName;
    QString m_key;
    int m_index;
};

/// An ordered set of elements; copying clones them.
class CCmnStack
{
public:
    CCmnStack() = default;
    CCmnStack(const CCmnStack& other) { *this = other; }
    CCmnStack& operator=(const CCmnStack& other);

    /// An element with the index -1 takes the next one.
    void Add(std::unique_ptr<CCmnStackElt> element);
    void Clear() { m_elements.clear(); }
    int Count() const { return static_cast<int>(m_elements.size()); }
    CCmnStackElt& At(int position) const { return *m_elements[position]; }
    void SortByIndex();

    void SetReorderable(bool reorderable) { m_reorderable = reorderable; }
    bool IsReorderable() const { return m_reorderable; }
    void SetCurrent(int position) { m_current = position; }
    int Current() const { return m_current; }

    /// Loads or saves the order and the settings of the elements that the defaults have too.
    void Persist(const CCmnPersistExchange& exchange, const CCmnStack& defaults);

private:
    int PositionOf(const QString& key) const;

    std::vector<std::unique_ptr<CCmnStackElt>> m_elements;
    bool m_reorderable = false;
    int m_current = -1;
};

/// Shows a stack, which must outlive it, as a list of names beside the page of the selected name.
class CCmnStackPanel : public CCmnPanel
{
    Q_OBJECT

public:
    CCmnStackPanel(CCmnStack* stack, QBoxLayout* hostLayout, QObject* parent = nullptr);

    bool DoDataExchange(CCmnDataExchange* dx) override;
    bool HasHelp() const override;
    void InvokeHelp(QWidget* widget) override;
    void PlaceInitialFocus() override;
    bool IsAnyWhatsThisSet() const override;

private:
    struct SPage
    {
        CCmnStackElt* element = nullptr;
        CCmnPanel* panel = nullptr;
    };

    void AddPage(CCmnStackElt& element);
    int PageOfRow(int row) const;
    CCmnPanel* CurrentPanel() const;
    void Slot_currentItemChanged_ListWidget(const QListWidgetItem* current);

    CCmnStack* m_stack;
    CCmnListWidget* m_list;
    CCmnStackedWidget* m_stackedWidget;
    QList<SPage> m_pages;
};

/// A dialog over a stack of its own.
class CCmnStackDialog : public CCmnPanelDialog
{
    Q_OBJECT

public:
    explicit CCmnStackDialog(const QString& helpPage, QWidget* parent = nullptr);

    CCmnStack& Stack() { return m_stack; }
    int DoModal() override;

private:
    CCmnStack m_stack;
};

/// A tab over a stack that outlives it.
class CCmnStackTab : public CCmnPanelTab
{
    Q_OBJECT

public:
    explicit CCmnStackTab(CCmnStack* stack, QWidget* parent = nullptr);

    void CreateTabLayout() override;

private:
    CCmnStack* m_stack;
};
