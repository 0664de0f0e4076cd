#pragma once

#include "widgets/exchange/buttonexchange.h"
#include "widgets/exchange/numberexchange.h"
#include "widgets/exchange/textexchange.h"

// Every exchange function moves one value between a data member and a widget, in the direction of the record. It
// returns false after it has refused the value and told the user, and the caller then stops:
//
//     return CmnExchangeLineEdit(dx, m_name, m_nameEdit, ECmnExchangeFlag::Required, "Name") &&
//            CmnExchangeCheckBox(dx, m_bold, m_boldBox) && MixinDoDataExchange(dx);
//
// A caption names the control in the message. Loading never refuses.
