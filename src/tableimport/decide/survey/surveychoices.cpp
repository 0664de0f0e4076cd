#include "tableimport/decide/survey/surveychoices.h"
#include "foundation/textfiles/csvcell.h"

#include "breeding/terminology.h"
#include "tableimport/tell/contradictions.h"
#include "tableimport/words/headerwords.h"
#include "tableimport/words/unknownparents.h"

namespace {

using enum EBioImportColKind;
using enum EBioImportColDataType;
using enum EBioImportLinking;

/// The null of a dump is a missing value wherever it stands, whether among the parents on both sides, on one or on
/// none, and so always one of the words for unknown.
QStringList WithTheNullOfADump(const SBioImportTableFacts& facts, QStringList words)
{
    if (facts.dump && !words.contains(kBioImportNullMarker)) {
        words << kBioImportNullMarker.toString();
        words.sort();
    }
    return words;
}

SBioImportStrangers StrangersOfDeducedParents(const SBioImportTableFacts& facts)
{
    return BioImportHasDeducedParents(facts) ? facts.idCells.Strangers() : SBioImportStrangers();
}

/// Of the parents' columns by which the table is linked.
SBioImportStrangers StrangersOfParents(const SBioImportTableFacts& facts, const SBioImportLinking& linking)
{
    switch (linking.how) {
    case ByProvenColumns: return facts.namedParents->Strangers(linking.proven);
    case ByLateColumns: return facts.lateParents->Strangers();
    case ByCells: return facts.cellLinks.Strangers(linking.cells);
    case Undecided: return {};
    // Also where the header names the parents' columns as their names alone, such as "Sire Name".
    case ByNameColumn: return facts.headerNames->IdCells(facts.idCells).Strangers();
    case ByParentsColumn:
    case AsDeduced: break;
    }
    return StrangersOfDeducedParents(facts);
}

/// The cells' links by which the sexes are read, where the table is linked by cells or they found its sexes.
std::optional<CBioImportCellLinks::SLinks> CellLinksOfSexes(const SBioImportLinking& linking)
{
    const bool ofSexes = linking.how == ByCells || (linking.how == AsDeduced && linking.cells.id >= 0);
    return ofSexes ? std::optional(linking.cells) : std::nullopt;
}

bool IdsAreWholeNumbersBesides(const SBioImportTableFacts& facts, const SBioImportLinking& linking,
                               const QStringList& words)
{
    switch (linking.how) {
    case ByNameColumn:
    case ByProvenColumns: return false;
    case ByCells: return facts.cellLinks.AreIntegersBesides(linking.cells, words);
    case Undecided:
    case ByLateColumns:
    case ByParentsColumn:
    case AsDeduced: break;
    }
    return facts.idCells.AreIntegersBesides(words);
}

/// IDs counted from 0, as a database counts its rows: the row of 0 is an animal, and no parent cell names 0. Where the
/// parents then write one value for an unknown parent, a word for it or -1, that value stands for no animal, and 0 is
/// the animal of its row. Nothing where the table is otherwise.
std::optional<QString> NullOfIdsFromZero(const SBioImportTableFacts& facts, const SBioImportLinking& linking)
{
    const CBioImportIdCells& ids = facts.idCells;
    if (linking.how != AsDeduced || !BioImportHasDeducedParents(facts) || !ids.RowOfZero() ||
        ids.RowsNamingZero().cells > 0 || !BioImportZeroRowIsAnAnimal(ids.RowOfZero()->cells, facts.deduced))
        return {};
    const SBioImportStrangers strangers = ids.Strangers();
    QHash<QString, QString> values;
    for (const QHash<QString, QString>* side : {&strangers.sires, &strangers.dams}) {
        for (auto cell = side->cbegin(); cell != side->cend(); ++cell) {
            if (BioImportWholeNumber(*cell) == -1 || BioImportSaysParentIsUnknown(*cell))
                values.insert(cell.key(), *cell);
        }
    }
    return values.size() == 1 ? std::optional(values.begin().value()) : std::nullopt;
}

/// A code of the Sex column that is an ID of the table comes from a cell moved out of its place, unless many rows
/// write it.
bool IsIdRatherThanCode(qint64 rowsOfCode, qint64 rows)
{
    constexpr qint64 kRowsOfACode = 20;
    return rowsOfCode * kRowsOfACode < rows;
}

using SCellColumn = CBioImportCellLinks::SColumn;

/// A parents' column names rows of the IDs in at least so many of its cells for each different cell that names none:
/// few stud animals may sire many rows, and a parent that the table holds no row of, or a word for an unknown parent,
/// may stand here and there.
constexpr qint64 kNamedCellsPerStranger = 3;
/// The candidates for the IDs are held against those for the parents at most so many times for each column of the
/// table, in the order of the columns: so at least that many candidates are tried, and all where few columns may be the
/// parents'. A wide table of measurements, whose every column may be either, would otherwise take the square of its
/// columns.
constexpr qint64 kPairsPerColumn = 16;
/// A code of the sexes is written by several rows, unlike a value of each row, such as the size of its litter.
constexpr qint64 kLeastRowsOfASexCode = 2;

/// The cells of a table, and the column of its sex words, by which the decision tells the sires from the dams.
struct SCellsOfSexes
{
    const CBioImportCellLinks& cells;
    qsizetype sexWords = -1; ///< The position of the sex words; -1 for none.
};

/// The deduced column of the sexes, or else the first column of few values, one of them a sex word, that is no
/// candidate for the IDs; -1 for none.
qsizetype SexWordsPosition(const CBioImportCellLinks& cells)
{
    if (cells.DeducedSexPosition() >= 0)
        return cells.DeducedSexPosition();
    for (const SCellColumn& column : cells.Columns()) {
        const bool hasSexWord = std::ranges::any_of(
            column.few.values, [&cells](const QString& value) { return cells.SexOf(value).has_value(); });
        if (!column.few.many && hasSexWord && !cells.IdCandidate(column))
            return column.position;
    }
    return -1;
}

/// The columns that may name rows of an ID candidate: those that are none themselves, nor the sexes. Gathered once
/// for all the candidates, so that a table of many columns is not walked again for each.
QList<const SCellColumn*> ParentCandidates(const SCellsOfSexes& table)
{
    QList<const SCellColumn*> candidates;
    for (const SCellColumn& column : table.cells.Columns()) {
        if (!table.cells.IdCandidate(column) && !column.keys.IsEmpty() && column.position != table.sexWords)
            candidates << &column;
    }
    return candidates;
}

/// Those of the candidates that name rows of the ID candidate.
QList<const SCellColumn*> ParentsOf(const SCellColumn& ids, const QList<const SCellColumn*>& candidates)
{
    QList<const SCellColumn*> parents;
    for (const SCellColumn* column : candidates) {
        const CBioImportCellLinks::SNamed named = CBioImportCellLinks::Named(ids, *column);
        if (named.cells > 0 && kNamedCellsPerStranger * named.strangers <= named.cells)
            parents << column;
    }
    return parents;
}

/// The parents' columns but those whose headings name relatives of another's animals, such as the sires' mothers
/// beside the sires, which name rows too; those are given in `relatives`.
QList<const SCellColumn*> WithoutRelatives(const CBioImportCellLinks& cells, const QList<const SCellColumn*>& parents,
                                           QList<const SCellColumn*>& relatives)
{
    QList<const SCellColumn*> kept;
    for (const SCellColumn* column : parents) {
        const bool relative = std::ranges::any_of(parents, [&](const SCellColumn* other) {
            return other != column && cells.HeadingNamesARelativeOf(column->position, other->position);
        });
        (relative ? relatives : kept) << column;
    }
    return kept;
}

/// The sexes of the rows that the column names.
struct SSexesNamed
{
    bool males = false;
    bool females = false;
};

SSexesNamed SexesNamed(const SCellsOfSexes& table, const SCellColumn& ids, const SCellColumn& parents)
{
    SSexesNamed sexes;
    const SCellColumn* sexColumn = table.cells.Column(table.sexWords);
    if (!sexColumn)
        return sexes;
    for (const QString& word : CBioImportCellLinks::ValuesNamedBy(ids, *sexColumn, parents)) {
        const std::optional<EBioSex> sex = table.cells.SexOf(word);
        sexes.males = sexes.males || sex == EBioSex::Male;
        sexes.females = sexes.females || sex == EBioSex::Female;
    }
    return sexes;
}

QStringList ColumnNames(const CBioImportCellLinks& cells, const QList<const SCellColumn*>& columns)
{
    QStringList names;
    for (const SCellColumn* column : columns)
        names << cells.ColumnName(column->position);
    return names;
}

/// Why the parents' columns that name rows of the ID candidate, if there are fewer than two, prove no linking.
std::optional<SBioImportCellRefusal> TooFewParents(const CBioImportCellLinks& cells, const SCellColumn& ids,
                                                   const QList<const SCellColumn*>& parents,
                                                   const QList<const SCellColumn*>& relatives)
{
    using enum EBioImportCellRefusal;
    const QString idName = cells.ColumnName(ids.position);
    if (parents.isEmpty())
        return SBioImportCellRefusal{.rule = NoColumnNamesRows, .ids = idName};
    if (parents.size() > 1)
        return {};
    const QStringList parentNames = ColumnNames(cells, parents);
    if (relatives.isEmpty())
        return SBioImportCellRefusal{.rule = OneColumnNamesRows, .ids = idName, .parents = parentNames};
    return SBioImportCellRefusal{.rule = OneBesideARelative,
                                 .ids = idName,
                                 .parents = parentNames,
                                 .relative = cells.ColumnName(relatives.first()->position)};
}

SBioImportCellDecision DecideForIds(const SCellsOfSexes& table, const SCellColumn& ids,
                                    const QList<const SCellColumn*>& parents,
                                    const QList<const SCellColumn*>& relatives)
{
    const CBioImportCellLinks& cells = table.cells;
    if (const std::optional<SBioImportCellRefusal> refusal = TooFewParents(cells, ids, parents, relatives))
        return {{}, *refusal, parents.isEmpty() && relatives.isEmpty()};
    QList<qsizetype> males, females, neither;
    for (const SCellColumn* column : parents) {
        const SSexesNamed sexes = SexesNamed(table, ids, *column);
        if (sexes.males && !sexes.females)
            males << column->position;
        else if (sexes.females && !sexes.males)
            females << column->position;
        else if (!sexes.males && !sexes.females)
            neither << column->position;
    }
    using enum CBioImportCellLinks::EBasis;
    using SLinks = CBioImportCellLinks::SLinks;
    if (males.size() == 1 && females.size() == 1)
        return {SLinks{ids.position, males.first(), females.first(), Sexes}, {}};
    // One column names males, and the other rows of no known sex, as where the dams are written in a word of another
    // language.
    const auto bySexOf = [&](qsizetype sire, qsizetype dam) {
        return SLinks{ids.position, sire, dam, sire < dam ? Sexes : OneSexAgainstOrder};
    };
    if (males.size() == 1 && females.isEmpty() && neither.size() == 1)
        return {bySexOf(males.first(), neither.first()), {}};
    if (females.size() == 1 && males.isEmpty() && neither.size() == 1)
        return {bySexOf(neither.first(), females.first()), {}};
    // Where no row has a sex word, the first two columns are the parents', as a table without sexes writes them.
    if (neither.size() == parents.size())
        return {SLinks{ids.position, parents[0]->position, parents[1]->position, Order}, {}};
    return {{},
            {.rule = EBioImportCellRefusal::SexesTellNoParents,
             .ids = cells.ColumnName(ids.position),
             .parents = ColumnNames(cells, parents)}};
}

/// The sexes that the parents write are those of most rows, whose offspring are of both sexes too; a breed whose
/// sires and dams are of two breeds gives their offspring a third, that of the crosses.
bool WrittenByMostRows(const CBioImportCellLinks& cells, const SCellColumn& column, const QStringList& values)
{
    qint64 rows = 0;
    for (const QString& value : values)
        rows += column.few.RowsOf(value);
    return 2 * rows > cells.Rows();
}

/// Where no column holds sex words: one of few values, of which the sires' rows write some and the dams' rows others,
/// never the same, each written by several rows and no more for a sex than BioImportProvenSexCodes takes under a Sex
/// heading. Besides, the column may hold any others, such as those of young or gelded animals. -1 for none.
qsizetype CodesPosition(const CBioImportCellLinks& cells, const SCellColumn& ids, qsizetype sire, qsizetype dam)
{
    for (const SCellColumn& column : cells.Columns()) {
        const qsizetype position = column.position;
        if (position == ids.position || position == sire || position == dam || cells.IdCandidate(column) ||
            column.few.many)
            continue;
        const CBioImportSexCodes::SSides sides = {CBioImportCellLinks::ValuesNamedBy(ids, column, *cells.Column(sire)),
                                                  CBioImportCellLinks::ValuesNamedBy(ids, column, *cells.Column(dam))};
        if (sides.ofSires.intersects(sides.ofDams))
            continue;
        const CBioImportSexCodes::SCodes codes = BioImportProvenSexCodes(sides, [](const QString&) { return false; });
        const QStringList proven = codes.male + codes.female;
        const bool severalRowsEach = std::ranges::all_of(
            proven, [&column](const QString& code) { return column.few.RowsOf(code) >= kLeastRowsOfASexCode; });
        if (!codes.male.isEmpty() && !codes.female.isEmpty() && severalRowsEach &&
            WrittenByMostRows(cells, column, proven))
            return position;
    }
    return -1;
}

} // namespace

