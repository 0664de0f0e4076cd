#pragma once

#include "foundation/lengths/units.h"
#include "foundation/text/enumtexts.h"
#include "widgets/controls/comboboxes.h"

#include <functional>

// Combo boxes of enumerations. Each item carries its value as int data, and its text follows the prefix. `values` lists
// those to offer; null offers all. The Set functions take a position, which is the value only in a box of all values.

/// A box of the given values, or of 0 to `last`.
CCmnComboBox* CmnNewIntComboBox(const QList<int>* values, int last, const std::function<QString(int)>& text,
                                const QString& prefix, QWidget* parent);
/// Ignores a position that the box does not have.
void CmnSetComboBoxPosition(QComboBox* box, int position);

/// The family for an enumeration whose values run from 0 to Last.
template<auto Last>
struct TCmnEnumComboBox
{
    using Enum = decltype(Last);

    template<class Text>
    static CCmnComboBox* New(const QList<int>* values, Text text, const QString& prefix, QWidget* parent)
    {
        return CmnNewIntComboBox(
            values, int(Last), [&](int value) { return text(Enum(value)); }, prefix, parent);
    }

    /// Held to the enumeration's range; 0 without a current item.
    static Enum Value(const QComboBox* box) { return Enum(std::clamp(CmnComboBoxCurrentInt(box), 0, int(Last))); }
};

using CCmnAlignmentPositionCombo = TCmnEnumComboBox<ECmnAlignmentPosition::BottomLeft>;
using CCmnTextCaseCombo = TCmnEnumComboBox<ECmnTextCase::Sentence>;
/// The value after the last type is reserved, and offered without a name.
using CCmnDataTypeCombo = TCmnEnumComboBox<ECmnDataType{10}>;
using CCmnMeasurementUnitCombo = TCmnEnumComboBox<ECmnMeasurementUnit::Millimeters>;

CCmnComboBox* CmnNewAlignmentPositionComboBox(const QList<int>* values = nullptr, const QString& prefix = {},
                                              QWidget* parent = nullptr);
CCmnComboBox* CmnNewTextCaseComboBox(const QList<int>* values = nullptr, const QString& prefix = {},
                                     QWidget* parent = nullptr);
CCmnComboBox* CmnNewDataTypeComboBox(const QList<int>* values = nullptr, const QString& prefix = {},
                                     QWidget* parent = nullptr);
CCmnComboBox* CmnCreateMeasurementUnitComboBox(const QList<int>* values = nullptr,
                                               ECmnUnitNameForm form = ECmnUnitNameForm::Full,
                                               const QString& prefix = {}, QWidget* parent = nullptr);
CCmnComboBox* CmnNewBrushStyleComboBox(QWidget* parent = nullptr);
CCmnComboBox* CmnNewPenStyleComboBox(QWidget* parent = nullptr);

inline constexpr auto CmnAlignmentPositionComboBoxValue = CCmnAlignmentPositionCombo::Value;
inline constexpr auto CmnTextCaseComboBoxValue = CCmnTextCaseCombo::Value;
inline constexpr auto CmnDataTypeComboBoxValue = CCmnDataTypeCombo::Value;
inline constexpr auto CmnMeasurementUnitComboBoxValue = CCmnMeasurementUnitCombo::Value;
inline constexpr auto CmnPenStyleComboBoxValue = CmnComboBoxCurrentInt;

inline constexpr auto CmnSetAlignmentPositionComboBoxValue = CmnSetComboBoxPosition;
inline constexpr auto CmnSetTextCaseComboBoxValue = CmnSetComboBoxPosition;
inline constexpr auto CmnSetDataTypeComboBoxValue = CmnSetComboBoxPosition;
inline constexpr auto CmnSetMeasurementUnitComboBoxValue = CmnSetComboBoxPosition;
inline constexpr auto CmnSetBrushStyleComboBoxValue = CmnSetComboBoxPosition;
inline constexpr auto CmnSetPenStyleComboBoxValue = CmnSetComboBoxPosition;

/// Sets range, step, decimals and suffix for lengths in the unit. A negative minimum asks for the unit's defaults.
void CmnSetupLengthSpinBox(QDoubleSpinBox* box, ECmnMeasurementUnit unit, int decimals = 0, double minimum = -1,
                           double maximum = 0, double step = 0);
