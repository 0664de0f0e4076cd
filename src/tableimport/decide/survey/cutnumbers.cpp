#include "tableimport/decide/survey/cutnumbers.h"

#include "foundation/text/fill.h"
#include "foundation/textfiles/csvcell.h"

#include <QRegularExpression>

namespace {

/// A spreadsheet writes a whole number of twelve digits or more in its exponent form.
constexpr int kLeastCutExponent = 11;

/// A whole number whose digits the exponent form leaves out, as 9.85112E+14 holds 6 of 15.
bool IsCutNumber(const QString& cell)
{
    static const QRegularExpression kExponentForm(QStringLiteral("^\\d(?:[.,](\\d+))?E\\+?(\\d+)$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = kExponentForm.match(cell);
    if (!match.hasMatch())
        return false;
    const int exponent = match.captured(2).toInt();
    return exponent >= kLeastCutExponent && match.capturedLength(1) < exponent;
}

QString ColumnName(const QStringList& headers, qsizetype position)
{
    const QString heading = position < headers.size() ? CmnCSVCellText(headers[position]).trimmed() : QString();
    return heading.isEmpty() ? CmnFill("Col %1", position + 1) : heading;
}

} // namespace

std::optional<SBioImportCutNumbers> BioImportCutNumbers(const QStringList& headers, const QList<QStringList>& rows)
{
    struct SCount
    {
        qsizetype filled = 0;
        qsizetype cut = 0;
        QString example;
    };
    QList<SCount> counts;
    for (const QStringList& row : rows) {
        counts.resize(std::max(counts.size(), row.size()));
        for (qsizetype i = 0; i < row.size(); ++i) {
            const QString cell = CmnCSVCellText(row[i]).trimmed();
            if (cell.isEmpty())
                continue;
            SCount& count = counts[i];
            ++count.filled;
            if (IsCutNumber(cell) && count.cut++ == 0)
                count.example = cell;
        }
    }
    for (qsizetype i = 0; i < counts.size(); ++i) {
        if (2 * counts[i].cut > counts[i].filled)
            return SBioImportCutNumbers{ColumnName(headers, i), counts[i].example};
    }
    return {};
}