bool BioImportHasDeducedParents(const SBioImportTableFacts& facts)
{
    return facts.deduced.Find(SireId) && facts.deduced.Find(DamId);
}

SBioImportCellDecision BioImportCellDecision(const SBioImportTableFacts& facts)
{
    const CBioImportCellLinks& cells = facts.cellLinks;
    const SCellsOfSexes table = {cells, SexWordsPosition(cells)};
    SBioImportCellDecision best;
    qsizetype mostParents = -1;
    const QList<const SCellColumn*> parentCandidates = ParentCandidates(table);
    qint64 pairsLeft = kPairsPerColumn * cells.Columns().size();
    for (const SCellColumn& column : cells.Columns()) {
        if (!cells.IdCandidate(column))
            continue;
        if (pairsLeft <= 0)
            break;
        pairsLeft -= parentCandidates.size();
        QList<const SCellColumn*> relatives;
        const QList<const SCellColumn*> parents =
            WithoutRelatives(cells, ParentsOf(column, parentCandidates), relatives);
        SBioImportCellDecision decision = DecideForIds(table, column, parents, relatives);
        if (CBioImportCellLinks::SLinks* links = decision.links ? &*decision.links : nullptr) {
            links->sex = table.sexWords >= 0 ? table.sexWords : CodesPosition(cells, column, links->sire, links->dam);
            return decision;
        }
        if (parents.size() > mostParents) {
            mostParents = parents.size();
            best = decision;
        }
    }
    return best;
}

