#include "tableimport/columns/survey.h"

#include "breeding/terminology.h"
#include "foundation/application/appinfo.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "tableimport/columns/headerwords.h"

namespace {

using enum EBioImportColKind;
using enum EBioImportColDataType;
using CElt = CBioImportCols::CElt;

bool IsIdKind(EBioImportColKind kind)
{
    return std::ranges::count(kBioImportIdKinds, kind) > 0;
}

/// Digits with a leading zero are a code, such as a tattoo or a postcode, that a number would not keep.
bool FitsIntegerField(const QString& cell)
{
    bool fits = false;
    cell.toInt(&fits);
    return fits && (cell.size() == 1 || !cell.startsWith('0'));
}

/// As the Columns page heads the column.
QString ColumnText(qsizetype position)
{
    return CmnFill("Col %1", position + 1);
}

/// A quoted list: 'a', 'b' and 'c'.
QString Quoted(const QStringList& texts)
{
    QStringList quoted;
    for (const QString& text : texts)
        quoted << '\'' + text + '\'';
    const QString last = quoted.takeLast();
    return quoted.isEmpty() ? last : quoted.join(", ") + " and " + last;
}

/// A sentence that follows the note on the words for unknown parents.
QString NullMarkerNote(const CBioImportCols& cols)
{
    if (!cols.ReadsNullMarkerAsEmpty())
        return {};
    return CmnFill(" Databases write '%1' for every missing value, so it is read as an empty cell in every column.",
                   kBioImportNullMarker.toString());
}

} // namespace

CBioImportCellTypes::CBioImportCellTypes(const QList<CBioImportCols::CElt>& columns, const QString& dateFormat)
    : m_cells(columns.size())
{
    if (!dateFormat.isEmpty())
        m_dates.emplace(dateFormat);
    for (const CElt& column : columns)
        m_isId << IsIdKind(column.kind);
}

void CBioImportCellTypes::Add(const QStringList& row)
{
    for (qsizetype i = 0; i < std::min(row.size(), m_cells.size()); ++i) {
        const QString cell = row[i].trimmed();
        if (cell.isEmpty())
            continue;
        SCells& cells = m_cells[i];
        if (cell == kBioImportNullMarker) {
            cells.nullMarkers = true;
            m_idNullMarkers = m_idNullMarkers || m_isId[i];
            continue;
        }
        if (m_isId[i])
            m_idsAreIntegers = m_idsAreIntegers && BioImportWholeNumber(cell).has_value();
        AddDate(cells, cell);
        if (!cells.allDecimal)
            continue;
        cells.allDecimal = CmnIsDecimalText(cell);
        cells.allInteger = cells.allInteger && CmnIsIntegerText(cell);
        cells.allFitField = cells.allFitField && FitsIntegerField(cell);
    }
}

void CBioImportCellTypes::AddDate(SCells& cells, const QString& cell) const
{
    if (!cells.allDates)
        return;
    cells.allDates = m_dates && !m_dates->Read(cell).IsEmpty();
    cells.someDateNotWhole = cells.someDateNotWhole || !CmnIsIntegerText(cell);
}

CBioImportCellTypes::SCells CBioImportCellTypes::Seen(qsizetype position) const
{
    SCells cells = m_cells[position];
    if (cells.nullMarkers && !m_nullMarkersAreEmpty)
        cells.allDecimal = cells.allInteger = cells.allFitField = cells.allDates = false;
    return cells;
}

bool CBioImportCellTypes::HoldsDates(qsizetype position) const
{
    const SCells cells = Seen(position);
    return cells.allDates && cells.someDateNotWhole;
}

EBioImportColDataType CBioImportCellTypes::UserFieldType(qsizetype position, EBioImportColDataType fallback) const
{
    const SCells cells = Seen(position);
    if (!cells.allDecimal)
        return fallback;
    if (!cells.allInteger)
        return Number;
    return cells.allFitField ? Integer : Text;
}

void CBioImportCellTypes::Apply(QList<CBioImportCols::CElt>& columns,
                                const QList<EBioImportColDataType>& fallbacks) const
{
    const bool idsAreIntegers = m_idsAreIntegers && (m_nullMarkersAreEmpty || !m_idNullMarkers);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (m_isId[i])
            columns[i].dataType = idsAreIntegers ? Integer : Text;
        else if (columns[i].kind == UserField)
            columns[i].dataType = UserFieldType(i, fallbacks[i]);
    }
}

