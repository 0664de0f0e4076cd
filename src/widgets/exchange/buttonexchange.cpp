#include "widgets/exchange/buttonexchange.h"

namespace {

template<class Checkable>
bool ExchangeChecked(const CCmnDataExchange* dx, bool& value, Checkable* widget, bool inverted)
{
    if (dx->IsSaving())
        value = widget->isChecked() != inverted;
    else
        widget->setChecked(value != inverted);
    return true;
}

bool ExchangePair(const CCmnDataExchange* dx, bool& value, QAbstractButton* off, QAbstractButton* on, bool inverted)
{
    if (dx->IsLoading())
        off->setChecked(value == inverted);
    return ExchangeChecked(dx, value, on, inverted);
}

} // namespace

bool CmnExchangeCheckBox(CCmnDataExchange* dx, bool& value, QAbstractButton* button)
{
    return ExchangeChecked(dx, value, button, false);
}

bool CmnExchangeCheckBoxInverted(CCmnDataExchange* dx, bool& value, QAbstractButton* button)
{
    return ExchangeChecked(dx, value, button, true);
}

bool CmnExchangeGroupBox(CCmnDataExchange* dx, bool& value, QGroupBox* box)
{
    return ExchangeChecked(dx, value, box, false);
}

bool CmnExchangeGroupBoxInverted(CCmnDataExchange* dx, bool& value, QGroupBox* box)
{
    return ExchangeChecked(dx, value, box, true);
}

bool CmnExchangeCheckBoxTristate(CCmnDataExchange* dx, Qt::CheckState& value, QCheckBox* box)
{
    if (dx->IsSaving())
        value = box->checkState();
    else
        box->setCheckState(value);
    return true;
}

bool CmnExchangeRadioPair(CCmnDataExchange* dx, bool& value, QAbstractButton* falseButton, QAbstractButton* trueButton)
{
    return ExchangePair(dx, value, falseButton, trueButton, false);
}

bool CmnExchangeRadioPairInverted(CCmnDataExchange* dx, bool& value, QAbstractButton* falseButton,
                                  QAbstractButton* trueButton)
{
    return ExchangePair(dx, value, falseButton, trueButton, true);
}

bool CmnExchangeRadioTriple(CCmnDataExchange* dx, int& value, QAbstractButton* first, QAbstractButton* second,
                            QAbstractButton* third)
{
    if (dx->IsSaving()) {
        value = first->isChecked() ? 0 : second->isChecked() ? 2 : 1;
    } else {
        first->setChecked(value == 0);
        second->setChecked(value == 2);
        third->setChecked(value != 0 && value != 2);
    }
    return true;
}