QStringList BioImportWordsForUnknown(const SBioImportStrangers& strangers)
{
    QSet<QString> keys;
    QStringList words;
    for (const QHash<QString, QString>* side : {&strangers.sires, &strangers.dams}) {
        for (auto cell = side->cbegin(); cell != side->cend(); ++cell) {
            if (BioImportSaysParentIsUnknown(*cell) && !keys.contains(cell.key())) {
                keys.insert(cell.key());
                words << *cell;
            }
        }
    }
    // In the order of the hash, which changes from run to run.
    words.sort();
    return words;
}

QStringList BioImportWordsForUnknown(const SBioImportTableFacts& facts, const SBioImportStrangers& strangers)
{
    return WithTheNullOfADump(facts, BioImportWordsForUnknown(strangers));
}

QStringList BioImportWordsForUnknown(const SBioImportTableFacts& facts, const SBioImportLinking& linking)
{
    QStringList words = BioImportWordsForUnknown(StrangersOfParents(facts, linking));
    if (const std::optional<QString> null = NullOfIdsFromZero(facts, linking); null && !words.contains(*null)) {
        words << *null;
        words.sort();
    }
    if (linking.how == ByNameColumn)
        words.removeIf([&facts](const QString& word) { return facts.headerNames->IsName(word); });
    // Also where some rows have the null for their name.
    return WithTheNullOfADump(facts, words);
}