void BioImportLabelUserFieldsByPosition(QList<CBioImportCols::CElt>& columns, const QStringList& headers)
{
    int unlabelled = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].kind == UserField && columns[i].label.isEmpty())
            columns[i].label = i < headers.size() ? headers[i].trimmed() : CmnFill("User%1", ++unlabelled);
    }
}

CBioImportColsSurvey::CBioImportColsSurvey(const CBioImportCols& deduced, const QStringList& headers)
    : m_deduced(deduced), m_headers(headers), m_types(deduced.columns, deduced.dateformat), m_idCells(deduced),
      m_parentsIdColumn(deduced), m_sexCodes(deduced)
{
    m_animalIdPosition = deduced.Position(AnimalId);
    if (!BioImportHeadersNameTheColumns(headers)) {
        m_namedParents.emplace(deduced);
        m_lateParents.emplace(deduced);
        return;
    }
    const bool separateParentNames = deduced.Position(SireName) >= 0 || deduced.Position(DamName) >= 0;
    const qsizetype sire = deduced.Position(SireId);
    const qsizetype dam = deduced.Position(DamId);
    m_namePosition = deduced.Position(Name);
    if (!separateParentNames && m_animalIdPosition >= 0 && m_namePosition >= 0 && sire >= 0 && dam >= 0) {
        m_idPosition = m_animalIdPosition;
        m_parentPositions = {sire, dam};
    } else {
        m_namePosition = -1;
    }
}

void CBioImportColsSurvey::Add(const QStringList& row)
{
    // A row of empty cells, as spreadsheets write them, holds no animal, and the import drops it as such.
    if (std::ranges::all_of(row, [](const QString& cell) { return cell.trimmed().isEmpty(); }))
        return;
    m_types.Add(row);
    m_idCells.Add(row);
    m_parentsIdColumn.Add(row);
    m_sexCodes.Add(row);
    ++m_rows;
    if (m_animalIdPosition >= 0)
        m_idsAreRowNumbers = m_idsAreRowNumbers && row.value(m_animalIdPosition).trimmed() == QString::number(m_rows);
    if (m_namedParents) {
        m_namedParents->Add(row);
        m_lateParents->Add(row);
    }
    if (m_idPosition < 0)
        return;
    const auto insert = [](QSet<QString>& set, const QString& cell) {
        if (const QString text = cell.trimmed(); !text.isEmpty())
            set.insert(text.toUpper());
    };
    insert(m_ids, row.value(m_idPosition));
    insert(m_names, row.value(m_namePosition));
    if (const QString name = row.value(m_namePosition).trimmed(); !name.isEmpty())
        m_writtenNames.insert(name);
    for (const qsizetype position : std::as_const(m_parentPositions))
        insert(m_parents, row.value(position));
}

/// Every row has a name of its own, some parent is found among the names and not among the IDs, and none among the
/// IDs that is not also a name. Otherwise the parents are IDs, as the header says.
bool CBioImportColsSurvey::ParentsAreNames() const
{
    if (m_idPosition < 0 || !NamesAreWhole())
        return false;
    bool onlyNamed = false;
    for (const QString& parent : m_parents) {
        const bool isName = m_names.contains(parent);
        const bool isId = m_ids.contains(parent);
        if (!isName && isId)
            return false;
        onlyNamed = onlyNamed || (isName && !isId);
    }
    return onlyNamed;
}

std::optional<CBioImportColsSurvey::SLinks> CBioImportColsSurvey::ProvenLinks() const
{
    const std::optional<SLinks> links = m_namedParents ? m_namedParents->Links() : std::nullopt;
    const SLinks deduced = {m_animalIdPosition, m_deduced.Position(SireId), m_deduced.Position(DamId)};
    return links == deduced ? std::nullopt : links;
}

CElt CBioImportColsSurvey::IdColumnBesideNames(qsizetype position) const
{
    const QString& label = m_deduced.columns[position].label;
    return m_idsAreRowNumbers ? CElt{Ignore, Text, label}
                              : CElt{UserField, m_types.UserFieldType(position, Text), label};
}

void CBioImportColsSurvey::LinkByNameColumn(CBioImportCols& cols) const
{
    cols.columns[m_idPosition] = IdColumnBesideNames(m_idPosition);
    cols.columns[m_namePosition].kind = AnimalId;
    // The parents are written as the names are, and only their case tells such animals apart.
    cols.cs = cols.cs || NamesDifferOnlyInCase();
    for (const qsizetype position : {m_namePosition, m_parentPositions[0], m_parentPositions[1]})
        cols.columns[position].dataType = Text;
}

