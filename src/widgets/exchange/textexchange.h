#pragma once

#include "widgets/exchange/exchangeflags.h"

class CCmnDate;
class QComboBox;
class QTextEdit;

// Exchanges of texts and dates; see exchange.h. A text is stored before it is validated.

bool CmnExchangeLineEdit(CCmnDataExchange* dx, QString& value, QLineEdit* edit, ECmnExchangeFlags flags = {},
                         const QString& caption = {});
/// An empty box stands for the null character.
bool CmnExchangeLineEditChar(CCmnDataExchange* dx, QChar& value, QLineEdit* edit, ECmnExchangeFlags flags = {},
                             const QString& caption = {});
bool CmnExchangeTextEdit(CCmnDataExchange* dx, QString& value, QTextEdit* edit, ECmnExchangeFlags flags = {},
                         const QString& caption = {});
/// By item data, a value that no item carries leaves no item current, and is kept until the user chooses one.
bool CmnExchangeComboBoxText(CCmnDataExchange* dx, QString& value, QComboBox* box, ECmnExchangeFlags flags = {},
                             const QString& caption = {});

/// An empty box stands for the null date, an empty pattern for the user's input date format.
bool CmnExchangeDate(CCmnDataExchange* dx, CCmnDate& value, QLineEdit* edit, ECmnExchangeFlags flags = {},
                     const QString& pattern = {}, const QString& caption = {});
