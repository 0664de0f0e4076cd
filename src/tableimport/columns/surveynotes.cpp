#include "breeding/terminology.h"
#include "foundation/application/appinfo.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "foundation/textfiles/csvcell.h"
#include "tableimport/columns/headerwords.h"
#include "tableimport/columns/survey.h"

namespace {

using enum EBioImportColKind;
using enum EBioImportLinking;
using CElt = CBioImportCols::CElt;

/// A quoted list: 'a', 'b' and 'c'.
QString Quoted(const QStringList& texts)
{
    QStringList quoted;
    for (const QString& text : texts)
        quoted << '\'' + text + '\'';
    return BioImportListed(quoted);
}

/// After the words for unknown parents, if any.
QString NullMarkerNote(const CBioImportCols& cols)
{
    if (!cols.ReadsNullMarkerAsEmpty())
        return {};
    return CmnFill("Databases write '%1' for every missing value, so it is read as an empty cell in every column.",
                   kBioImportNullMarker.toString());
}

/// The columns are named by their headings, or else by their places, as the messages of the import name them.
QString ParentsOfNoRowText(const CBioImportCols& cols, const QStringList& headers, qsizetype ofNoRow, qsizetype all)
{
    if (ofNoRow == 0)
        return {};
    return CmnFill(
        ofNoRow == 1 ? "1 of the %2 parents in '%3' and '%4' is in no row of '%5', so a %6 without a row of its own is "
                       "made for it."
                     : "%1 of the %2 parents in '%3' and '%4' are in no row of '%5', so a %6 without a row of its own "
                       "is made for each.",
        CmnThousandsText64(ofNoRow), CmnThousandsText64(all), BioImportColumnName(headers, cols.Position(SireId)),
        BioImportColumnName(headers, cols.Position(DamId)), BioImportColumnName(headers, cols.Position(AnimalId)),
        BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase));
}

/// How a note opens where the import takes no column for the parents by its heading: a table without a header line
/// has none, and the headings of another may be in words that the import does not know.
QString NoHeadingOpening(const QStringList& headers, const QString& columns)
{
    return headers.isEmpty()
               ? CmnFill("No header names the columns%1", columns)
               : CmnFill("The headings do not name the columns%1 in words that the import knows", columns);
}

} // namespace

QString CBioImportColsSurvey::Note() const
{
    const SBioImportLinking& linking = Choices().linking;
    if (linking.how == ByParentsColumn)
        return ParentsIdColumnNote(linking);
    const CBioImportCols cols = Result();
    const qsizetype sex = cols.Position(Sex);
    const QString sexCodes = sex >= 0 ? BioImportSexCodesNote(BioImportColumnName(m_facts.headers, sex),
                                                              Choices().sexCodes, BioImportSexWords(m_facts.deduced))
                                      : QString();
    QStringList lines = {NameHeadingNote(cols),
                         LinksNote(cols, linking),
                         NamesBesideTheParentsNote(cols),
                         ParentsByPlaceNote(linking),
                         linking.how == ByLateColumns ? m_facts.lateParents->Note(m_facts.headers) : QString(),
                         NullIdNote(cols),
                         sexCodes};
    if (linking.how != ByNameColumn && linking.how != ByProvenColumns)
        lines << IdKeepingNotes(cols, linking) << ParentsOfNoRowNote(cols, linking);
    else if (linking.how == ByProvenColumns && cols.Find(Name))
        lines << IdKeepingNotes(cols, linking);
    lines << LeftOutColumnsNote(cols);
    lines.removeAll(QString());
    return lines.join('\n');
}

QString CBioImportColsSurvey::NameHeadingNote(const CBioImportCols& cols) const
{
    const qsizetype position = BioImportNameHeading(m_facts.headers, BioImportNamesColumnOf(m_facts.deduced));
    const QString heading = CmnCSVCellText(m_facts.headers.value(position));
    if (position < 0 || BioImportHeaderIsAnimalName(heading.toUpper()) || cols.columns.value(position).kind != Name)
        return {};
    const QString animals = BioTerm(EBioTerm::Animal, EBioTermFlag::Plural | EBioTermFlag::LowerCase);
    if (BioImportHeaderIsRegisteredName(heading.toUpper()))
        return CmnFill("The column '%1' gives the %2 their registered names.", heading, animals);
    return CmnFill("The column '%1' gives the %2 their names: its heading holds the word \"Name\", and no heading is "
                   "a name word itself.",
                   heading, animals);
}

