#pragma once

#include "foundation/dates/date.h"

#include <QString>

enum class ECmnExportDataKind {
    Text = 0,
    YesNo = 1,
    Integer8 = 2,
    Integer16 = 3,
    Integer = 4,
    Integer64 = 5,
    Fraction = 6,
    Decimal = 7,
    Date = 8,
    OtherText = 9,
    NotExportable = 10,
};

/// The style of one column, or cell, of an exported table.
struct CCmnExportDataStyle
{
    bool IsNumeric() const { return kind >= ECmnExportDataKind::Integer8 && kind <= ECmnExportDataKind::Decimal; }
    bool IsWholeNumber() const { return IsNumeric() && kind < ECmnExportDataKind::Fraction; }

    /// The pattern does not count.
    bool operator==(const CCmnExportDataStyle& other) const
    {
        return kind == other.kind && percent == other.percent && reservedCode == other.reservedCode;
    }

    ECmnExportDataKind kind = ECmnExportDataKind::Text;
    bool percent = false; ///< The values are fractions, to be shown as percentages.
    int reservedCode = -1;
    QString pattern; ///< In which the dates are written.
};

/// One cell of an exported table. Both texts are empty for an empty cell.
struct CCmnExportDatum
{
    bool operator==(const CCmnExportDatum&) const = default;

    QString value; ///< For programs to read.
    QString displayText;
    CCmnDate date; ///< That of a date cell, whose texts may leave the century out.
};
