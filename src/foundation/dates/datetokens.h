#pragma once

#include "foundation/dates/date.h"

// Readers of the fixed text form of dates, given as upper-case tokens: "14 MAY 2018", "MAY 14 2018", "MAY 2018" or
// "2018". They give an empty date for anything else, and ignore what follows. `count` receives the number of tokens
// that were used.

/// The tokens may open with a GEDCOM calendar escape such as "@#DJULIAN@"; without one the date is Gregorian.
CCmnDate CmnDateFromTokens(const QStringList& tokens, int start, int* count = nullptr);

CCmnDate CmnGregorianDateFromTokens(const QStringList& tokens, int start, int* count = nullptr);
CCmnDate CmnJulianDateFromTokens(const QStringList& tokens, int start, int* count = nullptr);
CCmnDate CmnHebrewDateFromTokens(const QStringList& tokens, int start, int* count = nullptr);
CCmnDate CmnFrenchDateFromTokens(const QStringList& tokens, int start, int* count = nullptr);

/// Digits, optionally followed by "B.C."; otherwise 0.
int CmnYearFromToken(const QString& token);
/// Also reads a dual year such as "1699/00".
int CmnGregorianYearFromToken(const QString& token, bool& dual);
/// 1 to 31; otherwise 0.
int CmnDayFromToken(const QString& token);
