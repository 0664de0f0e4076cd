#include "tableimport/columns/decisions.h"

namespace {

using enum EBioImportColKind;
using enum EBioImportColDataType;
using enum EBioImportLinking;

/// Every row has a name, and no name is written twice.
bool NamesAreWhole(const SBioImportTableFacts& facts)
{
    return facts.headerNames->writtenNames.size() == facts.rows;
}

/// Every row has a name of its own, some parent is found among the names and not among the IDs, and none among the
/// IDs that is not also a name. Otherwise the parents are IDs, as the header says.
bool ParentsAreNames(const SBioImportTableFacts& facts)
{
    if (!facts.headerNames || !NamesAreWhole(facts))
        return false;
    const SBioImportHeaderNames& header = *facts.headerNames;
    bool onlyNamed = false;
    for (const QString& parent : header.parents) {
        const bool isName = header.names.contains(parent);
        const bool isId = header.ids.contains(parent);
        if (!isName && isId)
            return false;
        onlyNamed = onlyNamed || (isName && !isId);
    }
    return onlyNamed;
}

/// Those that a table without header words proves, where they differ from the deduced ones.
std::optional<CBioImportNamedParents::SLinks> ProvenLinks(const SBioImportTableFacts& facts)
{
    const auto links = facts.namedParents ? facts.namedParents->Links() : std::nullopt;
    const CBioImportNamedParents::SLinks deduced = {facts.idPosition, facts.deduced.Position(SireId),
                                                    facts.deduced.Position(DamId)};
    return links == deduced ? std::nullopt : links;
}

bool HasDeducedParents(const SBioImportTableFacts& facts)
{
    return facts.deduced.Find(SireId) && facts.deduced.Find(DamId);
}

QStringList WordsOfDeducedParents(const SBioImportTableFacts& facts)
{
    return HasDeducedParents(facts) ? BioImportWordsForUnknown(facts.idCells.Strangers()) : QStringList();
}

} // namespace

SBioImportLinking BioImportLinking(const SBioImportTableFacts& facts)
{
    if (ParentsAreNames(facts))
        return {ByNameColumn};
    if (const auto links = ProvenLinks(facts))
        return {ByProvenColumns, *links};
    if (facts.lateParents && facts.lateParents->Found())
        return {ByLateColumns};
    if (facts.idPosition >= 0) {
        if (const auto position = facts.parentsIdColumn.Position(WordsOfDeducedParents(facts), facts.idCells))
            return {ByParentsColumn, {}, *position};
    }
    return {AsDeduced};
}

QStringList BioImportWordsForUnknown(const SBioImportStrangers& strangers)
{
    const QString zero = QString::number(0);
    QStringList words;
    for (auto sire = strangers.sires.cbegin(); sire != strangers.sires.cend(); ++sire) {
        if (sire.key() == zero || strangers.dams.contains(sire.key()))
            words << *sire;
    }
    if (const auto dam = strangers.dams.constFind(zero);
        dam != strangers.dams.cend() && !strangers.sires.contains(zero))
        words << *dam;
    // In the order of the hash, which changes from run to run.
    words.sort();
    return words;
}

QStringList BioImportWordsForUnknown(const SBioImportTableFacts& facts, const SBioImportLinking& linking)
{
    switch (linking.how) {
    case ByNameColumn: {
        QStringList words = WordsOfDeducedParents(facts);
        words.removeIf([&facts](const QString& word) { return facts.headerNames->names.contains(word.toUpper()); });
        return words;
    }
    case ByProvenColumns: return BioImportWordsForUnknown(facts.namedParents->Strangers(linking.proven));
    case ByLateColumns: return BioImportWordsForUnknown(facts.lateParents->Strangers());
    case ByParentsColumn:
    case AsDeduced: break;
    }
    return WordsOfDeducedParents(facts);
}

EBioImportColDataType BioImportIdType(const CBioImportIdCells& ids, const QStringList& wordsForUnknown)
{
    return ids.NumberTwins().isEmpty() && ids.AreIntegersBesides(wordsForUnknown) ? Integer : Text;
}

EBioImportColDataType BioImportIdType(const SBioImportTableFacts& facts, const SBioImportLinking& linking,
                                      const QStringList& wordsForUnknown)
{
    if (linking.how == ByNameColumn || linking.how == ByProvenColumns)
        return Text;
    return BioImportIdType(facts.idCells, wordsForUnknown);
}

bool BioImportIdsAreCaseSensitive(const SBioImportTableFacts& facts, const SBioImportLinking& linking,
                                  EBioImportColDataType idType)
{
    switch (linking.how) {
    case ByNameColumn: return facts.headerNames->writtenNames.size() > facts.headerNames->names.size();
    case ByProvenColumns: return facts.namedParents->NamesDifferOnlyInCase();
    default: return idType == Text && !facts.idCells.CaseTwins().isEmpty();
    }
}

bool BioImportIdsNeedField(const SBioImportTableFacts& facts, const CBioImportCols& cols)
{
    return cols.Find(Name) && cols.Position(AnimalId) == facts.idPosition && facts.idPosition >= 0 &&
           !facts.idsAreRowNumbers;
}

SBioImportParentCount BioImportParentsOfRows(const SBioImportTableFacts& facts, const SBioImportLinking& linking)
{
    const QStringList words = BioImportWordsForUnknown(facts, linking);
    switch (linking.how) {
    case ByNameColumn: {
        QSet<QString> parents = facts.headerNames->parents;
        for (const QString& word : words)
            parents.remove(word.toUpper());
        const QSet<QString>& names = facts.headerNames->names;
        return {parents.size(),
                std::ranges::count_if(parents, [&](const QString& name) { return names.contains(name); })};
    }
    case ByProvenColumns: return facts.namedParents->Parents(linking.proven, words);
    case ByLateColumns: return facts.lateParents->Parents(words);
    case ByParentsColumn:
    case AsDeduced: break;
    }
    return facts.parentsIdColumn.Parents(words, facts.idCells);
}

CBioImportSexCodes::SCodes BioImportSexCodes(const SBioImportTableFacts& facts)
{
    return facts.sexCodes.Proven();
}

std::optional<SBioImportDateFormat> BioImportDateFormat(const SBioImportTableFacts& facts, const QString& preferred)
{
    if (facts.dates.IsEmpty())
        return {};
    return facts.dates.Format(preferred);
}

CBioImportCellTypes BioImportCellTypes(const SBioImportTableFacts& facts, const QStringList& wordsForUnknown)
{
    CBioImportCellTypes types = facts.types;
    if (wordsForUnknown.contains(kBioImportNullMarker))
        types.TakeNullMarkersForEmpty();
    return types;
}
