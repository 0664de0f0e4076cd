#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// A column of whole numbers too long for a spreadsheet's cell, which it wrote short, as 9.85112E+14 for a microchip:
/// their last digits are lost, and no cell tells the animals apart.
struct SBioImportCutNumbers
{
    bool operator==(const SBioImportCutNumbers&) const = default;

    QString column;  ///< Its heading, or its place where it has none: "Col 3".
    QString example; ///< As the file writes it.
};

/// The first column of the rows, most of whose filled cells are whole numbers written short; none where there is none.
std::optional<SBioImportCutNumbers> BioImportCutNumbers(const QStringList& headers, const QList<QStringList>& rows);
