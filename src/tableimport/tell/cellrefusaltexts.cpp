#include "tableimport/tell/cellrefusaltexts.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "tableimport/decide/record/columns.h"

namespace {

QString Plural(EBioTerm term)
{
    return BioTerm(term, EBioTermFlag::Plural | EBioTermFlag::LowerCase);
}

QString SexesTellNoParentsText(const SBioImportCellRefusal& refusal)
{
    return CmnFill(refusal.parents.size() == 2 ? "%1 name rows of %2, but the sexes of those rows do not show which "
                                                 "holds the %3 and which the %4"
                                               : "%1 name rows of %2, and the sexes of those rows do not show which "
                                                 "two hold the %3 and the %4",
                   BioImportListed(refusal.parents), refusal.ids, Plural(EBioTerm::Sire), Plural(EBioTerm::Dam));
}

} // namespace

QString BioImportCellRefusalText(const SBioImportCellRefusal& refusal)
{
    using enum EBioImportCellRefusal;
    switch (refusal.rule) {
    case NoColumnDiffersInEveryRow: return "no column holds a different value in every row";
    case NoColumnNamesRows: return CmnFill("no column names rows of %1", refusal.ids);
    case OneColumnNamesRows: return CmnFill("only %1 names rows of %2", refusal.parents.value(0), refusal.ids);
    case OneBesideARelative:
        return CmnFill("only %1 names rows of %2 as a parent: %3 names rows of it too, but its heading names a "
                       "relative of the %4 in %1, not a parent",
                       refusal.parents.value(0), refusal.ids, refusal.relative, Plural(EBioTerm::Animal));
    case SexesTellNoParents: return SexesTellNoParentsText(refusal);
    }
    return {};
}
