#include "widgets/choosers/datecontrols.h"

#include "foundation/text/fill.h"

CCmnComboBox* CmnFillDateFormatComboBox(const QStringList& patterns, bool examples, bool moreExamples,
                                        const CCmnDate& example, QWidget* parent)
{
    CCmnDate month = example;
    month.WholeMonth();
    CCmnDate year = example;
    year.WholeYear();

    auto* box = new CCmnComboBox(parent);
    for (const QString& pattern : patterns) {
        QString text = CmnRemoveBrackets(pattern);
        if (examples)
            text += CmnFill(" E.g. '%1'", example.ToText(pattern));
        if (examples && moreExamples)
            text += CmnFill(" or '%1' or '%2'", month.ToText(pattern), year.ToText(pattern));
        box->addItem(text, pattern);
    }
    return box;
}

CCmnLineEdit* CmnNewDateLineEdit(const QString& pattern, QWidget* parent)
{
    auto* edit = new CCmnLineEdit(parent);
    edit->setPlaceholderText(CmnRemoveBrackets(CmnPatternOrInputDateFormat(pattern)));
    return edit;
}

CCmnComboBox* CmnNewPeriodUnitComboBox(const QList<int>* values, bool plural, const QString& prefix, QWidget* parent)
{
    const auto text = [plural](ECmnPeriodUnit unit) { return CmnPeriodUnitText(unit, plural); };
    return CCmnPeriodUnitCombo::New(values, text, prefix, parent);
}

CCmnComboBox* CmnNewDateGroupUnitComboBox(const QList<int>* values, bool plural, const QString& prefix, QWidget* parent)
{
    const auto text = [plural](ECmnDateGroupUnit unit) { return CmnDateGroupUnitText(unit, plural); };
    return CCmnDateGroupUnitCombo::New(values, text, prefix, parent);
}

CCmnComboBox* CmnNewDatePrecisionComboBox(const QList<int>* values, const QString& prefix, QWidget* parent)
{
    return CCmnDatePrecisionCombo::New(values, CmnDatePrecisionText, prefix, parent);
}

QActionGroup* CmnNewDateGroupUnitActions(QObject* receiver, const std::function<void(QAction*)>& slot,
                                         const QString& statusTip)
{
    auto* group = new QActionGroup(receiver);
    for (int unit = 0; unit <= int(ECmnDateGroupUnit::Month); ++unit) {
        const QString name = CmnDateGroupUnitText(ECmnDateGroupUnit(unit));
        QAction* action = group->addAction(CmnFill("By %1", name));
        action->setCheckable(true);
        action->setStatusTip(CmnFill(statusTip, name.toLower()));
    }
    QObject::connect(group, &QActionGroup::triggered, receiver, slot);
    return group;
}

void CmnCheckDateGroupUnitAction(const QActionGroup* group, ECmnDateGroupUnit unit)
{
    if (QAction* action = group->actions().value(int(unit)))
        action->setChecked(true);
}

std::optional<ECmnDateGroupUnit> CmnDateGroupUnitFromAction(const QActionGroup* group, QAction* action)
{
    const qsizetype position = group->actions().indexOf(action);
    return position < 0 ? std::nullopt : std::optional(ECmnDateGroupUnit(position));
}