QString CBioImportColsSurvey::NamesBesideTheParentsNote(const CBioImportCols& cols) const
{
    const qsizetype names = cols.Position(Name);
    if (!m_facts.headers.isEmpty() || names < 0 || names == m_facts.deduced.Position(Name))
        return {};
    return CmnFill("%1 holds texts that differ from row to row and that no parent's cell names, so it gives the %2 "
                   "their names.",
                   BioImportQuotedColumnName(m_facts.headers, names),
                   BioTerm(EBioTerm::Animal, EBioTermFlag::Plural | EBioTermFlag::LowerCase));
}

QString CBioImportColsSurvey::ParentsByPlaceNote(const SBioImportLinking& linking) const
{
    // Where the cells took the columns, their own note says so.
    const auto parents = linking.how == ByCells ? std::nullopt : ParentsByPlace();
    if (!parents)
        return {};
    return CmnFill(
        "Only their places tell '%1' from '%2': the first is taken for the %3 and the second for the %4, which "
        "Finish asks about.",
        BioImportColumnName(m_facts.headers, parents->first), BioImportColumnName(m_facts.headers, parents->second),
        BioTerm(EBioTerm::Sire, EBioTermFlag::Plural | EBioTermFlag::LowerCase),
        BioTerm(EBioTerm::Dam, EBioTermFlag::Plural | EBioTermFlag::LowerCase));
}

QString CBioImportColsSurvey::IdColumnNote(const QString& column, bool byParentsColumn) const
{
    return BioImportFormerIdColumnIsLeftOut(m_facts, m_facts.idPosition, byParentsColumn)
               ? CmnFill("%1 holds the numbers that the animals receive in any case, and is not "
                         "imported.",
                         column)
               : CmnFill("%1 is kept as a user field.", column);
}

QString CBioImportColsSurvey::ParentsIdColumnNote(const SBioImportLinking& linking) const
{
    const SBioImportLinkingEvidence& read = linking.evidence;
    const auto label = [this](qsizetype position) { return m_facts.deduced.columns[position].label; };
    const QString former = label(read.formerIds);
    if (read.sireNames >= 0) {
        const QString linked =
            CmnFill("The parents are given both by '%1' and '%2', which name the column '%3', and by their names in "
                    "'%4' and '%5', so the animals are linked by '%3', and the names are kept as user fields.",
                    label(read.sires), label(read.dams), label(read.ids), label(read.sireNames), label(read.damNames));
        if (read.ids == read.formerIds)
            return linked;
        return linked + ' ' + FormerIdColumnNote(former);
    }
    return CmnFill("The parents in '%1' and '%2' are given by the column '%3', not by '%4', so the animals are linked "
                   "by '%3'.",
                   label(read.sires), label(read.dams), label(read.ids), former) +
           ' ' + FormerIdColumnNote(former);
}

QString CBioImportColsSurvey::FormerIdColumnNote(const QString& former) const
{
    const QString formerColumn = CmnFill("The column '%1'", former);
    return BioImportFormerIdColumn(m_facts, m_facts.idPosition, true).kind == Name
               ? formerColumn + " holds their names."
               : IdColumnNote(formerColumn, true);
}

/// Where parents name no row, as when a registry names parents that the table holds no row of, or when the parent
/// cells mean another column than the IDs.
QString CBioImportColsSurvey::ParentsOfNoRowNote(const CBioImportCols& cols, const SBioImportLinking& linking) const
{
    const CElt* ids = cols.Find(AnimalId);
    const bool bothParents = cols.Find(SireId) && cols.Find(DamId);
    if (!ids || !bothParents || (linking.how != AsDeduced && linking.how != ByCells))
        return {};
    const SBioImportParentCount& parents = ParentsOfRows();
    return ParentsOfNoRowText(cols, m_facts.headers, parents.all - parents.ofRows, parents.all);
}

QString CBioImportColsSurvey::NullIdNote(const CBioImportCols& cols) const
{
    QStringList words = cols.NullIds();
    // A dump's null that no parent cell holds is no word for a parent, only a missing value.
    if (m_facts.dump && !BioImportNullStandsForParents(m_facts, Choices().linking))
        words.removeAll(kBioImportNullMarker.toString());
    QStringList sentences;
    if (!words.isEmpty())
        sentences << CmnFill(words.size() == 1 ? "%1 names no %2 of the table but stands for parents, so it is taken "
                                                 "for an unknown parent (Null ID)."
                                               : "%1 name no %2 of the table but stand for parents, so they are taken "
                                                 "for unknown parents (Null ID).",
                             Quoted(words), BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase));
    sentences << NullMarkerNote(cols);
    sentences.removeAll(QString());
    return sentences.join(' ');
}

