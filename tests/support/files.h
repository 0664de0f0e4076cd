#pragma once

#include <QByteArray>
#include <QString>

/// The absolute path of a file of the repository, such as "tests/fixtures/kennel.ped".
QString SourcePath(const QString& relativePath);

/// Both fail the test when the file cannot be opened.
QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);
