#pragma once

#include <QStringList>

/// "o'neil's DOG-house" becomes "O'neil's Dog-House".
QString CmnTitleCase(const QString& text);

/// Lower case, with a capital at the start and after each full stop.
QString CmnSentenceCase(const QString& text);
/// The same, a sentence running on from one item into the next.
QStringList CmnSentenceCaseList(const QStringList& texts);

QString CmnUpperCaseFirst(const QString& text);

/// Change every item in place; a null list is ignored.
void CmnUpperCaseList(QStringList* texts);
void CmnLowerCaseList(QStringList* texts);

/// True when the texts are equal but for case.
bool CmnCompareNoCase(const QString& a, const QString& b);
