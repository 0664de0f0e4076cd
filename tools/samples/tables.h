#pragma once

#include <QHash>
#include <QStringList>

/// The cells of one row, by the heading of their column.
using CRow = QHash<QString, QString>;
/// By the name in square brackets that stands above each.
using CTables = QHash<QString, QList<CRow>>;

/// Stops the build: a source of the samples is wrong.
[[noreturn]] void Fail(const QString& message);

/// The trimmed lines that are neither blank nor comments.
QStringList ReadLines(const QString& path);
CTables ReadTables(const QString& path);