QStringList CBioImportColsSurvey::IdKeepingNotes(const CBioImportCols& cols, const SBioImportLinking& linking) const
{
    QStringList notes;
    if (const QStringList twins = BioImportNumberTwins(m_facts, linking); !twins.isEmpty())
        notes << CmnFill("The IDs %1 are one number written in two ways, so the IDs are read as text to tell those "
                         "animals apart.",
                         Quoted(twins));
    if (const CElt* ids = cols.Find(AnimalId); ids && BioImportIdsAreCaseSensitive(m_facts, linking, ids->dataType))
        notes << CmnFill("The IDs %1 differ only in case, so 'Case Sensitive IDs' is ticked to tell those animals "
                         "apart.",
                         Quoted(m_facts.idCells.CaseTwins()));
    if (BioImportIdsNeedField(m_facts, linking, cols))
        notes << CmnFill("The IDs in '%1' are not the numbers 1, 2, 3, ... that the animals receive, so 'Create ID "
                         "field' is ticked to keep them in the field 'Input ID'.",
                         BioImportColumnName(m_facts.headers, cols.Position(AnimalId)));
    else if (const QString parent = BioImportParentIdNeedingField(m_facts, linking, cols, Choices().wordsForUnknown);
             !parent.isEmpty())
        notes << CmnFill("'%1' names no row and is kept by its ID alone, as are the other parents without rows whose "
                         "IDs are no numbers, so 'Create ID field' is ticked to keep them in the field 'Input ID'.",
                         parent);
    return notes;
}

QString CBioImportColsSurvey::LeftOutColumnsNote(const CBioImportCols& cols) const
{
    QStringList numbering;
    for (const qsizetype position : BioImportRowNumberColumns(m_facts))
        numbering << BioImportQuotedColumnName(m_facts.headers, position);
    if (!numbering.isEmpty())
        return CmnFill(numbering.size() == 1 ? "%1, which has no heading, numbers the rows 0, 1, 2, ... or 1, 2, 3, "
                                               "..., as a data frame's index does, and is not imported."
                                             : "%1, which have no heading, number the rows 0, 1, 2, ... or 1, 2, 3, "
                                               "..., as a data frame's index does, and are not imported.",
                       BioImportListed(numbering));
    const QStringList& headers = m_facts.headers;
    for (qsizetype i = 0; i < std::min(headers.size(), cols.columns.size()); ++i) {
        const QString header = CmnCSVCellText(headers[i]);
        if (cols.columns[i].kind == Ignore && BioImportHeaderIsInbreeding(header.toUpper()))
            return CmnFill("The column '%1' holds figures that %2 works out itself, so it is not imported.", header,
                           CmnGetAppInfo().applicationTitle);
    }
    return {};
}

QString CBioImportColsSurvey::LinksNote(const CBioImportCols& cols, const SBioImportLinking& linking) const
{
    if (linking.how == ByNameColumn) {
        const SBioImportLinkingEvidence& read = linking.evidence;
        return CmnFill("The parents are given by the names in the column '%1', so the animals are linked by name. ",
                       m_facts.deduced.columns[read.ids].label) +
               IdColumnNote(CmnFill("The column '%1'", m_facts.deduced.columns[read.formerIds].label), false) +
               (BioImportIdsAreCaseSensitive(m_facts, linking, EBioImportColDataType::Text)
                    ? " Some names differ only in case, so 'Case Sensitive IDs' is ticked to tell those animals apart."
                    : QString());
    }
    if (linking.how == ByProvenColumns)
        return ProvenLinksNote(cols, linking.proven);
    if (linking.how == ByCells || linking.how == Undecided)
        return CellLinksNote(linking);
    return UnprovenLinksNote();
}