bool BioImportNullStandsForParents(const SBioImportTableFacts& facts, const SBioImportLinking& linking)
{
    const SBioImportStrangers strangers = StrangersOfParents(facts, linking);
    const QString null = kBioImportNullMarker.toString();
    return strangers.sires.contains(null) || strangers.dams.contains(null);
}

EBioImportColDataType BioImportIdType(bool wholeNumbers, const QStringList& numberTwins)
{
    return wholeNumbers && numberTwins.isEmpty() ? Integer : Text;
}

EBioImportColDataType BioImportIdType(const CBioImportIdCells& ids, const QStringList& wordsForUnknown)
{
    return BioImportIdType(ids.AreIntegersBesides(wordsForUnknown), ids.NumberTwins());
}

QStringList BioImportNumberTwins(const SBioImportTableFacts& facts, const SBioImportLinking& linking)
{
    switch (linking.how) {
    case ByNameColumn:
    case ByProvenColumns:
    case Undecided: return {};
    case ByCells: return facts.cellLinks.NumberTwins(linking.cells);
    case ByLateColumns:
    case ByParentsColumn:
    case AsDeduced: break;
    }
    return facts.idCells.NumberTwins();
}

EBioImportColDataType BioImportIdType(const SBioImportTableFacts& facts, const SBioImportLinking& linking,
                                      const QStringList& wordsForUnknown)
{
    if (linking.how == ByNameColumn || linking.how == ByProvenColumns)
        return Text;
    // Among whole numbers a word stands for 0, which is an animal here: as texts, the word alone is none.
    if (const std::optional<QString> null = NullOfIdsFromZero(facts, linking); null && !BioImportWholeNumber(*null))
        return Text;
    return BioImportIdType(IdsAreWholeNumbersBesides(facts, linking, wordsForUnknown),
                           BioImportNumberTwins(facts, linking));
}

