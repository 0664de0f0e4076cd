#include "components/hostwidget.h"
#include "support/printers.h"

#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

/// Serves the components whose names begin with its own; the first of them has a cell and a menu item of its own.
class CTestInterface : public CCmnInterface
{
public:
    CTestInterface(const QString& name, QWidget* parent) : CCmnInterface(name), m_content(new QLabel(name, parent)) {}

    QWidget* Interface_ContentWidget() const override { return m_content; }
    bool Interface_IsSupportedComponent(const QString& name) const override { return name.startsWith(Name()); }
    QList<CCmnComponentWidgetCell> Interface_ClientWidgetCells() const override
    {
        return {{{"*"}, new QLabel(Name() + " cell"), true}, {{Name() + "1"}, new QLabel(Name() + "1 cell"), false}};
    }
    QList<CCmnComponentAppMenuItemGroup> Interface_AppMenuItemGroups() const override
    {
        return {{{"*"}, "View", {new QAction(Name() + " item", m_content)}},
                {{Name() + "1"}, "View", {new QAction(Name() + "1 item", m_content)}},
                {{"*"}, "Record", {new QAction("elsewhere", m_content)}}};
    }

private:
    QWidget* m_content;
};

class CTestHost : public CCmnInterfaceHostWidget
{
public:
    explicit CTestHost(const QStringList& names)
    {
        for (const QString& name : names)
            AddComponent("Text " + name, name.left(1), name);
        CreateWidgets({});
        SetAppMenus({{"View", &m_menu}, {"Missing", nullptr}}, {{"View", {new QAction("own", this)}}});
        EnableComponents(true);
    }

    QString Shown() const
    {
        QStringList texts;
        for (const QLabel* label : findChildren<QLabel*>()) {
            if (label->isVisibleTo(this) && !label->text().isEmpty())
                texts.append(label->text());
        }
        texts.sort();
        return texts.join(',');
    }

    QString Menu() const
    {
        QStringList texts;
        for (const QAction* action : m_menu.actions())
            texts.append(action->isSeparator() ? "-" : action->text());
        return texts.join(',');
    }

    QStringList created;
    QStringList activated;

protected:
    std::shared_ptr<CCmnInterface> CreateInterface(const QString& key, QWidget* parent) override
    {
        created.append(key);
        return key == "X" ? nullptr : std::make_shared<CTestInterface>(key, parent);
    }
    void HostWidgetCallback_OnComponentActivated(const QString&, const QString& name) override
    {
        activated.append(name);
    }

private:
    QMenu m_menu;
};

TEST(ComponentHost, ShowsThePageCellsAndMenuItemsOfTheActiveComponentOnly)
{
    CTestHost host({"A1", "A2", "B1", "X1"});
    EXPECT_EQ(host.created, QStringList({"A", "B", "X"}));
    auto* selector = host.findChild<QComboBox*>();

    host.SetActiveComponent("B1", true, false);
    EXPECT_EQ(selector->currentText(), "Text B1");
    EXPECT_EQ(host.Shown(), "B,B cell,B1 cell");
    EXPECT_EQ(host.Menu(), "B item,-,B1 item,-,own");

    selector->setCurrentIndex(1);
    selector->setCurrentIndex(3);
    EXPECT_EQ(host.Shown(), "A,A cell");
    EXPECT_EQ(host.Menu(), "A item,-,own");
    EXPECT_EQ(host.activated, QStringList({"B1", "A2"}));

    EXPECT_TRUE(host.EnableComponents(false));
    EXPECT_FALSE(host.EnableComponents(false));
    EXPECT_EQ(host.Shown(), "");
    EXPECT_EQ(host.Menu(), "own");
}

TEST(ComponentHost, FallsBackToTheFirstComponentAndReactivatesOnlyWhenForcedOrCleared)
{
    CTestHost host({"A1"});
    EXPECT_EQ(host.findChild<QComboBox*>(), nullptr);
    host.SetActiveComponent("unknown", false, true);
    EXPECT_TRUE(host.activated.isEmpty());
    host.SetActiveComponent("unknown", true, false);
    host.SetActiveComponent("A1", true, false);
    EXPECT_EQ(host.activated.size(), 1);
    host.SetActiveComponent("A1", true, true);
    host.ClearActiveComponent();
    host.SetActiveComponent("A1", true, false);
    EXPECT_EQ(host.activated, QStringList({"A1", "A1", "A1"}));

    CTestHost empty({});
    empty.SetActiveComponent("A1", true, true);
    EXPECT_TRUE(empty.activated.isEmpty());
}

} // namespace