QString CBioImportColsSurvey::ProvenLinksNote(const CBioImportCols& cols, const SLinks& links) const
{
    const EBioTermFlags plural = EBioTermFlag::Plural | EBioTermFlag::LowerCase;
    // Where another column names the animals, the one that the parents name holds their IDs, such as a flock's tags.
    const qsizetype names = cols.Position(Name);
    const bool ofIds = names >= 0 && names != links.name;
    const QString linked =
        CmnFill(ofIds ? "%1, but %2 holds a different ID in each row, %3 only IDs of %4 among them and %5 only IDs of "
                        "%6: so the animals are linked by the IDs in %2, with the %7 in %3 and the %8 in %5."
                      : "%1, but %2 holds a different name in each row, %3 only names of %4 among them and %5 only "
                        "names of %6: so the animals are linked by name, with the %7 in %3 and the %8 in %5.",
                NoHeadingOpening(m_facts.headers, {}), BioImportQuotedColumnName(m_facts.headers, links.name),
                BioImportQuotedColumnName(m_facts.headers, links.sire), BioSexTerm(EBioSex::Male, plural),
                BioImportQuotedColumnName(m_facts.headers, links.dam), BioSexTerm(EBioSex::Female, plural),
                BioTerm(EBioTerm::Sire, EBioTermFlag::LowerCase), BioTerm(EBioTerm::Dam, EBioTermFlag::LowerCase));
    const bool idsBesideNames = m_facts.idPosition >= 0 && m_facts.idPosition != links.name;
    return idsBesideNames
               ? linked + ' ' + IdColumnNote(BioImportQuotedColumnName(m_facts.headers, m_facts.idPosition), false)
               : linked;
}

/// Where columns hold nothing but the names, and the sexes do not show which of them are the parents.
QString CBioImportColsSurvey::UnprovenLinksNote() const
{
    const std::optional<CBioImportNamedParents>& named = m_facts.namedParents;
    if (!named || named->Links())
        return {};
    const QList<qsizetype> columns = named->ColumnsOfNames();
    const bool deducedAmongThem = columns.contains(m_facts.deduced.Position(SireId)) &&
                                  columns.contains(m_facts.deduced.Position(DamId)) &&
                                  m_facts.idPosition == named->NamePosition();
    if (columns.size() < 2 || deducedAmongThem)
        return {};
    QStringList texts;
    for (const qsizetype position : columns)
        texts << BioImportQuotedColumnName(m_facts.headers, position);
    return CmnFill("%1. %2 hold only names that %3 holds, one in each row, but the sexes do not show which holds the "
                   "%4 and which the %5: to link the animals by these names, choose the fields with Customize.",
                   NoHeadingOpening(m_facts.headers, {}), BioImportListed(texts),
                   BioImportQuotedColumnName(m_facts.headers, named->NamePosition()),
                   BioTerm(EBioTerm::Sire, EBioTermFlag::LowerCase), BioTerm(EBioTerm::Dam, EBioTermFlag::LowerCase));
}

/// Where the header words leave the parents open: which columns the cells took for the IDs and the parents, and why, or
/// why they took none.
QString CBioImportColsSurvey::CellLinksNote(const SBioImportLinking& linking) const
{
    const EBioTermFlags plural = EBioTermFlag::Plural | EBioTermFlag::LowerCase;
    const QString sires = BioTerm(EBioTerm::Sire, plural);
    const QString dams = BioTerm(EBioTerm::Dam, plural);
    const QString opening = NoHeadingOpening(m_facts.headers, CmnFill(" of the %1 and the %2", sires, dams));
    const CBioImportCellLinks& cells = m_facts.cellLinks;
    if (linking.how == Undecided)
        return CmnFill("%1, and the cells do not show them either: %2.", opening, linking.why);
    const CBioImportCellLinks::SLinks& links = linking.cells;
    const QString found =
        CmnFill("%1, but %2 holds a different value in each row, and %3 and %4 name rows of it", opening,
                cells.ColumnName(links.id), cells.ColumnName(links.sire), cells.ColumnName(links.dam));
    using enum CBioImportCellLinks::EBasis;
    const QString told =
        links.basis == Sexes ? CmnFill("by the sexes of those rows, the %1 are in %2 and the %3 in %4.", sires,
                                       cells.ColumnName(links.sire), dams, cells.ColumnName(links.dam))
        : links.basis == Order
            ? CmnFill("as no sex word tells them apart, the first, %1, is taken for the %2 and %3 for the %4.",
                      cells.ColumnName(links.sire), sires, cells.ColumnName(links.dam), dams)
            : CmnFill("as the rows of only one of them write a sex word, the later, %1, is taken for the %2 and %3 "
                      "for the %4, against their order, which Finish asks about.",
                      cells.ColumnName(links.sire), sires, cells.ColumnName(links.dam), dams);
    const qsizetype former = linking.evidence.formerIds;
    const bool idsBeside = former >= 0 && former != links.id && m_facts.deduced.columns[former].kind == AnimalId &&
                           Result().columns[former].kind != Name;
    return found + ": " + told + (idsBeside ? ' ' + IdColumnNote(cells.ColumnName(former), false) : QString());
}
