// The deduction of a table's columns from its headings and the sample's cells.
#include "foundation/textfiles/csvcell.h"
#include "tableimport/decide/record/columns.h"

#include "breeding/terminology.h"
#include "foundation/dates/datetext.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "tableimport/decide/deduction/celltypes.h"
#include "tableimport/decide/deduction/columnrules.h"
#include "tableimport/decide/deduction/headingcells.h"
#include "tableimport/decide/deduction/headingsdecision.h"
#include "tableimport/decide/survey/idcells.h"
#include "tableimport/decide/survey/surveychoices.h"
#include "tableimport/words/birthparts.h"
#include "tableimport/words/dateformat.h"
#include "tableimport/words/unknownparents.h"
#include "tableimport/words/vocabulary.h"

#include <span>

namespace {

using enum EBioImportColKind;
using enum EBioImportColDataType;
using CElt = CBioImportCols::CElt;

QString Term(EBioTerm term)
{
    return BioTerm(term, EBioTermFlag::UpperCase);
}

// From the header

struct SHeaderRule
{
    EBioImportColKind kind;
    /// Null for the headings of the IDs and of the names, which the whole header and the cells decide
    /// (IdHeading, BioImportNameHeading).
    bool (*test)(const QString&);
    /// For a column of names: the IDs that it accompanies, and for which it stands in when the table has none.
    std::optional<EBioImportColKind> idKind;
};

/// The first that fits wins.
constexpr SHeaderRule kHeaderRules[] = {
    {Title, BioImportHeaderIsTitle, {}},
    {AnimalId, nullptr, {}},
    {Name, nullptr, AnimalId},
    {SireId, BioImportHeaderIsSireId, {}},
    {SireName, BioImportHeaderIsSireName, SireId},
    {DamId, BioImportHeaderIsDamId, {}},
    {DamName, BioImportHeaderIsDamName, DamId},
    {Sex, BioImportHeaderIsSex, {}},
    {DateOfBirth, BioImportHeaderIsBirthDate, {}},
    {DateOfDeath, BioImportHeaderIsDeathDate, {}},
    {NameSuffix, BioImportHeaderIsNameSuffix, {}},
};

/// A header, and what the others say of it.
struct SHeading
{
    QString upper; ///< Trimmed and in upper case.
    bool namesTheAnimals = false;
    bool headsTheIds = false;
    /// Where no heading passes the parent's own tests: it heads the parent's IDs by the registries' words.
    bool headsTheSires = false;
    bool headsTheDams = false;
    /// A parent's letter over the sexes' codes, as M or F heads a column of M and F, or over ticks.
    bool holdsSexes = false;
};

bool Passes(const SHeaderRule& rule, const SHeading& heading)
{
    switch (rule.kind) {
    case AnimalId: return heading.headsTheIds;
    case Name: return heading.namesTheAnimals;
    case SireId: return heading.headsTheSires || rule.test(heading.upper);
    case DamId: return heading.headsTheDams || rule.test(heading.upper);
    default: return rule.test(heading.upper);
    }
}

/// A heading of a grandparent is the column of neither parent.
bool ParentRuleRefuses(const SHeaderRule& rule, const SHeading& heading)
{
    constexpr EBioImportColKind kParentKinds[] = {SireId, SireName, DamId, DamName};
    return std::ranges::count(kParentKinds, rule.kind) > 0 &&
           (heading.holdsSexes || BioImportHeadingNamesAGrandparent(heading.upper));
}

/// The kind that a heading gives, and the kind of the rule that gave it, which differ for the names where the table
/// has no separate IDs.
struct SKindOfHeader
{
    EBioImportColKind kind;
    EBioImportColKind ruleKind;
};

/// Nothing when the header suits no kind that is still free.
std::optional<SKindOfHeader> KindOfHeader(const CBioImportColsDeciding& cols, const SHeading& heading,
                                          bool separateNames)
{
    for (const SHeaderRule& rule : kHeaderRules) {
        // The header first, since most suit no rule, and a table can have thousands of columns to look through.
        if (!Passes(rule, heading) || ParentRuleRefuses(rule, heading))
            continue;
        const EBioImportColKind kind = separateNames ? rule.kind : rule.idKind.value_or(rule.kind);
        const bool awaitsIds = separateNames && rule.idKind && !cols.Takes(*rule.idKind);
        if (!awaitsIds && !cols.Takes(kind))
            return SKindOfHeader{kind, rule.kind};
    }
    return {};
}

/// Every filled cell is a word or a letter that some language writes for a sex, and two different ones stand there.
bool HoldsSexCodes(const QList<QStringList>& rows, qsizetype position)
{
    constexpr EBioImportConcept kOfSexes[] = {EBioImportConcept::Male, EBioImportConcept::Female,
                                              EBioImportConcept::Neutered, EBioImportConcept::Spayed,
                                              EBioImportConcept::NeuteredMale};
    QSet<QString> codes;
    for (const QStringList& row : rows) {
        const QString cell = BioImportFolded(CmnCSVCellText(row.value(position)));
        if (cell.isEmpty())
            continue;
        if (std::ranges::none_of(kOfSexes, [&cell](EBioImportConcept sex) { return BioImportCellIs(cell, sex); }))
            return false;
        codes.insert(cell);
    }
    return codes.size() > 1;
}

/// Every filled cell is a tick other than 1, which is as much a parent's ID, and one is.
bool HoldsTicks(const QList<QStringList>& rows, qsizetype position)
{
    bool ticked = false;
    for (const QStringList& row : rows) {
        const QString cell = CmnCSVCellText(row.value(position));
        if (!cell.isEmpty() && (!BioImportIsTick(cell) || cell.front().isDigit()))
            return false;
        ticked = ticked || !cell.isEmpty();
    }
    return ticked;
}

/// A single letter that some language writes for a parent, as F, M or V, over cells that say that the column holds the
/// sexes, or over ticks, as M and F head the ticks of the males and the females: the letter then stands for a sex, not
/// for a parent.
bool HeadsSexesByAParentsLetter(const QString& upper, const QList<QStringList>& rows, qsizetype position)
{
    return BioImportHeadingOf(upper)->IsParentsLetter() &&
           (HoldsSexCodes(rows, position) || HoldsTicks(rows, position));
}

bool DifferInEveryRow(const QList<QStringList>& rows, qsizetype position)
{
    return BioImportDifferInEveryRow(rows, position);
}

/// The filled cells differ from one another, as names do where a few animals have one, such as a zoo's house names;
/// unlike those of their owners or breeders, which repeat.
bool DifferWhereFilled(const QList<QStringList>& rows, qsizetype position)
{
    QSet<QString> cells;
    for (const QStringList& row : rows) {
        const QString cell = CmnCSVCellText(row.value(position)).toUpper();
        if (cell.isEmpty())
            continue;
        if (cells.contains(cell))
            return false;
        cells.insert(cell);
    }
    return !cells.isEmpty();
}

using SParentsCells = SBioImportParentsCells;

SParentsCells ReadParentsCells(const QStringList& headers, const QList<QStringList>& rows)
{
    return BioImportParentsCells(headers, rows);
}

bool NamedByParents(const QList<QStringList>& rows, qsizetype position, const QSet<QString>& parents)
{
    return BioImportNamedByParents(rows, position, parents);
}

/// The cells are 1, 2, 3, ... in the order of the rows, as a catalogue numbers its entries.
bool NumbersTheRows(const QList<QStringList>& rows, qsizetype position)
{
    qint64 number = 0;
    return std::ranges::all_of(
        rows, [&](const QStringList& row) { return CmnCSVCellText(row.value(position)) == QString::number(++number); });
}

/// The IDs' column as the headings and the cells choose it, and the rule that chose it.
struct SIdHeading
{
    qsizetype position = -1;
    EBioImportColRule rule = EBioImportColRule::IdsByTheirHeading;
};

/// The IDs' column as the deduction from headings takes it, and what it read of the parents to choose it, on which
/// the reasons why it took none rest too.
struct SIdChoice
{
    SIdHeading heading;
    SParentsCells parents;
};

/// The first heading of the IDs themselves; -1 for none.
qsizetype OwnIdHeading(const QStringList& headers)
{
    for (qsizetype i = 0; i < headers.size(); ++i) {
        if (BioImportHeaderIsAnimalId(CmnCSVCellText(headers[i]).toUpper()))
            return i;
    }
    return -1;
}

/// Of the other headings that hold an ID word, over cells that differ in every row, the first of each kind: that the
/// parents' cells name, that does not merely number the rows, and that numbers them, as a catalogue's "Cat No" does
/// beside "Reg No". A second heading of the IDs themselves is a user field, and none of these.
struct SIdWordColumns
{
    qsizetype named = -1;
    qsizetype unique = -1;
    qsizetype numbering = -1;
};

SIdWordColumns IdWordColumns(const QStringList& headers, const QList<QStringList>& rows, const QSet<QString>& parents)
{
    SIdWordColumns columns;
    for (qsizetype i = 0; i < headers.size(); ++i) {
        const QString upper = CmnCSVCellText(headers[i]).toUpper();
        if (BioImportHeaderIsAnimalId(upper) || !BioImportHeaderHoldsAnIdWord(upper) || !DifferInEveryRow(rows, i))
            continue;
        qsizetype& first = NamedByParents(rows, i, parents) ? columns.named
                           : NumbersTheRows(rows, i)        ? columns.numbering
                                                            : columns.unique;
        if (first < 0)
            first = i;
    }
    return columns;
}

/// Where no heading names the animals: the first other column whose cells differ in every row and are named so, or
/// where the rows at the start name no parent yet, the first whose cells differ, which the whole table checks.
SIdHeading IdByCellsThatDiffer(const QStringList& headers, const QList<QStringList>& rows, const QSet<QString>& parents)
{
    for (qsizetype i = 0; i < headers.size(); ++i) {
        if (!BioImportHeadingIsPartOfAPedigree(headers[i]) && DifferInEveryRow(rows, i) &&
            (parents.isEmpty() || NamedByParents(rows, i, parents)))
            return {i, EBioImportColRule::IdsByCellsThatDiffer};
    }
    return {};
}

SIdHeading IdHeading(const QStringList& headers, const QList<QStringList>& rows, const QSet<QString>& parents,
                     bool namesStandIn)
{
    using enum EBioImportColRule;
    const qsizetype heading = OwnIdHeading(headers);
    const SIdWordColumns others = IdWordColumns(headers, rows, parents);
    // The heading of the IDs themselves, unless its cells merely number the rows, which no parent names, beside such
    // another heading, as a catalogue's "No" stands beside its registrations.
    if (heading >= 0 && (!NumbersTheRows(rows, heading) || NamedByParents(rows, heading, parents) ||
                         (others.named < 0 && others.unique < 0)))
        return {heading, IdsByTheirHeading};
    for (const SIdHeading ids : {SIdHeading{others.named, IdsByAnIdWordNamedByTheParents},
                                 SIdHeading{others.unique, IdsByAnIdWordOverCellsThatDiffer},
                                 SIdHeading{others.numbering, IdsByAnIdWordOverRowNumbers}}) {
        if (ids.position >= 0)
            return ids;
    }
    return namesStandIn ? SIdHeading{} : IdByCellsThatDiffer(headers, rows, parents);
}

SIdChoice ChooseIdHeading(const QStringList& headers, const QList<QStringList>& rows, bool namesStandIn)
{
    SIdChoice choice{{}, ReadParentsCells(headers, rows)};
    choice.heading = IdHeading(headers, rows, choice.parents.cells, namesStandIn);
    return choice;
}

} // namespace