bool BioImportIdsAreCaseSensitive(const SBioImportTableFacts& facts, const SBioImportLinking& linking,
                                  EBioImportColDataType idType)
{
    switch (linking.how) {
    case ByNameColumn: return facts.headerNames->DifferOnlyInCase();
    case ByProvenColumns: return facts.namedParents->NamesDifferOnlyInCase();
    case ByCells: return false;
    default: return idType == Text && !facts.idCells.CaseTwins().isEmpty();
    }
}

bool BioImportIdsNeedField(const SBioImportTableFacts& facts, const SBioImportLinking& linking,
                           const CBioImportCols& cols)
{
    if (linking.how == ByCells)
        return cols.Find(Name) && !facts.cellLinks.IdsAreRowNumbers(linking.cells);
    return cols.Find(Name) && cols.Position(AnimalId) == facts.idPosition && facts.idPosition >= 0 &&
           !facts.idsAreRowNumbers;
}

QString BioImportParentIdNeedingField(const SBioImportTableFacts& facts, const SBioImportLinking& linking,
                                      const CBioImportCols& cols, const QStringList& wordsForUnknown)
{
    const CBioImportCols::CElt* ids = cols.Find(AnimalId);
    if (linking.how != AsDeduced || !cols.Find(Name) || !ids || ids->dataType != Text)
        return {};
    const SBioImportStrangers strangers = StrangersOfParents(facts, linking);
    QString first;
    for (const QHash<QString, QString>* side : {&strangers.sires, &strangers.dams}) {
        for (const QString& written : *side) {
            const bool needsField = !BioImportWholeNumber(written) && !wordsForUnknown.contains(written);
            if (needsField && (first.isEmpty() || written < first))
                first = written;
        }
    }
    return first;
}

