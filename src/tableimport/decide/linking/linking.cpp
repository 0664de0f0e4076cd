#include "tableimport/decide/linking/linking.h"

#include "tableimport/decide/survey/surveychoices.h"

#include <array>
#include <utility>

namespace {

using enum EBioImportColKind;
using enum EBioImportLinking;
using ERule = EBioImportLinkingRule;
using SEvidence = SBioImportLinkingEvidence;

/// What the strategies read: the facts, and the cells' decision, which is costly on a wide table and so made only at
/// the first strategy that asks for it.
class CLinkingFacts
{
public:
    explicit CLinkingFacts(const SBioImportTableFacts& facts) : facts(facts) {}

    /// Nothing where the cells' links gather nothing.
    const std::optional<SBioImportCellDecision>& CellDecision()
    {
        if (!m_decided && facts.cellLinks.Gathers())
            m_cells = BioImportCellDecision(facts);
        m_decided = true;
        return m_cells;
    }

    const SBioImportTableFacts& facts;

private:
    bool m_decided = false;
    std::optional<SBioImportCellDecision> m_cells;
};

/// The deduced columns, as the strategies that keep them read them.
SEvidence DeducedColumns(const SBioImportTableFacts& facts)
{
    return {.ids = facts.idPosition, .sires = facts.deduced.Position(SireId), .dams = facts.deduced.Position(DamId)};
}

/// Every row has a name, and no name is written twice.
bool NamesAreWhole(const SBioImportTableFacts& facts)
{
    return facts.headerNames->AreWhole(facts.rows);
}

/// Every row has a name of its own, some parent is found among the names and not among the IDs, and none among the
/// IDs that is not also a name. A parent that writes a row's name beside an ID, as "Rex (KC1)" does, is both.
/// Otherwise the parents are IDs, as the header says.
bool ParentsAreNames(const SBioImportTableFacts& facts)
{
    if (!facts.headerNames || !NamesAreWhole(facts))
        return false;
    const CBioImportHeaderNames& names = *facts.headerNames;
    bool onlyNamed = false;
    const bool noIdOnly = names.IdCells(facts.idCells).ForEachParent([&](const SBioImportParent& parent) {
        const bool isName = names.IsName(parent.written);
        onlyNamed = onlyNamed || (isName && !parent.namesRow);
        return isName || !parent.namesRow || names.IsName(BioImportNameBesideId(parent.written).toString());
    });
    return noIdOnly && onlyNamed;
}

/// A table without header line whose deduced parents' columns name rows of its IDs as an ancestry list does, whose
/// founders have no rows: more of them than the cells' rule allows, which is made for tables with the rows of their
/// parents.
bool IsAncestryList(const SBioImportTableFacts& facts)
{
    return facts.headers.isEmpty() && BioImportHasDeducedParents(facts) &&
           facts.cellLinks.NamesRowsAsAnAncestryList(facts.idPosition, facts.deduced.Position(SireId)) &&
           facts.cellLinks.NamesRowsAsAnAncestryList(facts.idPosition, facts.deduced.Position(DamId));
}

bool AreTheDeducedColumns(const SBioImportTableFacts& facts, const CBioImportCellLinks::SLinks& links)
{
    return links.id == facts.idPosition && links.sire == facts.deduced.Position(SireId) &&
           links.dam == facts.deduced.Position(DamId);
}

bool IsByPlace(const SBioImportCellDecision& decision)
{
    return decision.links && decision.links->basis == CBioImportCellLinks::EBasis::Order;
}

bool IsByOneSexAgainstOrder(const SBioImportCellDecision& decision)
{
    return decision.links && decision.links->basis == CBioImportCellLinks::EBasis::OneSexAgainstOrder;
}

/// A registry names some parents that its table holds no row of: at most one in so many.
constexpr qsizetype kFewParentsWithoutRows = 4;

// The strategies. Each proposes a linking with what it read, or nothing where it does not hold.

/// Where the parents are given both by IDs and by names, which may carry titles that the rows' names do not: by the
/// IDs, where they name the rows of one column.
std::optional<SBioImportLinking> LinkByParentIdsBesideNames(CLinkingFacts& in)
{
    const SBioImportTableFacts& facts = in.facts;
    if (!facts.parentIdsBesideNames)
        return {};
    const CBioImportParentIdsBesideNames& beside = *facts.parentIdsBesideNames;
    const QStringList words = BioImportWordsForUnknown(facts, beside.IdCells().Strangers());
    // The deduced IDs, where the parents name their rows as a registry does, but for some parents without rows.
    const SBioImportParentCount parents = beside.IdCells().Parents(words);
    const bool byTheIds = parents.all > 0 && kFewParentsWithoutRows * (parents.all - parents.ofRows) <= parents.all;
    const auto position = byTheIds ? facts.idPosition : facts.parentsIdColumn.Position(words, beside.IdCells());
    if (!position)
        return {};
    return SBioImportLinking{.how = ByParentsColumn,
                             .parentsIdPosition = *position,
                             .sireIdPosition = beside.sirePosition,
                             .damIdPosition = beside.damPosition,
                             .evidence = {.ids = *position,
                                          .formerIds = facts.idPosition,
                                          .sires = beside.sirePosition,
                                          .dams = beside.damPosition,
                                          .sireNames = beside.sireNamePosition,
                                          .damNames = beside.damNamePosition,
                                          .parents = parents}};
}

std::optional<SBioImportLinking> LinkByNameColumn(CLinkingFacts& in)
{
    if (!ParentsAreNames(in.facts))
        return {};
    const CBioImportHeaderNames& header = *in.facts.headerNames;
    return SBioImportLinking{.how = ByNameColumn,
                             .evidence = {.ids = header.namePosition,
                                          .formerIds = header.idPosition,
                                          .sires = header.parentPositions[0],
                                          .dams = header.parentPositions[1]}};
}

/// Where the header words leave the parents open, the columns that the cells prove, unless the deduced ones are those,
/// or the names prove them as they are.
std::optional<SBioImportLinking> LinkByCells(CLinkingFacts& in)
{
    const std::optional<SBioImportCellDecision>& decision = in.CellDecision();
    const SBioImportTableFacts& facts = in.facts;
    const bool provenByNames = facts.namedParents && facts.namedParents->Links();
    if (!decision || (facts.headers.isEmpty() && provenByNames))
        return {};
    if (!decision->links) {
        if (IsAncestryList(facts))
            return {};
        // Where no column names rows, the cells leave the parents' columns that their kinds gave by their places, as
        // where the table holds no rows of the parents; Finish asks.
        if (decision->namesNoRows && BioImportHasDeducedParents(facts))
            return SBioImportLinking{.how = AsDeduced, .parentsByPlace = true, .evidence = DeducedColumns(facts)};
        return SBioImportLinking{.how = Undecided, .why = decision->why};
    }
    const CBioImportCellLinks::SLinks& links = *decision->links;
    if (AreTheDeducedColumns(facts, links))
        return {};
    return SBioImportLinking{
        .how = ByCells,
        .cells = links,
        .parentsByPlace = IsByPlace(*decision),
        .parentsByOneSex = IsByOneSexAgainstOrder(*decision),
        .evidence = {.ids = links.id, .formerIds = facts.idPosition, .sires = links.sire, .dams = links.dam}};
}

/// Those that a table without header words proves, where they differ from the deduced ones.
std::optional<SBioImportLinking> LinkByProvenColumns(CLinkingFacts& in)
{
    const SBioImportTableFacts& facts = in.facts;
    const auto links = facts.namedParents ? facts.namedParents->Links() : std::nullopt;
    if (!links || *links == CBioImportNamedParents::SLinks{facts.idPosition, facts.deduced.Position(SireId),
                                                           facts.deduced.Position(DamId)})
        return {};
    return SBioImportLinking{
        .how = ByProvenColumns,
        .proven = *links,
        .evidence = {.ids = links->name, .formerIds = facts.idPosition, .sires = links->sire, .dams = links->dam}};
}

std::optional<SBioImportLinking> LinkByLateColumns(CLinkingFacts& in)
{
    const SBioImportTableFacts& facts = in.facts;
    const auto found = facts.lateParents ? facts.lateParents->FoundPositions() : std::nullopt;
    if (!found)
        return {};
    return SBioImportLinking{.how = ByLateColumns,
                             .evidence = {.ids = facts.idPosition, .sires = found->first, .dams = found->second}};
}

/// Where the parents name rows of another column than the deduced IDs.
std::optional<SBioImportLinking> LinkByParentsColumn(CLinkingFacts& in)
{
    const SBioImportTableFacts& facts = in.facts;
    if (facts.idPosition < 0)
        return {};
    const SBioImportStrangers strangers =
        BioImportHasDeducedParents(facts) ? facts.idCells.Strangers() : SBioImportStrangers();
    const auto position = facts.parentsIdColumn.Position(BioImportWordsForUnknown(facts, strangers), facts.idCells);
    if (!position)
        return {};
    SEvidence evidence = DeducedColumns(facts);
    evidence.formerIds = std::exchange(evidence.ids, *position);
    return SBioImportLinking{.how = ByParentsColumn, .parentsIdPosition = *position, .evidence = evidence};
}

/// As deduced, and where the deduction found no sexes, with the cells' links where they prove the deduced columns and
/// a column of codes beside them, by which the sexes are read. This always holds.
std::optional<SBioImportLinking> LinkAsDeduced(CLinkingFacts& in)
{
    const SBioImportTableFacts& facts = in.facts;
    const std::optional<SBioImportCellDecision>& decision = in.CellDecision();
    const std::optional<CBioImportCellLinks::SLinks> links = decision ? decision->links : std::nullopt;
    // The cells took the deduced parents' columns by their order alone, as the deduction took them by their places.
    const bool byPlace = links && IsByPlace(*decision) && AreTheDeducedColumns(facts, *links);
    const bool sexesByCells =
        links && !facts.deduced.Find(Sex) && AreTheDeducedColumns(facts, *links) && links->sex >= 0;
    return SBioImportLinking{.how = AsDeduced,
                             .cells = sexesByCells ? *links : CBioImportCellLinks::SLinks(),
                             .parentsByPlace = byPlace,
                             .evidence = DeducedColumns(facts)};
}

using FStrategy = std::optional<SBioImportLinking> (*)(CLinkingFacts&);

struct SStrategy
{
    ERule rule;
    /// The places in the order in which the strategies are tried, from 1: where the table has a header line, and
    /// where not. No two strategies share a place.
    int withHeader;
    int withoutHeader;
    FStrategy candidate;
};

/// The strategies with their places in the order in which they are tried: the first that holds links the table, so
/// that where two would hold, their places decide, and those after it are not tried. IDs beside the parents' names come
/// before the names, which may carry titles that the rows' names do not. Where a header line heads the columns, the
/// page names them by their headings, and the cells decide before the columns of names and the late parents that the
/// cells of a table without one prove; without a header, those are tried first, as such a table may be linked by its
/// names.
constexpr SStrategy kStrategies[] = {
    // rule, its place with a header line and without one, the strategy
    {ERule::ParentIdsBesideNames, 1, 1, &LinkByParentIdsBesideNames},
    {ERule::NameColumn, 2, 2, &LinkByNameColumn},
    {ERule::Cells, 3, 5, &LinkByCells},
    {ERule::ProvenColumns, 4, 3, &LinkByProvenColumns},
    {ERule::LateColumns, 5, 4, &LinkByLateColumns},
    {ERule::ParentsColumn, 6, 6, &LinkByParentsColumn},
    {ERule::Deduced, 7, 7, &LinkAsDeduced},
};
constexpr qsizetype kCount = std::size(kStrategies);

/// The strategies by their places, where the table has a header line or not.
constexpr std::array<const SStrategy*, kCount> InOrder(bool headed)
{
    std::array<const SStrategy*, kCount> order{};
    for (const SStrategy& strategy : kStrategies)
        order[(headed ? strategy.withHeader : strategy.withoutHeader) - 1] = &strategy;
    return order;
}

constexpr bool EachPlaceOnce(bool headed)
{
    std::array<int, kCount> strategiesAt{};
    for (const SStrategy& strategy : kStrategies) {
        const int place = headed ? strategy.withHeader : strategy.withoutHeader;
        if (place < 1 || place > kCount)
            return false;
        ++strategiesAt[place - 1];
    }
    return std::ranges::all_of(strategiesAt, [](int strategies) { return strategies == 1; }) &&
           InOrder(headed).back()->rule == ERule::Deduced;
}
static_assert(EachPlaceOnce(true) && EachPlaceOnce(false),
              "each strategy needs a place of its own, the last as deduced");

} // namespace

SBioImportLinking BioImportLinking(const SBioImportTableFacts& facts)
{
    static constexpr std::array<const SStrategy*, kCount> kWithHeader = InOrder(true);
    static constexpr std::array<const SStrategy*, kCount> kWithoutHeader = InOrder(false);
    CLinkingFacts in(facts);
    for (const SStrategy* strategy : facts.headers.isEmpty() ? kWithoutHeader : kWithHeader) {
        if (std::optional<SBioImportLinking> linking = strategy->candidate(in)) {
            linking->rule = strategy->rule;
            return *linking;
        }
    }
    // Not reached: the linking as deduced always holds.
    return {};
}
