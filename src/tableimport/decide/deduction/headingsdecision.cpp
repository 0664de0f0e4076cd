#include "tableimport/decide/deduction/headingsdecision.h"
#include "foundation/textfiles/csvcell.h"

namespace {

using enum EBioImportHeadingsRule;

qsizetype FirstIdHeading(const QStringList& headers, const CBioImportHoldsNames&)
{
    const auto id = [](const QString& header) { return BioImportHeaderIsAnimalId(CmnCSVCellText(header).toUpper()); };
    const auto found = std::ranges::find_if(headers, id);
    return found == headers.end() ? -1 : found - headers.begin();
}

qsizetype FirstPedigreeHeading(const QStringList& headers, const CBioImportHoldsNames&)
{
    // A single letter, such as S, D, M or F, is as likely a code of the sexes as the heading of a parent.
    const auto namesAColumn = [](const QString& header) {
        return CmnCSVCellText(header).size() > 1 && BioImportHeadingIsPartOfAPedigree(header);
    };
    const auto found = std::ranges::find_if(headers, namesAColumn);
    return found == headers.end() ? -1 : found - headers.begin();
}

/// The rules by which headings name the columns, in the order in which they are tried.
constexpr std::pair<EBioImportHeadingsRule, qsizetype (*)(const QStringList&, const CBioImportHoldsNames&)>
    kHeadingsRules[] = {
        {IdHeading, FirstIdHeading},
        {NameHeading, BioImportNameHeading},
        {PedigreeHeading, FirstPedigreeHeading},
};

} // namespace

SBioImportHeadingsDecision BioImportDecideHeadings(const QStringList& headers, const CBioImportHoldsNames& holdsNames)
{
    SBioImportHeadingsDecision decision;
    for (const auto& [rule, find] : kHeadingsRules) {
        if (const qsizetype heading = find(headers, holdsNames); heading >= 0) {
            decision = {true, rule, heading};
            break;
        }
    }
    const SBioImportParentHeadings parents = BioImportParentHeadings(headers);
    decision.findTheParents = parents.FindTheParents();
    decision.sireHeadings = parents.sires;
    decision.damHeadings = parents.dams;
    return decision;
}