SBioImportParentCount BioImportParentsOfRows(const SBioImportTableFacts& facts, const SBioImportLinking& linking)
{
    const QStringList words = BioImportWordsForUnknown(facts, linking);
    switch (linking.how) {
    case ByNameColumn:
        return facts.headerNames->IdCells(facts.idCells).Parents(words, [&facts](const SBioImportParent& parent) {
            // As the import links a name written with a slip to the one row that it names without it, and a name
            // after a title or beside a registration to that row.
            const CBioImportHeaderNames& names = *facts.headerNames;
            if (names.IsName(parent.written) || names.IsOneNameWithoutSlips(parent.written))
                return true;
            const auto isName = [&names](const QString& upper) { return names.IsName(upper); };
            const auto within = BioImportRowNamedWithin(parent.written, false, isName);
            return within && !within->row.isEmpty();
        });
    case ByProvenColumns: return facts.namedParents->Parents(linking.proven, words);
    case ByLateColumns: return facts.lateParents->Parents(words);
    case ByCells: return facts.cellLinks.Parents(linking.cells, words);
    case Undecided: return {};
    case ByParentsColumn:
    case AsDeduced: break;
    }
    // As the import links them: where the IDs are texts, "007" and 7 are two, and under Case Sensitive IDs, "Bella"
    // and "bella" are two.
    const EBioImportColDataType type = BioImportIdType(facts, linking, words);
    QStringList noAnimal = words;
    if (BioImportZeroIsNull(words, type))
        noAnimal << QStringLiteral("0");
    return facts.idCells.ParentsAsCompared(
        noAnimal, BioImportIdCompare(type, BioImportIdsAreCaseSensitive(facts, linking, type)));
}

CBioImportSexCodes::SCodes BioImportSexCodes(const SBioImportTableFacts& facts, const SBioImportLinking& linking,
                                             const QStringList& wordsForUnknown)
{
    QSet<QString> words;
    for (const QString& word : wordsForUnknown)
        words.insert(word.toUpper());
    if (const auto linksOfSexes = CellLinksOfSexes(linking)) {
        const CBioImportCellLinks& cells = facts.cellLinks;
        const CBioImportCellLinks::SLinks& links = *linksOfSexes;
        const QStringList sexWords = facts.deduced.MaleWords() + facts.deduced.FemaleWords();
        QStringList codes = cells.SexCells(links);
        codes.removeIf([&sexWords](const QString& cell) { return sexWords.contains(cell); });
        return BioImportProvenSexCodes(
            {cells.SexCellsNamedBy(links, links.sire), cells.SexCellsNamedBy(links, links.dam)},
            [&](const QString& code) {
                return !codes.contains(code) || words.contains(code) || code == kBioImportNullMarker ||
                       (cells.NamesRow(links, code) &&
                        IsIdRatherThanCode(cells.RowsOfSexCell(links, code), facts.rows));
            });
    }
    const CBioImportSexCodes& sexCodes = facts.sexCodes;
    const CBioImportSexCodes::SSides sides = sexCodes.Sides(linking.how == ByNameColumn, facts.idCells);
    CBioImportSexCodes::SCodes codes = BioImportProvenSexCodes(sides, [&](const QString& code) {
        return words.contains(code) ||
               (facts.idCells.NamesRow(code) && IsIdRatherThanCode(sexCodes.RowsOf(code), facts.rows));
    });
    const CBioImportSexCodes::SCodes against =
        BioImportSexCodesAgainstWords(sides, BioImportSexWords(facts.deduced), wordsForUnknown, codes);
    const CBioImportSexCodes::SCodes racing = BioImportRacingLetters(sexCodes.Codes());
    const CBioImportSexCodes::SCodes byWords = BioImportSexCodesShownByTheirWords(sides);
    for (const auto& [all, more] : {std::pair(&codes.male, &against.male), std::pair(&codes.female, &against.female),
                                    std::pair(&codes.male, &racing.male), std::pair(&codes.female, &racing.female),
                                    std::pair(&codes.male, &byWords.male), std::pair(&codes.female, &byWords.female)}) {
        for (const QString& code : *more) {
            if (!all->contains(code))
                *all << code;
        }
        all->sort();
    }
    return codes;
}

