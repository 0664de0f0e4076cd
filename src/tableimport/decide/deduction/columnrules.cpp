#include "tableimport/decide/deduction/columnrules.h"
#include "foundation/textfiles/csvcell.h"

#include "tableimport/decide/deduction/celltypes.h"
#include "tableimport/decide/survey/idcells.h"
#include "tableimport/decide/survey/surveychoices.h"

#include <QSet>

namespace {

using enum EBioImportColKind;
using enum EBioImportColRule;
using enum EBioImportTypeRule;

struct SColRule
{
    EBioImportColRule rule;
    bool readsHeading;
};

/// Each rule of the deduction, and whether it reads the column's heading.
// clang-format off
constexpr SColRule kColRules[] = {
    {Heading,                          true},
    {IdsByTheirHeading,                true},
    {IdsByAnIdWordNamedByTheParents,   true},
    {IdsByAnIdWordOverCellsThatDiffer, true},
    {IdsByAnIdWordOverRowNumbers,      true},
    {IdsByCellsThatDiffer,             false},
    {HeadingOfTheNames,                true},
    {NamedByTheParents,                false},
    {LeftOutByHeading,                 true},
    {CellsBesideParents,               false},
    {SexWords,                         false},
    {BirthsUnderADate,                 true},
    {PartOfTheBirths,                  true},
    {BirthsByTheirYears,               true},
    {BirthsByTheirDates,               true},
    {UserFieldByHeading,               true},
    {IdsByCells,                       false},
    {KindByCells,                      false},
    {HeadingOverCells,                 true},
    {NamesKeptApart,                   false},
    {UserFieldByCells,                 false},
    {UsualColumns,                     false},
};
// clang-format on

/// The filled cells of each column, and the different ones among them.
void CountCells(QList<SBioImportColReason>& reasons, const QList<QStringList>& rows)
{
    QList<QSet<QString>> different(reasons.size());
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < std::min(row.size(), reasons.size()); ++i) {
            if (const QString cell = CmnCSVCellText(row[i]).toUpper(); !cell.isEmpty()) {
                ++reasons[i].filled;
                different[i].insert(cell);
            }
        }
    }
    for (qsizetype i = 0; i < reasons.size(); ++i)
        reasons[i].different = different[i].size();
}

} // namespace

bool BioImportColRuleReadsHeading(EBioImportColRule rule)
{
    const auto found = std::ranges::find(kColRules, rule, &SColRule::rule);
    return found != std::end(kColRules) && found->readsHeading;
}

CBioImportColsDeciding::CBioImportColsDeciding(qsizetype size, const QString& dateFormat) : m_chosen(size)
{
    m_words.dateformat = dateFormat;
}

EBioImportColKind CBioImportColsDeciding::Kind(qsizetype position) const
{
    return m_chosen[position] ? m_chosen[position]->kind : Ignore;
}

bool CBioImportColsDeciding::Takes(EBioImportColKind kind) const
{
    return std::ranges::any_of(m_chosen,
                               [kind](const std::optional<SChosen>& chosen) { return chosen && chosen->kind == kind; });
}

void CBioImportColsDeciding::Decide(qsizetype position, EBioImportColKind kind, const QString& label,
                                    EBioImportColRule rule, EBioImportColDataType cellsType)
{
    if (IsOpen(position))
        m_chosen[position] = SChosen{kind, label, rule, cellsType};
}

SBioImportColsDeduction CBioImportColsDeciding::Finished(const QStringList& headers,
                                                         const QList<QStringList>& rows) const
{
    SBioImportColsDeduction deduction{m_words, {}};
    // The last rule of each order takes every column left open; value() holds that in every build.
    for (const std::optional<SChosen>& chosen : m_chosen)
        deduction.cols.columns << CBioImportCols::CElt{chosen.value().kind, chosen->cellsType, chosen->label};
    CBioImportCellTypes types(deduction.cols.columns);
    CBioImportIdCells ids(deduction.cols);
    for (const QStringList& row : rows) {
        types.Add(row);
        ids.Add(row);
    }
    const EBioImportColDataType idType = BioImportIdType(ids, {});
    for (qsizetype i = 0; i < m_chosen.size(); ++i) {
        CBioImportCols::CElt& column = deduction.cols.columns[i];
        const bool holdsIds = std::ranges::count(kBioImportIdKinds, column.kind) > 0;
        const EBioImportTypeRule typeRule = holdsIds ? OfTheIds : column.kind == UserField ? OfTheCells : OfTheKind;
        column.dataType = typeRule == OfTheIds     ? idType
                          : typeRule == OfTheCells ? types.UserFieldType(i, m_chosen[i]->cellsType)
                                                   : BioImportColDataTypesForKind(column.kind).first();
        const bool readsHeading = BioImportColRuleReadsHeading(m_chosen[i]->rule);
        deduction.reasons << SBioImportColReason{m_chosen[i]->rule, typeRule,
                                                 readsHeading ? CmnCSVCellText(headers.value(i)).toUpper() : QString()};
    }
    CountCells(deduction.reasons, rows);
    return deduction;
}
