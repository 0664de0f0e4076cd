#include "widgets/choosers/enumcombos.h"

#include <numeric>

namespace {

constexpr int kMaxVisibleItems = 20;

struct SLengthRange
{
    int decimals;
    double minimum;
    double maximum;
    double step;
};

SLengthRange DefaultLengthRange(ECmnMeasurementUnit unit)
{
    switch (unit) {
    case ECmnMeasurementUnit::Millimeters: return {1, 0, 1000, 2.5};
    case ECmnMeasurementUnit::Centimeters: return {2, 0, 100, 0.25};
    default: return {3, 0, 50, 0.1};
    }
}

} // namespace

CCmnComboBox* CmnNewIntComboBox(const QList<int>* values, int last, const std::function<QString(int)>& text,
                                const QString& prefix, QWidget* parent)
{
    QList<int> all(last + 1);
    std::iota(all.begin(), all.end(), 0);

    auto* box = new CCmnComboBox(parent);
    for (const int value : values ? *values : all)
        box->addItem(prefix + text(value), value);
    box->setMaxVisibleItems(std::min(box->count(), kMaxVisibleItems));
    return box;
}

void CmnSetComboBoxPosition(QComboBox* box, int position)
{
    if (position >= 0 && position < box->count())
        box->setCurrentIndex(position);
}

CCmnComboBox* CmnNewAlignmentPositionComboBox(const QList<int>* values, const QString& prefix, QWidget* parent)
{
    return CCmnAlignmentPositionCombo::New(values, CmnAlignmentPositionText, prefix, parent);
}

CCmnComboBox* CmnNewTextCaseComboBox(const QList<int>* values, const QString& prefix, QWidget* parent)
{
    return CCmnTextCaseCombo::New(values, CmnTextCaseText, prefix, parent);
}

CCmnComboBox* CmnNewDataTypeComboBox(const QList<int>* values, const QString& prefix, QWidget* parent)
{
    return CCmnDataTypeCombo::New(values, CmnDataTypeText, prefix, parent);
}

CCmnComboBox* CmnCreateMeasurementUnitComboBox(const QList<int>* values, ECmnUnitNameForm form, const QString& prefix,
                                               QWidget* parent)
{
    const auto name = [form](ECmnMeasurementUnit unit) { return CmnMeasurementUnitName(unit, form); };
    return CCmnMeasurementUnitCombo::New(values, name, prefix, parent);
}

CCmnComboBox* CmnNewBrushStyleComboBox(QWidget* parent)
{
    return TCmnEnumComboBox<Qt::DiagCrossPattern>::New(nullptr, CmnBrushStyleText, {}, parent);
}

CCmnComboBox* CmnNewPenStyleComboBox(QWidget* parent)
{
    return TCmnEnumComboBox<Qt::DashDotDotLine>::New(nullptr, CmnPenStyleText, {}, parent);
}

void CmnSetupLengthSpinBox(QDoubleSpinBox* box, ECmnMeasurementUnit unit, int decimals, double minimum, double maximum,
                           double step)
{
    const SLengthRange range = minimum < 0 ? DefaultLengthRange(unit) : SLengthRange{decimals, minimum, maximum, step};
    box->setDecimals(range.decimals);
    box->setRange(range.minimum, range.maximum);
    box->setSingleStep(range.step);
    box->setSuffix(CmnMeasurementUnitName(unit, ECmnUnitNameForm::Abbreviated));
}
