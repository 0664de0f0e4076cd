#pragma once

#include <QStringList>

/// Files depend on these numbers.
enum class ECmnTextCase { None = 0, Upper = 1, Lower = 2, Title = 3, Sentence = 4 };

QString CmnApplyTextCase(const QString& text, ECmnTextCase textCase);
/// A sentence runs on from one item into the next.
QStringList CmnApplyTextCaseToList(QStringList texts, ECmnTextCase textCase);