qsizetype BioImportIdHeading(const QStringList& headers, const QList<QStringList>& rows, bool namesStandIn)
{
    return ChooseIdHeading(headers, rows, namesStandIn).heading.position;
}

namespace {

bool HoldsText(const QList<QStringList>& rows, qsizetype position)
{
    return std::ranges::any_of(rows, [&](const QStringList& row) {
        const QString cell = CmnCSVCellText(row.value(position));
        return !cell.isEmpty() && !CmnIsDecimalText(cell);
    });
}

/// Where no heading names the animals, and the parents' cells name none of the IDs but the texts of another column
/// that differ in every row, as a show catalogue's parents name its "Exhibit" column: that column; else -1.
qsizetype NamesOfTheParents(const QStringList& headers, const QList<QStringList>& rows, qsizetype ids)
{
    SParentsCells parents = ReadParentsCells(headers, rows);
    if (ids < 0 || NamedByParents(rows, ids, parents.cells))
        return -1;
    // Of names, not the words or the marker that stand for an unknown parent, nor numbers.
    parents.cells.removeIf([](const QString& cell) {
        return cell == kBioImportNullMarker || CmnIsDecimalText(cell) || BioImportSaysParentIsUnknown(cell);
    });
    for (qsizetype i = 0; !parents.cells.isEmpty() && i < headers.size(); ++i) {
        if (i != ids && !BioImportHeadingIsPartOfAPedigree(headers[i]) && DifferInEveryRow(rows, i) &&
            HoldsText(rows, i) && NamedByParents(rows, i, parents.cells))
            return i;
    }
    return -1;
}

} // namespace