qsizetype BioImportSexPosition(const SBioImportTableFacts& facts, const SBioImportLinking& linking)
{
    if (const auto links = CellLinksOfSexes(linking); links && !facts.deduced.Find(Sex))
        return links->sex;
    return facts.deduced.Position(Sex);
}

QList<qsizetype> BioImportRowNumberColumns(const SBioImportTableFacts& facts)
{
    return facts.rowNumberColumns.Positions();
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

bool BioImportColumnHoldsNames(const SBioImportTableFacts& facts, qsizetype position)
{
    return facts.types.UserFieldType(position, Text) == Text && !facts.types.HoldsDates(position);
}

bool BioImportColumnHoldsNamesBesideTheParents(const SBioImportTableFacts& facts, qsizetype position, qsizetype sire,
                                               qsizetype dam)
{
    const CBioImportCellLinks& cells = facts.cellLinks;
    const CBioImportCellLinks::SColumn* names = cells.Column(position);
    if (!facts.headers.isEmpty() || !names || !names->holdsKeys || position == sire || position == dam ||
        !BioImportColumnHoldsNames(facts, position))
        return false;
    // As a breed or a colour repeats its few values, while a name is seldom given twice.
    const bool mostDifferent = 2 * names->keys.Size() >= cells.Rows();
    const auto namesNone = [&](qsizetype parents) {
        const CBioImportCellLinks::SColumn* column = cells.Column(parents);
        return !column || CBioImportCellLinks::Named(*names, *column).cells == 0;
    };
    return mostDifferent && namesNone(sire) && namesNone(dam);
}

bool BioImportHeadingHoldsAnIdWord(const SBioImportTableFacts& facts, qsizetype position)
{
    return BioImportHeaderHoldsAnIdWord(CmnCSVCellText(facts.headers.value(position)).toUpper());
}

bool BioImportFormerIdColumnIsLeftOut(const SBioImportTableFacts& facts, qsizetype position, bool byParentsColumn)
{
    return facts.idsAreRowNumbers && (!byParentsColumn || CmnCSVCellText(facts.headers.value(position)).isEmpty());
}

CBioImportCols::CElt BioImportFormerIdColumn(const SBioImportTableFacts& facts, qsizetype position,
                                             bool byParentsColumn)
{
    const QString& label = facts.deduced.columns[position].label;
    // A code headed "Local ID" beside the IDs that link is kept, and never names the animals.
    if (byParentsColumn && !facts.deduced.Find(Name) && BioImportColumnHoldsNames(facts, position) &&
        !BioImportHeadingHoldsAnIdWord(facts, position))
        return {Name, Text, label};
    return BioImportFormerIdColumnIsLeftOut(facts, position, byParentsColumn)
               ? CBioImportCols::CElt{Ignore, Text, label}
               : CBioImportCols::CElt{UserField, facts.types.UserFieldType(position, Text), label};
}