/// A column that its cells made a parent's, as they would have made it without the parents' columns.
CElt CBioImportColsSurvey::FormerParentColumn(const CBioImportCols& cols, qsizetype position) const
{
    if (m_types.HoldsDates(position) && !cols.Find(DateOfBirth))
        return {DateOfBirth, Date, BioTerm(EBioTerm::DateOfBirth, EBioTermFlag::UpperCase)};
    return {UserField, m_types.UserFieldType(position, Text), {}};
}

void CBioImportColsSurvey::LinkByProvenColumns(CBioImportCols& cols, const SLinks& links) const
{
    for (qsizetype i = 0; i < cols.columns.size(); ++i) {
        CElt& column = cols.columns[i];
        if (i == links.name)
            column = {AnimalId, Text, column.label};
        else if (i == links.sire)
            column = {SireId, Text, BioTerm(EBioTerm::Sire, EBioTermFlag::UpperCase) + " ID"};
        else if (i == links.dam)
            column = {DamId, Text, BioTerm(EBioTerm::Dam, EBioTermFlag::UpperCase) + " ID"};
        else if (column.kind == AnimalId)
            column = IdColumnBesideNames(i);
        else if (IsIdKind(column.kind))
            column = FormerParentColumn(cols, i);
        else if (column.kind == UserField)
            column.label.clear();
    }
    cols.cs = cols.cs || m_namedParents->NamesDifferOnlyInCase();
    cols.nullid = m_namedParents->WordsForUnknown(links).join(',');
    // Numbered again, now that columns taken for parents are user fields.
    BioImportLabelUserFieldsByPosition(cols.columns, m_headers);
}

CBioImportCols CBioImportColsSurvey::Result() const
{
    CBioImportCols cols = m_deduced;
    QList<EBioImportColDataType> fallbacks;
    for (const CElt& column : std::as_const(cols.columns))
        fallbacks << (column.dataType == Date ? Date : Text);
    TypesOfCells().Apply(cols.columns, fallbacks);
    m_sexCodes.Apply(cols);
    if (ParentsAreNames()) {
        QStringList words = WordsForUnknown();
        words.removeIf([this](const QString& word) { return m_names.contains(word.toUpper()); });
        cols.nullid = words.join(',');
        LinkByNameColumn(cols);
    } else if (const std::optional<SLinks> links = ProvenLinks()) {
        LinkByProvenColumns(cols, *links);
        return cols;
    } else {
        if (m_lateParents)
            m_lateParents->Apply(cols, m_headers);
        ChooseIdOptions(cols);
    }
    cols.addidfield = cols.addidfield || NeedsIdField(cols);
    return cols;
}

CBioImportCellTypes CBioImportColsSurvey::TypesOfCells() const
{
    CBioImportCellTypes types = m_types;
    if (WordsForUnknown().contains(kBioImportNullMarker))
        types.TakeNullMarkersForEmpty();
    return types;
}

QStringList CBioImportColsSurvey::WordsForUnknown() const
{
    if (const QStringList late = m_lateParents ? m_lateParents->WordsForUnknown() : QStringList(); !late.isEmpty())
        return late;
    return m_deduced.Find(SireId) && m_deduced.Find(DamId) ? m_idCells.WordsForUnknown() : QStringList();
}

/// IDs that would be one number, such as 7 and 007, are kept apart as text.
bool CBioImportColsSurvey::KeepsIdsApartAsText() const
{
    return !m_idCells.NumberTwins().isEmpty();
}

bool CBioImportColsSurvey::KeepsIdsApartByCase(const CBioImportCols& cols) const
{
    const CElt* ids = cols.Find(AnimalId);
    return ids && ids->dataType == Text && !m_idCells.CaseTwins().isEmpty();
}

/// The words for unknown parents, and the ID type and case under which no two IDs of rows are one.
void CBioImportColsSurvey::ChooseIdOptions(CBioImportCols& cols) const
{
    if (m_animalIdPosition < 0)
        return;
    const QStringList words = WordsForUnknown();
    cols.nullid = words.join(',');
    const EBioImportColDataType type = !KeepsIdsApartAsText() && m_idCells.AreIntegersBesides(words) ? Integer : Text;
    for (CElt& column : cols.columns) {
        if (IsIdKind(column.kind))
            column.dataType = type;
    }
    cols.cs = cols.cs || KeepsIdsApartByCase(cols);
}

/// The animals are named, and their IDs are not the record numbers, which keep themselves.
bool CBioImportColsSurvey::NeedsIdField(const CBioImportCols& cols) const
{
    return cols.Find(Name) && cols.Position(AnimalId) == m_animalIdPosition && m_animalIdPosition >= 0 &&
           !m_idsAreRowNumbers;
}