namespace {

/// Such a column, or one that the program works out itself and would hold twice.
bool LeftOut(const QString& header)
{
    return BioImportHeaderIsIgnore(header) || BioImportHeaderIsInbreeding(header);
}

// From the cells

/// What the cells at one position include. A whole number that reads as a year counts as an integer and as a year.
struct SCellClasses
{
    bool CanBeIds() const { return (integer || text) && !empty && !date && !number && !sexWord; }
    /// Without a heading that names it, a column is one of births only where nearly all its cells are dates.
    bool HoldsBirths() const { return (date || year) && kDatesPerFilledCell * filled <= 10 * dates; }

    static constexpr qint64 kDatesPerFilledCell = 9; ///< In tenths.

    qint64 filled = 0;
    qint64 dates = 0; ///< Dates, or whole numbers that read as a year.
    bool empty = false;
    bool date = false;
    bool year = false;
    bool integer = false;
    bool number = false;
    bool text = false;
    bool sexWord = false;
};

void ClassifyCell(SCellClasses& classes, const QString& cell, const CCmnDatePattern& dates, const QStringList& sexWords)
{
    const bool isDate = !BioImportAnimalDate(dates, cell).IsEmpty();
    classes.filled += cell.isEmpty() ? 0 : 1;
    classes.dates += isDate ? 1 : 0;
    if (cell.isEmpty()) {
        classes.empty = true;
    } else if (CmnIsIntegerText(cell)) {
        classes.integer = true;
        classes.year |= isDate;
    } else if (isDate) {
        classes.date = true;
    } else if (CmnIsDecimalText(cell)) {
        classes.number = true;
    } else {
        classes.text = true;
        classes.sexWord |= sexWords.contains(cell.toUpper());
    }
}

QList<SCellClasses> ClassifyPositions(const CBioImportCols& cols, const QList<QStringList>& rows)
{
    const CCmnDatePattern dates(cols.dateformat);
    const QStringList sexWords = cols.MaleWords() + cols.FemaleWords();
    QList<SCellClasses> positions;
    for (const QStringList& row : rows) {
        positions.resize(std::max(positions.size(), row.size()));
        for (qsizetype i = 0; i < row.size(); ++i)
            ClassifyCell(positions[i], row[i], dates, sexWords);
    }
    return positions;
}

/// The first of the candidates that suits the cells and whose kind is still free, else a user field without a label.
CElt ColumnForCells(const std::function<bool(EBioImportColKind)>& taken, const SCellClasses& cells, bool textIds)
{
    const bool integerIds = !cells.text && cells.integer && !cells.number && !textIds;
    const std::pair<bool, CElt> candidates[] = {
        {cells.sexWord, {Sex, Text, Term(EBioTerm::Sex)}},
        {integerIds, {SireId, Integer, Term(EBioTerm::Sire)}},
        {integerIds, {DamId, Integer, Term(EBioTerm::Dam)}},
        {cells.HoldsBirths(), {DateOfBirth, Date, Term(EBioTerm::DateOfBirth)}},
        {cells.text && !textIds, {Name, Text, "NAME"}},
        {cells.text && textIds, {SireId, Text, Term(EBioTerm::Sire) + " ID"}},
        {cells.text && textIds, {DamId, Text, Term(EBioTerm::Dam) + " ID"}},
    };
    for (const auto& [suits, column] : candidates) {
        if (suits && !taken(column.kind))
            return column;
    }
    return {UserField, cells.date && !cells.text ? Date : Text, {}};
}

qsizetype IdPosition(const QList<SCellClasses>& positions)
{
    return std::ranges::find_if(positions, &SCellClasses::CanBeIds) - positions.begin();
}

/// What the cells at a position hold besides the IDs of rows.
struct SCellsBesideIds
{
    QHash<QString, QString> texts; ///< By their upper case, as first written: those that name no row.
    bool holdsIds = false;
    bool holdsOther = false; ///< Numbers, sex words or dates.
};

QList<SCellsBesideIds> CellsBesideIds(const CBioImportCols& cols, const QList<QStringList>& rows, qsizetype idPosition,
                                      bool textIds)
{
    QSet<QString> ids;
    for (const QStringList& row : rows)
        ids.insert(CmnCSVCellText(row.value(idPosition)).toUpper());
    const QStringList sexWords = cols.MaleWords() + cols.FemaleWords();
    const CCmnDatePattern dates(cols.dateformat);
    QList<SCellsBesideIds> columns;
    for (const QStringList& row : rows) {
        columns.resize(std::max(columns.size(), row.size()));
        for (qsizetype i = 0; i < row.size(); ++i) {
            const QString cell = CmnCSVCellText(row[i]);
            const QString key = cell.toUpper();
            if (i == idPosition || cell.isEmpty())
                continue;
            SCellsBesideIds& column = columns[i];
            if (textIds ? ids.contains(key) : CmnIsIntegerText(key))
                column.holdsIds = true;
            else if (CmnIsDecimalText(key) || sexWords.contains(key) || !BioImportAnimalDate(dates, key).IsEmpty())
                column.holdsOther = true;
            else if (!column.texts.contains(key))
                column.texts.insert(key, cell);
        }
    }
    return columns;
}

/// The words for unknown parents in the first two columns that hold IDs, numbers where the rows' IDs are numbers and
/// else IDs of rows, and nothing else but texts: those that the deduction makes the parents' once the words are
/// hidden. The words are those of the whole table's rule (BioImportWordsForUnknown), which decides them over the whole
/// of it; here they are only kept from hiding the columns of parents. In upper case.
QSet<QString> MaybeWordsForUnknown(const CBioImportCols& cols, const QList<QStringList>& rows)
{
    const QList<SCellClasses> positions = ClassifyPositions(cols, rows);
    const qsizetype idPosition = IdPosition(positions);
    if (idPosition == positions.size())
        return {};
    const bool textIds = positions[idPosition].text;
    const QList<SCellsBesideIds> columns = CellsBesideIds(cols, rows, idPosition, textIds);
    QList<const SCellsBesideIds*> parents;
    for (const SCellsBesideIds& column : columns) {
        if (column.holdsIds && !column.holdsOther && parents.size() < 2)
            parents << &column;
    }
    if (parents.isEmpty())
        return {};
    const SBioImportStrangers strangers = {parents.first()->texts,
                                           parents.size() > 1 ? parents[1]->texts : QHash<QString, QString>()};
    QSet<QString> words;
    for (const QString& word : BioImportWordsForUnknown(strangers))
        words.insert(word.toUpper());
    return words;
}

/// The rows with the cells that stand for an unknown parent emptied, so that their columns are taken for what the
/// other cells are.
QList<QStringList> WithoutWordsForUnknown(const CBioImportCols& cols, const QList<QStringList>& rows)
{
    const QSet<QString> words = MaybeWordsForUnknown(cols, rows);
    if (words.isEmpty())
        return rows;
    QList<QStringList> known = rows;
    for (QStringList& row : known) {
        for (QString& cell : row) {
            if (words.contains(CmnCSVCellText(cell).toUpper()))
                cell.clear();
        }
    }
    return known;
}

/// Fewer different cells than half the rows that fill the column: a breed, a colour or a call name.
bool HoldsFewDifferentCells(const QList<QStringList>& rows, qsizetype position)
{
    QSet<QString> different;
    qsizetype filled = 0;
    for (const QStringList& row : rows) {
        if (const QString cell = CmnCSVCellText(row.value(position)).toUpper(); !cell.isEmpty()) {
            different.insert(cell);
            ++filled;
        }
    }
    return 2 * different.size() < filled;
}

/// The set's own words for the sexes, "Male" and "Female", without its letters, which a column of grades or sizes
/// may hold as well.
struct SSexWordsOfTheSet
{
    QStringList male;
    QStringList female;
};

SSexWordsOfTheSet SexWordsOfTheSet(const CBioImportCols& cols)
{
    const auto words = [](QStringList all) {
        all.removeIf([](const QString& word) { return word.size() < 2; });
        return all;
    };
    return {words(cols.MaleWords()), words(cols.FemaleWords())};
}

/// Every filled cell is a word of the vocabulary or of the set for a sex, and both sexes stand among them.
bool HoldsSexWords(const QList<QStringList>& rows, qsizetype position, const SSexWordsOfTheSet& words)
{
    bool male = false;
    bool female = false;
    for (const QStringList& row : rows) {
        const QString cell = CmnCSVCellText(row.value(position)).toUpper();
        if (cell.isEmpty() || BioImportCellIs(cell, EBioImportConcept::UnknownSex))
            continue;
        const EBioSex sex = BioImportSexOfCell(cell, words.male, words.female);
        if (sex == EBioSex::Unknown)
            return false;
        (sex == EBioSex::Male ? male : female) = true;
    }
    return male && female;
}

/// What the decisions read: the header, the rows, and where the header decides the columns, the headings that the
/// whole header and the cells chose for the IDs and the names.
struct SSample
{
    const QStringList& headers;
    const QList<QStringList>& rows;
    const QList<SCellClasses>& positions;
    qsizetype ids = -1;
    EBioImportColRule idsRule = EBioImportColRule::IdsByTheirHeading;
    qsizetype names = -1;
    bool namesByHeading = false;
    bool separateNames = false;
    SSexWordsOfTheSet sexWords;
};

QString HeadingAt(const SSample& sample, qsizetype position)
{
    return CmnCSVCellText(sample.headers[position]);
}

// From the header

EBioImportColRule RuleOfHeading(const SSample& sample, EBioImportColKind ruleKind)
{
    if (ruleKind == AnimalId)
        return sample.idsRule;
    if (ruleKind == Name)
        return sample.namesByHeading ? EBioImportColRule::HeadingOfTheNames : EBioImportColRule::NamedByTheParents;
    return EBioImportColRule::Heading;
}

/// In two visits, so that names which stand before their IDs are still recognised.
void DecideKindsOfHeadings(CBioImportColsDeciding& cols, const SSample& sample)
{
    const auto [siresByRegistryWords, damsByRegistryWords] = BioImportParentsByRegistryWords(sample.headers);
    for (int visit = 0; visit < 2; ++visit) {
        for (qsizetype i = 0; i < cols.Size(); ++i) {
            if (!cols.IsOpen(i))
                continue;
            const QString label = HeadingAt(sample, i);
            const QString upper = label.toUpper();
            const SHeading heading = {upper,
                                      i == sample.names,
                                      i == sample.ids,
                                      siresByRegistryWords && BioImportHeaderIsSireByRegistryWords(upper),
                                      damsByRegistryWords && BioImportHeaderIsDamByRegistryWords(upper),
                                      HeadsSexesByAParentsLetter(upper, sample.rows, i)};
            if (const auto kind = KindOfHeader(cols, heading, sample.separateNames))
                cols.Decide(i, kind->kind, label, RuleOfHeading(sample, kind->ruleKind));
        }
    }
}

void DecideLeftOutHeadings(CBioImportColsDeciding& cols, const SSample& sample)
{
    for (qsizetype i = 0; i < cols.Size(); ++i) {
        if (cols.IsOpen(i) && LeftOut(HeadingAt(sample, i).toUpper()))
            cols.Decide(i, Ignore, HeadingAt(sample, i), EBioImportColRule::LeftOutByHeading);
    }
}

/// Where the headings name the parents alone, in a table headed in a language that the vocabulary does not hold
/// ("Zk;Izena;Sexua;Sire;Dam"): of the columns that they leave open, the cells take the first of sex words for the
/// sexes and the first of texts that differ in every row for the names, as where no heading names any column.
void DecideKindsOfCellsBesideParents(CBioImportColsDeciding& cols, const SSample& sample)
{
    const QStringList& headers = sample.headers;
    if (sample.ids < 0 || sample.names >= 0 ||
        BioImportHeadersNameTheAnimals(headers, [](qsizetype) { return false; }) ||
        BioImportAnyHeaderIs(headers, BioImportHeaderHoldsAnIdWord))
        return;
    const QList<SCellClasses>& positions = sample.positions;
    for (qsizetype i = 0; i < std::min(positions.size(), cols.Size()); ++i) {
        if (!cols.IsOpen(i))
            continue;
        constexpr EBioImportColRule kRule = EBioImportColRule::CellsBesideParents;
        if (positions[i].sexWord && !cols.Takes(Sex))
            cols.Decide(i, Sex, HeadingAt(sample, i), kRule);
        else if (positions[i].text && !positions[i].sexWord && !cols.Takes(Name) && DifferInEveryRow(sample.rows, i))
            cols.Decide(i, Name, HeadingAt(sample, i), kRule);
    }
}

/// Where no heading names the sexes: the first open column whose cells are the breeders' words for both sexes, under
/// a heading that the vocabulary does not name, or their codes under a single letter, as the German G heads M and W.
void DecideSexesByTheirWords(CBioImportColsDeciding& cols, const SSample& sample)
{
    if (cols.Takes(Sex))
        return;
    for (qsizetype i = 0; i < cols.Size(); ++i) {
        const QString label = i < sample.headers.size() ? HeadingAt(sample, i) : Term(EBioTerm::Sex);
        const bool oneLetter = label.trimmed().size() == 1 && label.trimmed()[0].isLetter();
        if (cols.IsOpen(i) &&
            (HoldsSexWords(sample.rows, i, sample.sexWords) || (oneLetter && HoldsSexCodes(sample.rows, i)))) {
            cols.Decide(i, Sex, label, EBioImportColRule::SexWords);
            return;
        }
    }
}

/// Where no heading names the births: the first open column that the word for a date heads alone, as a studbook heads
/// its foalings "Date", and whose cells are nearly all dates.
void DecideBirthsUnderADate(CBioImportColsDeciding& cols, const SSample& sample)
{
    if (cols.Takes(DateOfBirth))
        return;
    for (qsizetype i = 0; i < std::min(sample.positions.size(), cols.Size()); ++i) {
        const QString label = HeadingAt(sample, i);
        if (cols.IsOpen(i) && BioImportHeadingOf(label)->Is(EBioImportConcept::Date) &&
            sample.positions[i].HoldsBirths()) {
            cols.Decide(i, DateOfBirth, label, EBioImportColRule::BirthsUnderADate);
            return;
        }
    }
}

/// Of the open columns, whose headings name a day, a month or a year only where the cells show it ("DD", "MM"), the
/// cells of the sample.
FBioImportCellsOfPart CellsOfPartIn(const CBioImportColsDeciding& cols, const SSample& sample)
{
    return [&cols, &sample](qsizetype position, EBioImportConcept part) {
        return position < cols.Size() && (cols.IsOpen(position) || cols.Kind(position) == DateOfBirth) &&
               BioImportCellsAreOfPart(sample.rows, position, part);
    };
}

/// The column of the births, or else, where none gives them, the first open column that the word for a year heads
/// alone ("Année" beside "Jour" and "Mois"), which gives them with the days and the months.
qsizetype YearsOfTheBirths(CBioImportColsDeciding& cols, const SSample& sample)
{
    for (qsizetype i = 0; i < cols.Size(); ++i) {
        if (!cols.IsOpen(i) && cols.Kind(i) == DateOfBirth)
            return i;
    }
    for (qsizetype i = 0; i < cols.Size(); ++i) {
        const QString label = HeadingAt(sample, i);
        const auto heading = BioImportHeadingOf(label);
        const bool namesYears =
            heading->Is(EBioImportConcept::Year) || heading->NamesWhereCellsShow(EBioImportConcept::Year);
        if (cols.IsOpen(i) && namesYears &&
            BioImportBirthPartHeadings(sample.headers, i, CellsOfPartIn(cols, sample))) {
            cols.Decide(i, DateOfBirth, label, EBioImportColRule::PartOfTheBirths);
            return i;
        }
    }
    return -1;
}

/// Beside a column of years of birth, those of the days and the months are left out of the fields: the import reads
/// them into the dates of birth.
void DecideDaysAndMonthsOfTheBirths(CBioImportColsDeciding& cols, const SSample& sample)
{
    const qsizetype years = YearsOfTheBirths(cols, sample);
    const std::optional<SBioImportBirthParts> parts =
        BioImportBirthPartHeadings(sample.headers, years, CellsOfPartIn(cols, sample));
    if (!parts)
        return;
    for (const qsizetype part : {parts->day, parts->month}) {
        if (part >= 0 && cols.IsOpen(part))
            cols.Decide(part, Ignore, HeadingAt(sample, part), EBioImportColRule::PartOfTheBirths);
    }
}

/// Where no heading names the births, nor a month of them: the first open column that a year's word or a date
/// format's letters head alone ("Jahr", "YYYY") and whose cells are years in nearly every row gives them as years.
void DecideBirthsByTheirYears(CBioImportColsDeciding& cols, const SSample& sample)
{
    if (cols.Takes(DateOfBirth) || BioImportHeadingsNameAMonth(sample.headers))
        return;
    const qsizetype size = std::min(cols.Size(), sample.headers.size());
    for (qsizetype i = 0; i < size; ++i) {
        const QString label = HeadingAt(sample, i);
        if (cols.IsOpen(i) && BioImportHeadingNamesAYearAlone(label) &&
            BioImportYearsInNearlyEveryRow(sample.rows, i)) {
            cols.Decide(i, DateOfBirth, label, EBioImportColRule::BirthsByTheirYears);
            return;
        }
    }
}

/// Nearly every row holds a date there, not only a year.
bool HoldsDatesInNearlyEveryRow(const SCellClasses& cells, qsizetype rows)
{
    return cells.date && SCellClasses::kDatesPerFilledCell * rows <= 10 * cells.dates;
}

/// Where no heading names the births: the first open column of dates in nearly every row, under a heading that names
/// no other event, no parent and no person.
void DecideBirthsByTheirDates(CBioImportColsDeciding& cols, const SSample& sample)
{
    if (cols.Takes(DateOfBirth))
        return;
    const qsizetype size = std::min({cols.Size(), sample.headers.size(), sample.positions.size()});
    for (qsizetype i = 0; i < size; ++i) {
        const auto heading = BioImportHeadingOf(HeadingAt(sample, i));
        const bool namesOther =
            heading->NamesAnotherEvent() || heading->HoldsParentAsWord() || heading->Holds(EBioImportConcept::Person);
        if (cols.IsOpen(i) && !namesOther && HoldsDatesInNearlyEveryRow(sample.positions[i], sample.rows.size())) {
            cols.Decide(i, DateOfBirth, HeadingAt(sample, i), EBioImportColRule::BirthsByTheirDates);
            return;
        }
    }
}

/// Where the headings name no column: as under headings, where no column holds the set's own words for the sexes.
void DecideSexesByTheirWordsBesideCells(CBioImportColsDeciding& cols, const SSample& sample)
{
    if (std::ranges::none_of(sample.positions, &SCellClasses::sexWord))
        DecideSexesByTheirWords(cols, sample);
}

void DecideUserFieldsByHeadings(CBioImportColsDeciding& cols, const SSample& sample)
{
    for (qsizetype i = 0; i < cols.Size(); ++i) {
        if (cols.IsOpen(i))
            cols.Decide(i, UserField, HeadingAt(sample, i), EBioImportColRule::UserFieldByHeading);
    }
}

/// A user field of a column deduced from its cells is labelled by its heading, or else User1, User2, ... in the order
/// of those without one. `before`: the columns without a heading before it that are or become user fields.
QString LabelByPosition(const SSample& sample, qsizetype position, qsizetype before)
{
    return position < sample.headers.size() ? HeadingAt(sample, position) : CmnFill("User%1", before + 1);
}

/// Those after the header before the position that are still open become user fields too.
qsizetype UserFieldsWithoutHeadingBefore(const CBioImportColsDeciding& cols, const SSample& sample, qsizetype position)
{
    qsizetype before = 0;
    for (qsizetype i = sample.headers.size(); i < position; ++i)
        before += cols.IsOpen(i) || cols.Kind(i) == UserField ? 1 : 0;
    return before;
}

void DecideIdsByCells(CBioImportColsDeciding& cols, const SSample& sample)
{
    cols.Decide(IdPosition(sample.positions), AnimalId, "ID", EBioImportColRule::IdsByCells);
}

/// Column by column, the first kind still free that the cells suit. The first column of texts holds the names, unless
/// its texts repeat, which names no animal: it stays a user field, and no other column names the animals.
void DecideKindsByCells(CBioImportColsDeciding& cols, const SSample& sample)
{
    const QList<SCellClasses>& positions = sample.positions;
    const bool textIds = positions[IdPosition(positions)].text;
    bool namesKeptApart = false;
    const auto taken = [&](EBioImportColKind kind) { return cols.Takes(kind) || (kind == Name && namesKeptApart); };
    for (qsizetype i = 0; i < cols.Size(); ++i) {
        if (!cols.IsOpen(i))
            continue;
        const CElt column = ColumnForCells(taken, positions[i], textIds);
        if (column.kind == Name && HoldsFewDifferentCells(sample.rows, i)) {
            namesKeptApart = true;
            const QString label = LabelByPosition(sample, i, UserFieldsWithoutHeadingBefore(cols, sample, i));
            cols.Decide(i, UserField, label, EBioImportColRule::NamesKeptApart);
        } else if (column.kind != UserField) {
            cols.Decide(i, column.kind, column.label, EBioImportColRule::KindByCells);
        }
    }
}

/// The kinds that a header word gives whatever the cells hold, such as "Sex" over codes that are no sex words.
constexpr EBioImportColKind kKindsOfHeaderWords[] = {Sex, DateOfBirth, DateOfDeath, Title, NameSuffix};

/// Where the cells left a column open.
void DecideKindsOfHeaderWords(CBioImportColsDeciding& cols, const SSample& sample)
{
    for (qsizetype i = 0; i < std::min(sample.headers.size(), cols.Size()); ++i) {
        const QString label = HeadingAt(sample, i);
        const auto kind = cols.IsOpen(i) ? KindOfHeader(cols, {label.toUpper()}, true) : std::nullopt;
        if (kind && std::ranges::count(kKindsOfHeaderWords, kind->kind) > 0)
            cols.Decide(i, kind->kind, label, EBioImportColRule::HeadingOverCells);
    }
}

void DecideUserFieldsByCells(CBioImportColsDeciding& cols, const SSample& sample)
{
    const QList<SCellClasses>& positions = sample.positions;
    qsizetype withoutHeading = 0;
    for (qsizetype i = 0; i < cols.Size(); ++i) {
        if (cols.IsOpen(i)) {
            const EBioImportColDataType type = positions[i].date && !positions[i].text ? Date : Text;
            cols.Decide(i, UserField, LabelByPosition(sample, i, withoutHeading), EBioImportColRule::UserFieldByCells,
                        type);
        }
        withoutHeading += i >= sample.headers.size() && cols.Kind(i) == UserField ? 1 : 0;
    }
}

using FBioImportColDecision = void (*)(CBioImportColsDeciding&, const SSample&);

/// The order in which the rules decide the columns where the header names them; each decides only the columns that
/// those before it left open.
constexpr FBioImportColDecision kDecisionsByHeadings[] = {
    DecideKindsOfHeadings,    DecideLeftOutHeadings,    DecideKindsOfCellsBesideParents,
    DecideSexesByTheirWords,  DecideBirthsUnderADate,   DecideDaysAndMonthsOfTheBirths,
    DecideBirthsByTheirYears, DecideBirthsByTheirDates, DecideUserFieldsByHeadings,
};
/// And where it does not.
constexpr FBioImportColDecision kDecisionsByCells[] = {
    DecideIdsByCells,        DecideSexesByTheirWordsBesideCells, DecideKindsByCells, DecideKindsOfHeaderWords,
    DecideUserFieldsByCells,
};

std::optional<SBioImportColsDeduction> Decided(const SSample& sample, qsizetype size, const QString& dateFormat,
                                               std::span<const FBioImportColDecision> decisions)
{
    if (size == 0)
        return {};
    CBioImportColsDeciding cols(size, dateFormat);
    for (const FBioImportColDecision decide : decisions)
        decide(cols, sample);
    return cols.Finished(sample.headers, sample.rows);
}

std::optional<SBioImportColsDeduction> DecidedByHeadings(const QStringList& headers, const QList<QStringList>& rows,
                                                         const CBioImportCols& words,
                                                         const CBioImportHoldsNames& holdsNames)
{
    const QList<SCellClasses> positions = ClassifyPositions(words, rows);
    SSample sample{headers, rows, positions};
    const qsizetype namesByHeading = BioImportNameHeading(headers, holdsNames);
    const SIdHeading ids = ChooseIdHeading(headers, rows, namesByHeading >= 0).heading;
    sample.ids = ids.position;
    sample.idsRule = ids.rule;
    sample.names = namesByHeading >= 0 ? namesByHeading : NamesOfTheParents(headers, rows, sample.ids);
    sample.namesByHeading = namesByHeading >= 0;
    sample.separateNames = sample.ids >= 0 && sample.names >= 0;
    sample.sexWords = SexWordsOfTheSet(words);
    return Decided(sample, headers.size(), words.dateformat, kDecisionsByHeadings);
}

std::optional<SBioImportColsDeduction> DecidedByCells(const QStringList& headers, const QList<QStringList>& rows,
                                                      const CBioImportCols& words)
{
    // Which words stand for unknown parents is for the whole table to tell; here they only hide the parents.
    const QList<QStringList> known = WithoutWordsForUnknown(words, rows);
    const QList<SCellClasses> positions = ClassifyPositions(words, known);
    const bool holdsIds = IdPosition(positions) < positions.size();
    return Decided({headers, known, positions}, holdsIds ? positions.size() : 0, words.dateformat, kDecisionsByCells);
}

SBioImportColsDeduction UsualColumns(const QString& dateFormat)
{
    SBioImportColsDeduction usual;
    usual.cols.dateformat = dateFormat;
    usual.cols.columns = {{AnimalId, Text, "ID"},
                          {SireId, Text, Term(EBioTerm::Sire)},
                          {DamId, Text, Term(EBioTerm::Dam)},
                          {Sex, Text, Term(EBioTerm::Sex)},
                          {DateOfBirth, Date, Term(EBioTerm::DateOfBirth)}};
    usual.reasons.resize(usual.cols.columns.size());
    return usual;
}

} // namespace

SBioImportColsDeduction BioImportDeduceColumns(const QStringList& headers, const QList<QStringList>& rows,
                                               const QString& dateFormat)
{
    CBioImportCols words;
    words.dateformat = dateFormat;
    const CBioImportHoldsNames holdsNames = [&rows](qsizetype position) { return DifferWhereFilled(rows, position); };
    const std::optional<SBioImportColsDeduction> deduced = BioImportDecideHeadings(headers, holdsNames).nameTheColumns
                                                               ? DecidedByHeadings(headers, rows, words, holdsNames)
                                                               : DecidedByCells(headers, rows, words);
    return deduced ? *deduced : UsualColumns(dateFormat);
}

void CBioImportCols::Deduce(const QStringList& headers, const QList<QStringList>& rows, const QString& dateFormat)
{
    *this = BioImportDeduceColumns(headers, rows, dateFormat).cols;
}
