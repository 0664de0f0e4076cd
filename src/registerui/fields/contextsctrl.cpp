#include "registerui/fields/contextsctrl.h"

#include "widgets/controls/accelerators.h"
#include "widgets/controls/label.h"
#include "widgets/dialogs/pagemixin.h"

#include <QGridLayout>

#include <numeric>

CCmnRegFieldContextsCtrl::CCmnRegFieldContextsCtrl(const CCmnRegFieldContextDefs& defs, QWidget* owner)
    : CCmnCtrl(owner)
{
    QList<int> groupings(defs.groupings.size());
    std::iota(groupings.begin(), groupings.end(), 0);
    std::ranges::stable_sort(groupings, {}, [&](int grouping) { return defs.groupings[grouping].sortRank; });

    auto* grid = new QGridLayout;
    int nextRow = 0;
    for (const int grouping : std::as_const(groupings)) {
        const int firstRow = nextRow++;
        grid->addWidget(new CCmnLabel(defs.groupings[grouping].name + ':'), firstRow, 0);
        for (const CCmnRegFieldContextDef& def : defs.defs) {
            if (def.grouping != grouping)
                continue;
            m_boxes.append({def, new CCmnCheckBox(CmnLiteralCaption(def.label))});
            grid->addWidget(m_boxes.last().second, firstRow + def.row, def.column + 1, 1, def.columnSpan);
            nextRow = qMax(nextRow, firstRow + def.row + 1);
        }
    }
    SetLayout(grid);
}

void CCmnRegFieldContextsCtrl::SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) const
{
    for (const auto& [def, box] : m_boxes)
        page->ApplyWhatsThis(box, key + def.key);
}

bool CCmnRegFieldContextsCtrl::DoDataExchange(CCmnDataExchange* dx, CCmnRegUsageMask& usage)
{
    for (const auto& [def, box] : std::as_const(m_boxes)) {
        if (dx->IsSaving())
            usage.Set(def.id, box->isChecked());
        else
            box->setChecked(usage.Contains(def.id));
    }
    return true;
}