QString CBioImportColsSurvey::IdColumnNote(const QString& column) const
{
    return m_idsAreRowNumbers ? CmnFill("%1 holds the numbers that the animals receive in any case, and is not "
                                        "imported.",
                                        column)
                              : CmnFill("%1 is kept as a user field.", column);
}

std::optional<qsizetype> CBioImportColsSurvey::ParentsIdPosition() const
{
    if (m_animalIdPosition < 0 || ParentsAreNames() || ProvenLinks())
        return {};
    return m_parentsIdColumn.Position(WordsForUnknown(), m_idCells);
}

CElt CBioImportColsSurvey::FormerIdColumn() const
{
    const bool holdsNames = !m_deduced.Find(Name) && m_types.UserFieldType(m_animalIdPosition, Text) == Text;
    return holdsNames ? CElt{Name, Text, m_deduced.columns[m_animalIdPosition].label}
                      : IdColumnBesideNames(m_animalIdPosition);
}

std::optional<CBioImportCols> CBioImportColsSurvey::LinkedByTheParentsColumn() const
{
    const std::optional<qsizetype> position = ParentsIdPosition();
    if (!position)
        return {};
    CBioImportCols cols = m_deduced;
    const EBioImportColDataType type = m_types.UserFieldType(*position, Text) == Integer ? Integer : Text;
    for (CElt& column : cols.columns) {
        if (IsIdKind(column.kind))
            column.dataType = type;
    }
    cols.columns[m_animalIdPosition] = FormerIdColumn();
    cols.columns[*position] = {AnimalId, type, m_deduced.columns[*position].label};
    return cols;
}

QString CBioImportColsSurvey::ParentsIdColumnNote(qsizetype position) const
{
    const QString former = m_deduced.columns[m_animalIdPosition].label;
    const QString linked =
        CmnFill("The parents in '%1' and '%2' are given by the column '%3', not by '%4', so the animals are linked by "
                "'%3'.",
                m_deduced.Find(SireId)->label, m_deduced.Find(DamId)->label, m_deduced.columns[position].label, former);
    const QString formerColumn = CmnFill("The column '%1'", former);
    return linked + ' ' +
           (FormerIdColumn().kind == Name ? formerColumn + " holds their names." : IdColumnNote(formerColumn));
}

QString CBioImportColsSurvey::ParentsOfNoRowText(qsizetype ofNoRow, qsizetype all, const QString& idColumn) const
{
    if (ofNoRow == 0)
        return {};
    return CmnFill("%1 of the %2 parents in '%3' and '%4' are in no row of '%5', so a %6 without a row of its own is "
                   "made for each.",
                   CmnThousandsText64(ofNoRow), CmnThousandsText64(all), m_deduced.Find(SireId)->label,
                   m_deduced.Find(DamId)->label, idColumn, BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase));
}

/// Where parents name no row, as when a registry names parents that the table holds no row of, or when the parent
/// cells mean another column than the IDs.
QString CBioImportColsSurvey::ParentsOfNoRowNote() const
{
    if (m_animalIdPosition < 0)
        return {};
    const CBioImportParentsIdColumn::SParents parents = m_parentsIdColumn.Parents(WordsForUnknown(), m_idCells);
    const qsizetype ofNoRow = parents.all - parents.ofRows;
    return ParentsOfNoRowText(ofNoRow, parents.all, m_deduced.columns[m_animalIdPosition].label);
}

QString CBioImportColsSurvey::Note() const
{
    if (const std::optional<qsizetype> position = ParentsIdPosition())
        return ParentsIdColumnNote(*position);
    const CBioImportCols cols = Result();
    QStringList lines = {LinksNote(), m_lateParents ? m_lateParents->Note() : QString(), NullIdNote(cols),
                         m_sexCodes.Note()};
    if (!ParentsAreNames() && !ProvenLinks())
        lines << IdKeepingNotes(cols) << ParentsOfNoRowNote();
    lines << LeftOutColumnsNote(cols);
    lines.removeAll(QString());
    return lines.join('\n');
}

QString CBioImportColsSurvey::NullIdNote(const CBioImportCols& cols) const
{
    const QStringList words = cols.NullIds();
    if (words.isEmpty())
        return {};
    return CmnFill(words.size() == 1 ? "%1 names no %2 of the table but stands for parents, so it is taken for "
                                       "an unknown parent (Null ID)."
                                     : "%1 name no %2 of the table but stand for parents, so they are taken for "
                                       "unknown parents (Null ID).",
                   Quoted(words), BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase)) +
           NullMarkerNote(cols);
}

