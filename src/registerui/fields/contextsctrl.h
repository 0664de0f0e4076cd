#pragma once

#include "register/fields/contextdefs.h"
#include "register/fields/usagemask.h"
#include "widgets/controls/ctrl.h"

class CCmnDataExchange;
class QCheckBox;

/// A check box for each usage context of a register, in rows by grouping.
class CCmnRegFieldContextsCtrl : public CCmnCtrl
{
    Q_OBJECT

public:
    CCmnRegFieldContextsCtrl(const CCmnRegFieldContextDefs& defs, QWidget* owner);

    void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) const override;
    /// Contexts without a check box keep their state.
    bool DoDataExchange(CCmnDataExchange* dx, CCmnRegUsageMask& usage);

private:
    QList<std::pair<CCmnRegFieldContextDef, QCheckBox*>> m_boxes;
};
