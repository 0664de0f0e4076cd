#pragma once

#include "widgets/exchange/dataexchange.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>

#include <type_traits>

// Exchanges with buttons and group boxes; none of them refuses. See exchange.h.

bool CmnExchangeCheckBox(CCmnDataExchange* dx, bool& value, QAbstractButton* button);
bool CmnExchangeCheckBoxInverted(CCmnDataExchange* dx, bool& value, QAbstractButton* button);
bool CmnExchangeGroupBox(CCmnDataExchange* dx, bool& value, QGroupBox* box);
bool CmnExchangeGroupBoxInverted(CCmnDataExchange* dx, bool& value, QGroupBox* box);
bool CmnExchangeCheckBoxTristate(CCmnDataExchange* dx, Qt::CheckState& value, QCheckBox* box);

bool CmnExchangeRadioPair(CCmnDataExchange* dx, bool& value, QAbstractButton* falseButton, QAbstractButton* trueButton);
bool CmnExchangeRadioPairInverted(CCmnDataExchange* dx, bool& value, QAbstractButton* falseButton,
                                  QAbstractButton* trueButton);
/// Mind the order: the buttons stand for 0, 2 and 1.
bool CmnExchangeRadioTriple(CCmnDataExchange* dx, int& value, QAbstractButton* first, QAbstractButton* second,
                            QAbstractButton* third);

/// Sets or clears a flag in a mask, which is an integer or a QFlags.
template<class Mask>
void CmnSetMaskFlag(Mask& mask, std::type_identity_t<Mask> flag, bool on)
{
    mask = static_cast<Mask>(on ? mask | flag : mask & ~flag);
}

template<class Mask>
bool CmnExchangeCheckBoxFlag(CCmnDataExchange* dx, Mask& mask, QAbstractButton* button, std::type_identity_t<Mask> flag)
{
    if (dx->IsSaving())
        CmnSetMaskFlag(mask, flag, button->isChecked());
    else
        button->setChecked(!!(mask & flag));
    return true;
}

template<class Mask>
bool CmnExchangeCheckBoxFlagInverted(CCmnDataExchange* dx, Mask& mask, QAbstractButton* button,
                                     std::type_identity_t<Mask> flag)
{
    if (dx->IsSaving())
        CmnSetMaskFlag(mask, flag, !button->isChecked());
    else
        button->setChecked(!(mask & flag));
    return true;
}

/// The box is partly checked while the flag is in the mixed mask; the on mask is then left as it is.
template<class Mask>
bool CmnExchangeCheckBoxTristateFlag(CCmnDataExchange* dx, Mask& onMask, Mask& mixedMask, QCheckBox* box,
                                     std::type_identity_t<Mask> flag)
{
    if (dx->IsLoading()) {
        box->setCheckState(mixedMask & flag ? Qt::PartiallyChecked : onMask & flag ? Qt::Checked : Qt::Unchecked);
        return true;
    }
    const bool mixed = box->checkState() == Qt::PartiallyChecked;
    CmnSetMaskFlag(mixedMask, flag, mixed);
    if (!mixed)
        CmnSetMaskFlag(onMask, flag, box->isChecked());
    return true;
}

/// For any picker button: one that has Value() and SetValue().
template<class Value, class Button>
bool CmnExchangeItemButton(CCmnDataExchange* dx, Value& value, Button* button)
{
    if (dx->IsSaving())
        value = button->Value();
    else
        button->SetValue(value);
    return true;
}

template<class Button>
bool CmnExchangeColorButton(CCmnDataExchange* dx, QColor& color, Button* button)
{
    return CmnExchangeItemButton(dx, color, button);
}

/// Saves the name as "#rrggbb".
template<class Button>
bool CmnExchangeColorButtonName(CCmnDataExchange* dx, QString& name, Button* button)
{
    QColor color(name);
    CmnExchangeItemButton(dx, color, button);
    if (dx->IsSaving())
        name = color.name();
    return true;
}

template<class Button>
bool CmnExchangePixmapButton(CCmnDataExchange* dx, QString& path, Button* button)
{
    return CmnExchangeItemButton(dx, path, button);
}
