#pragma once

#include "foundation/dates/date.h"
#include "foundation/dates/dateunits.h"
#include "widgets/choosers/enumcombos.h"

#include <QActionGroup>

/// One item per pattern, which is its data. The examples show the date through the pattern, and `moreExamples` its
/// month and its year as well.
CCmnComboBox* CmnFillDateFormatComboBox(const QStringList& patterns, bool examples = true, bool moreExamples = false,
                                        const CCmnDate& example = CCmnDate::Today(), QWidget* parent = nullptr);

/// Shows the pattern as its placeholder; an empty one stands for the user's input date format.
CCmnLineEdit* CmnNewDateLineEdit(const QString& pattern = {}, QWidget* parent = nullptr);

// The combo boxes of the date units follow the rules of enumcombos.h.

using CCmnPeriodUnitCombo = TCmnEnumComboBox<ECmnPeriodUnit::Year>;
using CCmnDateGroupUnitCombo = TCmnEnumComboBox<ECmnDateGroupUnit::Month>;
using CCmnDatePrecisionCombo = TCmnEnumComboBox<ECmnDatePrecision::Year>;

CCmnComboBox* CmnNewPeriodUnitComboBox(const QList<int>* values, bool plural, const QString& prefix = {},
                                       QWidget* parent = nullptr);
CCmnComboBox* CmnNewDateGroupUnitComboBox(const QList<int>* values, bool plural, const QString& prefix = {},
                                          QWidget* parent = nullptr);
CCmnComboBox* CmnNewDatePrecisionComboBox(const QList<int>* values = nullptr, const QString& prefix = {},
                                          QWidget* parent = nullptr);

inline constexpr auto CmnPeriodUnitFromComboBox = CCmnPeriodUnitCombo::Value;
inline constexpr auto CmnDateGroupUnitFromComboBox = CCmnDateGroupUnitCombo::Value;
inline constexpr auto CmnDatePrecisionFromComboBox = CCmnDatePrecisionCombo::Value;

inline constexpr auto CmnSetPeriodUnitComboBox = CmnSetComboBoxPosition;
inline constexpr auto CmnSetDateGroupUnitComboBox = CmnSetComboBoxPosition;
inline constexpr auto CmnSetDatePrecisionComboBox = CmnSetComboBoxPosition;

/// One checkable action per unit, owned by the receiver. In the status tip, %1 stands for the unit.
QActionGroup* CmnNewDateGroupUnitActions(QObject* receiver, const std::function<void(QAction*)>& slot,
                                         const QString& statusTip);
void CmnCheckDateGroupUnitAction(const QActionGroup* group, ECmnDateGroupUnit unit);
/// Nothing for an action of another group.
std::optional<ECmnDateGroupUnit> CmnDateGroupUnitFromAction(const QActionGroup* group, QAction* action);
