#include "tableimport/tell/headingsnottakentexts.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "tableimport/decide/record/columns.h"

namespace {

QString Quoted(const QString& heading)
{
    return '\'' + heading + '\'';
}

QString QuotedListed(const QStringList& headings)
{
    QStringList quoted;
    for (const QString& heading : headings)
        quoted << Quoted(heading);
    return BioImportListed(quoted);
}

} // namespace

QString BioImportHeadingRefusalText(const SBioImportHeadingRefusal& refusal)
{
    using enum EBioImportHeadingRefusal;
    const QString heading = Quoted(refusal.heading);
    switch (refusal.rule) {
    case EmptyCell: return CmnFill("%1 has an empty cell", heading);
    case CellInTwoRows: return CmnFill("%1 writes '%2' in two rows", heading, refusal.cell);
    case NotNamedByParents:
        return CmnFill("%1 no cell of %2 names one of its cells", heading,
                       QuotedListed(refusal.parents).replace(" and ", " or "));
    case NoIdsNamed:
        return CmnFill("no column whose cells differ in every row is named by the cells of %1",
                       QuotedListed(refusal.parents));
    case ParentHoldsDates: return CmnFill("%1 holds dates", heading);
    case ParentNamesNoRow: return CmnFill("no cell of %1 names a row", heading);
    case NamesAGrandparent: return CmnFill("%1 names a grandparent", heading);
    case ParentsWordAlone:
        return CmnFill("%1 holds the %2's word, but neither an ID word nor \"Name\"", heading,
                       BioTerm(refusal.kind == EBioImportColKind::SireId ? EBioTerm::Sire : EBioTerm::Dam,
                               EBioTermFlag::LowerCase));
    }
    return {};
}
