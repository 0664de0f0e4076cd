#include "foundation/textfiles/csvcell.h"
#include "tableimport/columns/importcols.h"

#include "breeding/terminology.h"
#include "foundation/dates/datetext.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "tableimport/columns/celltypes.h"
#include "tableimport/columns/dateformat.h"
#include "tableimport/columns/decisions.h"
#include "tableimport/columns/headingcells.h"
#include "tableimport/columns/headingsdecision.h"
#include "tableimport/columns/idcells.h"
#include "tableimport/columns/unknownparents.h"
#include "tableimport/columns/vocabulary.h"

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
    /// (HeadingOfTheIds, BioImportNameHeading).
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
    /// A parent's letter over the sexes' codes, as M or F heads a column of M and F.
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

/// Nothing when the header suits no kind that is still free.
std::optional<EBioImportColKind> KindOfHeader(const CBioImportCols& cols, const SHeading& heading, bool separateNames)
{
    for (const SHeaderRule& rule : kHeaderRules) {
        // The header first, since most suit no rule, and a table can have thousands of columns to look through.
        if (!Passes(rule, heading) || ParentRuleRefuses(rule, heading))
            continue;
        const EBioImportColKind kind = separateNames ? rule.kind : rule.idKind.value_or(rule.kind);
        const bool awaitsIds = separateNames && rule.idKind && !cols.Find(*rule.idKind);
        if (!awaitsIds && !cols.Find(kind))
            return kind;
    }
    return {};
}

