#pragma once

#include "widgets/exchange/dataexchange.h"

#include <QFlags>

enum class ECmnExchangeFlag {
    Required = 0x1,
    /// A combo box is matched by its items' data, not by index or text.
    ByItemData = 0x2,
    Trim = 0x4,
    // In a character box, "\n", "\r" and "\t" stand for the control character.
    EscapeLineFeed = 0x8,
    EscapeCarriageReturn = 0x10,
    EscapeTab = 0x20,
    NoValidation = 0x40,
    ExistingFile = 0x80,
    SelectAllOnLoad = 0x200,
    // A limit is otherwise checked only when the maximum is above the minimum.
    CheckMinimum = 0x400,
    CheckMaximum = 0x800,
    ExistingFolder = 0x1000,
    NativeSeparators = 0x2000,
};
using ECmnExchangeFlags = QFlags<ECmnExchangeFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnExchangeFlags)

/// Whether a bad value is to be refused in this call.
inline bool CmnRefusalApplies(const CCmnDataExchange* dx, ECmnExchangeFlags flags)
{
    return dx->IsValidating() && !flags.testFlag(ECmnExchangeFlag::NoValidation);
}

/// Puts a loaded text into the edit, selected if the flags ask for that. Always true.
bool CmnLoadLineEdit(QLineEdit* edit, const QString& text, ECmnExchangeFlags flags);