QStringList CBioImportColsSurvey::IdKeepingNotes(const CBioImportCols& cols) const
{
    QStringList notes;
    if (KeepsIdsApartAsText())
        notes << CmnFill("The IDs %1 are one number written in two ways, so the IDs are read as text to tell those "
                         "animals apart.",
                         Quoted(m_idCells.NumberTwins()));
    if (KeepsIdsApartByCase(cols))
        notes << CmnFill("The IDs %1 differ only in case, so 'Case Sensitive IDs' is ticked to tell those animals "
                         "apart.",
                         Quoted(m_idCells.CaseTwins()));
    if (NeedsIdField(cols))
        notes << CmnFill("The IDs in '%1' are not the numbers 1, 2, 3, ... that the animals receive, so 'Create ID "
                         "field' is ticked to keep them in the field 'Input ID'.",
                         cols.columns[m_animalIdPosition].label);
    return notes;
}

QString CBioImportColsSurvey::LeftOutColumnsNote(const CBioImportCols& cols) const
{
    for (qsizetype i = 0; i < std::min(m_headers.size(), cols.columns.size()); ++i) {
        const QString header = m_headers[i].trimmed();
        if (cols.columns[i].kind == Ignore && BioImportHeaderIsInbreeding(header.toUpper()))
            return CmnFill("The column '%1' holds figures that %2 works out itself, so it is not imported.", header,
                           CmnGetAppInfo().applicationTitle);
    }
    return {};
}

QString CBioImportColsSurvey::LinksNote() const
{
    if (ParentsAreNames()) {
        return CmnFill("The parents are given by the names in the column '%1', so the animals are linked by name. ",
                       m_deduced.columns[m_namePosition].label) +
               IdColumnNote(CmnFill("The column '%1'", m_deduced.columns[m_idPosition].label)) +
               (NamesDifferOnlyInCase() ? " Some names differ only in case, so 'Case Sensitive IDs' is ticked to "
                                          "tell those animals apart."
                                        : QString());
    }
    if (const std::optional<SLinks> links = ProvenLinks())
        return ProvenLinksNote(*links);
    return UnprovenLinksNote();
}

QString CBioImportColsSurvey::ProvenLinksNote(const SLinks& links) const
{
    const EBioTermFlags plural = EBioTermFlag::Plural | EBioTermFlag::LowerCase;
    const QString linked =
        CmnFill("No header names the columns, but %1 holds a different name in each row, %2 only names of %3 among "
                "them and %4 only names of %5: so the animals are linked by name, with the %6 in %2 and the %7 in %4.",
                ColumnText(links.name), ColumnText(links.sire), BioSexTerm(EBioSex::Male, plural),
                ColumnText(links.dam), BioSexTerm(EBioSex::Female, plural),
                BioTerm(EBioTerm::Sire, EBioTermFlag::LowerCase), BioTerm(EBioTerm::Dam, EBioTermFlag::LowerCase));
    const bool idsBesideNames = m_animalIdPosition >= 0 && m_animalIdPosition != links.name;
    return idsBesideNames ? linked + ' ' + IdColumnNote(ColumnText(m_animalIdPosition)) : linked;
}

/// Where columns hold nothing but the names, and the sexes do not show which of them are the parents.
QString CBioImportColsSurvey::UnprovenLinksNote() const
{
    if (!m_namedParents || m_namedParents->Links())
        return {};
    const QList<qsizetype> columns = m_namedParents->ColumnsOfNames();
    const bool deducedAmongThem = columns.contains(m_deduced.Position(SireId)) &&
                                  columns.contains(m_deduced.Position(DamId)) &&
                                  m_animalIdPosition == m_namedParents->NamePosition();
    if (columns.size() < 2 || deducedAmongThem)
        return {};
    QStringList texts;
    for (const qsizetype position : columns)
        texts << ColumnText(position);
    const QString last = texts.takeLast();
    return CmnFill("No header names the columns. %1 and %2 hold only names that %3 holds, one in each row, but the "
                   "sexes do not show which holds the %4 and which the %5: to link the animals by these names, "
                   "choose the fields with Customize.",
                   texts.join(", "), last, ColumnText(m_namedParents->NamePosition()),
                   BioTerm(EBioTerm::Sire, EBioTermFlag::LowerCase), BioTerm(EBioTerm::Dam, EBioTermFlag::LowerCase));
}