/// Every filled cell is a word or a letter that some language writes for a sex, and two different ones stand there.
bool HoldsSexCodes(const QList<QStringList>& rows, qsizetype position)
{
    constexpr EBioImportConcept kOfSexes[] = {EBioImportConcept::Male, EBioImportConcept::Female,
                                              EBioImportConcept::Neutered, EBioImportConcept::Spayed};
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

/// A single letter that some language writes for a parent, as F, M or V, over cells that say that the column holds the
/// sexes: the letter then stands for the sexes, not for a parent.
bool HeadsSexesByAParentsLetter(const QString& upper, const QList<QStringList>& rows, qsizetype position)
{
    return BioImportHeadingOf(upper)->IsParentsLetter() && HoldsSexCodes(rows, position);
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

/// The IDs' column as the deduction from headings takes it, and what it read of the parents to choose it, on which
/// the reasons why it took none rest too.
struct SIdChoice
{
    qsizetype heading = -1;
    SParentsCells parents;
};

qsizetype IdHeading(const QStringList& headers, const QList<QStringList>& rows, const QSet<QString>& parents,
                    bool namesStandIn)
{
    const auto upper = [&headers](qsizetype i) { return CmnCSVCellText(headers[i]).toUpper(); };
    qsizetype heading = -1;
    for (qsizetype i = 0; i < headers.size() && heading < 0; ++i) {
        if (BioImportHeaderIsAnimalId(upper(i)))
            heading = i;
    }
    // Another heading that holds an ID word, whose cells differ in every row: of several, the first that the parents'
    // cells name, else the first that does not merely number the rows, as a catalogue's "Cat No" does beside "Reg No".
    qsizetype named = -1;
    qsizetype unique = -1;
    qsizetype numbering = -1;
    for (qsizetype i = 0; i < headers.size(); ++i) {
        // A second heading of the IDs themselves is a user field.
        if (BioImportHeaderIsAnimalId(upper(i)) || !BioImportHeaderHoldsAnIdWord(upper(i)) ||
            !DifferInEveryRow(rows, i))
            continue;
        qsizetype& first = NamedByParents(rows, i, parents) ? named : NumbersTheRows(rows, i) ? numbering : unique;
        if (first < 0)
            first = i;
    }
    // The heading of the IDs themselves, unless its cells merely number the rows, which no parent names, beside such
    // another heading, as a catalogue's "No" stands beside its registrations.
    if (heading >= 0 &&
        (!NumbersTheRows(rows, heading) || NamedByParents(rows, heading, parents) || (named < 0 && unique < 0)))
        return heading;
    for (const qsizetype ids : {named, unique, numbering}) {
        if (ids >= 0)
            return ids;
    }
    if (namesStandIn)
        return -1;
    // Where no heading names the animals: the first other column whose cells differ in every row and are named so,
    // or where the rows at the start name no parent yet, the first whose cells differ, which the whole table checks.
    for (qsizetype i = 0; i < headers.size(); ++i) {
        if (!BioImportHeadingIsPartOfAPedigree(headers[i]) && DifferInEveryRow(rows, i) &&
            (parents.isEmpty() || NamedByParents(rows, i, parents)))
            return i;
    }
    return -1;
}

SIdChoice ChooseIdHeading(const QStringList& headers, const QList<QStringList>& rows, bool namesStandIn)
{
    SIdChoice choice{-1, ReadParentsCells(headers, rows)};
    choice.heading = IdHeading(headers, rows, choice.parents.cells, namesStandIn);
    return choice;
}

} // namespace

qsizetype BioImportIdHeading(const QStringList& headers, const QList<QStringList>& rows, bool namesStandIn)
{
    return ChooseIdHeading(headers, rows, namesStandIn).heading;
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

/// In two visits, so that names which stand before their IDs are still recognised.
void AddColumnsFromHeaders(CBioImportCols& cols, const QStringList& headers, const QList<QStringList>& rows,
                           qsizetype ids, qsizetype names, bool separateNames)
{
    cols.columns.resize(headers.size());
    const auto [siresByRegistryWords, damsByRegistryWords] = BioImportParentsByRegistryWords(headers);
    for (const bool lastVisit : {false, true}) {
        for (qsizetype i = 0; i < headers.size(); ++i) {
            if (cols.columns[i].kind != Ignore)
                continue;
            const QString label = CmnCSVCellText(headers[i]);
            const QString upper = label.toUpper();
            const SHeading heading = {upper,
                                      i == names,
                                      i == ids,
                                      siresByRegistryWords && BioImportHeaderIsSireByRegistryWords(upper),
                                      damsByRegistryWords && BioImportHeaderIsDamByRegistryWords(upper),
                                      HeadsSexesByAParentsLetter(upper, rows, i)};
            if (const auto kind = KindOfHeader(cols, heading, separateNames))
                cols.columns[i] = {*kind, BioImportColDataTypesForKind(*kind).first(), label};
            else if (lastVisit)
                cols.columns[i] = {LeftOut(label.toUpper()) ? Ignore : UserField, Text, label};
        }
    }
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
CElt ColumnForCells(const CBioImportCols& cols, const SCellClasses& cells, bool textIds)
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
        if (suits && !cols.Find(column.kind))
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

/// The kinds that a header word gives whatever the cells hold, such as "Sex" over codes that are no sex words.
constexpr EBioImportColKind kKindsOfHeaderWords[] = {Sex, DateOfBirth, DateOfDeath, Title, NameSuffix};

/// Where the cells left a user field.
void TakeKindsOfHeaderWords(CBioImportCols& cols, const QStringList& headers)
{
    for (qsizetype i = 0; i < std::min(headers.size(), cols.columns.size()); ++i) {
        const QString label = CmnCSVCellText(headers[i]);
        const auto kind =
            cols.columns[i].kind == UserField ? KindOfHeader(cols, {label.toUpper()}, true) : std::nullopt;
        if (kind && std::ranges::count(kKindsOfHeaderWords, *kind) > 0)
            cols.columns[i] = {*kind, BioImportColDataTypesForKind(*kind).first(), label};
    }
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

/// A column of texts that repeat names no animal: it stays a user field, and the animals are named as without one.
void KeepNamesApart(CBioImportCols& cols, const QList<QStringList>& rows)
{
    const qsizetype names = cols.Position(Name);
    if (names >= 0 && HoldsFewDifferentCells(rows, names))
        cols.columns[names] = {UserField, Text, {}};
}

void AddColumnsFromCells(CBioImportCols& cols, const QStringList& headers, const QList<QStringList>& rows)
{
    const QList<SCellClasses> positions = ClassifyPositions(cols, rows);
    const qsizetype idPosition = IdPosition(positions);
    if (idPosition == positions.size())
        return;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        cols.columns << (i == idPosition ? CElt{AnimalId, Text, "ID"}
                                         : ColumnForCells(cols, positions[i], positions[idPosition].text));
    }
    TakeKindsOfHeaderWords(cols, headers);
    KeepNamesApart(cols, rows);
    BioImportLabelUserFieldsByPosition(cols.columns, headers);
}

/// Where the headings name the parents alone, in a table headed in a language that the vocabulary does not hold
/// ("Zk;Izena;Sexua;Sire;Dam"): of the columns that they leave user fields, the cells take the first of sex words for
/// the sexes and the first of texts that differ in every row for the names, as where no heading names any column.
void TakeKindsOfCellsBesideParents(CBioImportCols& cols, const QStringList& headers, const QList<QStringList>& rows)
{
    if (BioImportHeadersNameTheAnimals(headers, [](qsizetype) { return false; }) ||
        BioImportAnyHeaderIs(headers, BioImportHeaderHoldsAnIdWord))
        return;
    const QList<SCellClasses> positions = ClassifyPositions(cols, rows);
    for (qsizetype i = 0; i < std::min(positions.size(), cols.columns.size()); ++i) {
        if (cols.columns[i].kind != UserField)
            continue;
        const QString label = cols.columns[i].label;
        if (positions[i].sexWord && !cols.Find(Sex))
            cols.columns[i] = {Sex, Text, label};
        else if (positions[i].text && !positions[i].sexWord && !cols.Find(Name) && DifferInEveryRow(rows, i))
            cols.columns[i] = {Name, Text, label};
    }
}

/// Every filled cell is a word of the vocabulary for a sex, and both sexes stand among them.
bool HoldsSexWords(const QList<QStringList>& rows, qsizetype position)
{
    bool male = false;
    bool female = false;
    for (const QStringList& row : rows) {
        const QString cell = CmnCSVCellText(row.value(position)).toUpper();
        if (cell.isEmpty())
            continue;
        const EBioSex sex = BioImportSexOfWord(cell);
        if (sex == EBioSex::Unknown)
            return false;
        (sex == EBioSex::Male ? male : female) = true;
    }
    return male && female;
}

/// Where no heading names the sexes: the first user field whose cells are the breeders' words for both sexes, under a
/// heading that the vocabulary does not name, or their codes under a single letter, as the German G heads M and W.
void TakeSexesByTheirWords(CBioImportCols& cols, const QList<QStringList>& rows)
{
    if (cols.Find(Sex))
        return;
    for (qsizetype i = 0; i < cols.columns.size(); ++i) {
        const bool oneLetter =
            cols.columns[i].label.trimmed().size() == 1 && cols.columns[i].label.trimmed()[0].isLetter();
        if (cols.columns[i].kind == UserField && (HoldsSexWords(rows, i) || (oneLetter && HoldsSexCodes(rows, i)))) {
            cols.columns[i] = {Sex, Text, cols.columns[i].label};
            return;
        }
    }
}

/// By the cells of the start of the table, as the whole of it decides them.
void RefineDataTypes(CBioImportCols& cols, const QList<QStringList>& rows)
{
    CBioImportCellTypes types(cols.columns);
    CBioImportIdCells ids(cols);
    for (const QStringList& row : rows) {
        types.Add(row);
        ids.Add(row);
    }
    QList<EBioImportColDataType> fallbacks;
    for (const CElt& column : std::as_const(cols.columns))
        fallbacks << column.dataType;
    types.Apply(cols.columns, fallbacks);
    const EBioImportColDataType idType = BioImportIdType(ids, {});
    for (CElt& column : cols.columns) {
        if (std::ranges::count(kBioImportIdKinds, column.kind) > 0)
            column.dataType = idType;
    }
}

QList<CElt> UsualColumns()
{
    return {{AnimalId, Text, "ID"},
            {SireId, Text, Term(EBioTerm::Sire)},
            {DamId, Text, Term(EBioTerm::Dam)},
            {Sex, Text, Term(EBioTerm::Sex)},
            {DateOfBirth, Date, Term(EBioTerm::DateOfBirth)}};
}

} // namespace

void CBioImportCols::Deduce(const QStringList& headers, const QList<QStringList>& rows, const QString& dateFormat)
{
    CBioImportCols deduced;
    deduced.dateformat = dateFormat;

    const CBioImportHoldsNames holdsNames = [&rows](qsizetype position) { return DifferWhereFilled(rows, position); };
    if (BioImportDecideHeadings(headers, holdsNames).nameTheColumns) {
        const qsizetype namesByHeading = BioImportNameHeading(headers, holdsNames);
        const qsizetype ids = BioImportIdHeading(headers, rows, namesByHeading >= 0);
        const qsizetype names = namesByHeading >= 0 ? namesByHeading : NamesOfTheParents(headers, rows, ids);
        const bool separateNames = ids >= 0 && names >= 0;
        AddColumnsFromHeaders(deduced, headers, rows, ids, names, separateNames);
        if (ids >= 0 && names < 0)
            TakeKindsOfCellsBesideParents(deduced, headers, rows);
        TakeSexesByTheirWords(deduced, rows);
        RefineDataTypes(deduced, rows);
    } else {
        // Which words stand for unknown parents is for the whole table to tell; here they only hide the parents.
        const QList<QStringList> known = WithoutWordsForUnknown(deduced, rows);
        AddColumnsFromCells(deduced, headers, known);
        RefineDataTypes(deduced, known);
    }
    if (deduced.columns.isEmpty())
        deduced.columns = UsualColumns();
    *this = deduced;
}
