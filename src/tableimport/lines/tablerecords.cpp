#include "tableimport/lines/tablerecords.h"
#include "foundation/textfiles/csvcell.h"

#include "breeding/terminology.h"
#include "foundation/text/numbertext.h"
#include "tableimport/decide/linking/idkeys.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/words/headerwords.h"
#include "tableimport/words/vocabulary.h"

#include <functional>

namespace {

/// One backslash or more before an N or an n, as the null of a dump is one before an N.
bool IsBackslashesBeforeN(QStringView text)
{
    if (text.size() < 2 || text.back().toUpper() != u'N')
        return false;
    return std::all_of(text.cbegin(), text.cend() - 1, [](QChar c) { return c == u'\\'; });
}

} // namespace

void BioImportSpellCells(const CCmnCSVFormat& format, QStringList& cells)
{
    if (!format.databaseEscapes)
        return;
    static const QString null = kBioImportNullMarker.toString(); // shared by every null cell
    for (QString& cell : cells) {
        if (cell.isNull())
            cell = null;
        else if (const QStringView text = CmnCSVTrimmed(cell); IsBackslashesBeforeN(text))
            cell = u'\\' + text.toString();
    }
}

QString BioImportDumpText(const QString& cell)
{
    return cell.size() > 2 && IsBackslashesBeforeN(cell) ? cell.sliced(1) : cell;
}

namespace {

qsizetype FilledCells(const QStringList& record)
{
    return std::ranges::count_if(record, [](const QString& cell) { return !CmnCSVCellText(cell).isEmpty(); });
}

QStringList DefaultSexWords()
{
    const CBioImportCols defaults;
    return defaults.MaleWords() + defaults.FemaleWords();
}

/// The record with the cells that pass the test emptied.
QStringList Without(const QStringList& record, const std::function<bool(const QString&)>& test)
{
    QStringList cells = record;
    for (QString& cell : cells) {
        if (test(CmnCSVCellText(cell).toUpper()))
            cell.clear();
    }
    return cells;
}

/// What a cell is, as far as a heading is told from a row without the table's date format: empty, a whole number, a
/// number, a sex word, a text without digits, or the shape of one with digits, such as A9 for KC123.
QString KindOf(const QString& cell, const QStringList& sexWords)
{
    const QString text = CmnCSVCellText(cell);
    if (text.isEmpty() || CmnIsIntegerText(text))
        return text.isEmpty() ? QString() : "9";
    if (CmnIsDecimalText(text))
        return "9.9";
    if (sexWords.contains(text.toUpper()))
        return "sex";
    QString shape;
    for (const QChar c : text) {
        const QChar kind = c.isDigit() ? u'9' : c.isLetter() ? u'A' : c;
        if (shape.isEmpty() || shape.back() != kind)
            shape += kind;
    }
    return shape.contains(u'9') ? shape : "A";
}

/// Of a text, with digits or without: a name such as Rex stands among names such as Dog 12.
bool IsText(const QString& kind)
{
    return kind.contains(u'A');
}

/// The record could be one of the rows below it: every cell is of a kind that the cells below it include, such as a
/// whole number where they have whole numbers, and one at least is a number, a sex word or a text with digits, which
/// headings are not. A cell of one letter need not fit, since the header may head the parents S and D over their IDs.
bool IsShapedAsData(const QStringList& record, const QList<QStringList>& below, const QStringList& sexWords)
{
    bool unlikeAHeading = false;
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QString kind = KindOf(record[i], sexWords);
        if (kind.isEmpty())
            continue;
        const bool fits = std::ranges::any_of(below, [&](const QStringList& row) {
            const QString other = KindOf(row.value(i), sexWords);
            return other == kind || (kind == "A" && IsText(other));
        });
        const QString cell = CmnCSVCellText(record[i]);
        if (!fits && !(cell.size() == 1 && cell.front().isLetter()))
            return false;
        unlikeAHeading |= fits && kind != "A";
    }
    return unlikeAHeading;
}

/// Words such as Sire and Dam, or an ID or a name word, do not: the headings find the parents only through cells of one
/// letter, such as S and D, or the sexes M and F, which a row of the table may hold.
bool FindsTheParentsByLettersOnly(const QStringList& record)
{
    // Of the headings that hold a name, only those that are name words count here, where no cells tell.
    return BioImportHeadingsFindTheParents(record) &&
           !BioImportHeadersNameTheAnimals(record, [](qsizetype) { return false; }) &&
           !BioImportHeadingsFindTheParents(Without(record, [](const QString& cell) { return cell.size() == 1; }));
}

/// The letters of the sexes never make the header line, and S and D make it only where the line is no row of the
/// table's own shape.
bool IsHeaderLine(const QStringList& record, const QList<QStringList>& below)
{
    if (!BioImportHeadingsFindTheParents(record))
        return false;
    if (!FindsTheParentsByLettersOnly(record))
        return true;
    const QStringList sexWords = DefaultSexWords();
    const auto isSexWord = [&sexWords](const QString& cell) { return sexWords.contains(cell); };
    return BioImportHeadingsFindTheParents(Without(record, isSexWord)) && !IsShapedAsData(record, below, sexWords);
}

} // namespace

bool BioImportIsShapedAsTitle(const QStringList& record, const QStringList& header)
{
    const qsizetype filled = FilledCells(record);
    return filled < FilledCells(header) && 2 * filled <= FilledCells(header);
}

bool BioImportFirstRecordIsARow(const QList<QStringList>& records)
{
    return !records.isEmpty() && FindsTheParentsByLettersOnly(records.first()) &&
           IsShapedAsData(records.first(), records.mid(1), DefaultSexWords());
}

namespace {

/// A group of the animal or of one of its relatives names its columns; one of fields, such as "Measurements" over
/// "Height,Weight", only stands over them.
enum class EGroup : quint8 { None, Animal, Relative, Fields };

bool IsShapedAsLabel(const QString& cell)
{
    const QString text = CmnCSVCellText(cell);
    const auto digit = [](QChar c) { return c.isDigit(); };
    return text.isEmpty() || (text.front().isLetter() && std::none_of(text.begin(), text.end(), digit));
}

EGroup GroupOf(const QString& cell)
{
    const QString word = CmnCSVCellText(cell).toUpper();
    if (word.isEmpty())
        return EGroup::None;
    if (BioImportIsAnimalGroupWord(word) || word == BioTerm(EBioTerm::Animal, EBioTermFlag::UpperCase) ||
        word == BioTerm(EBioTerm::Animal, EBioTermFlag::UpperCase | EBioTermFlag::Plural))
        return EGroup::Animal;
    if (BioImportIsParentWord(word) || BioImportHeadingNamesAGrandparent(word))
        return EGroup::Relative;
    return IsShapedAsLabel(cell) ? EGroup::Fields : EGroup::None;
}

bool NamesRelatives(EGroup group)
{
    return group == EGroup::Animal || group == EGroup::Relative;
}

/// The groups stand over the labels as merged cells do: half as many as the labels at most, or each of those of the
/// animal and its relatives over two columns or more, but where it is the line's last. A line of headings, such as
/// "ID,Sire,Dam,Colour" above a row of letters, is no line of groups.
bool StandOverTheLabels(const QStringList& groups, const QList<qsizetype>& starts, qsizetype labels)
{
    if (2 * starts.size() <= labels)
        return true;
    for (qsizetype k = 0; k + 1 < starts.size(); ++k) {
        if (NamesRelatives(GroupOf(groups[starts[k]])) && starts[k + 1] == starts[k] + 1)
            return false;
    }
    return true;
}

/// The positions of the groups of a group line; none where it is none. Two groups at least name the animal or its
/// relatives, one of them a relative.
QList<qsizetype> GroupStarts(const QStringList& groups, const QStringList& headings)
{
    QList<qsizetype> starts;
    qsizetype ofRelatives = 0;
    bool relative = false;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (CmnCSVCellText(groups[i]).isEmpty())
            continue;
        const EGroup group = GroupOf(groups[i]);
        if (group == EGroup::None || i >= headings.size())
            return {};
        relative = relative || group == EGroup::Relative;
        ofRelatives += NamesRelatives(group) ? 1 : 0;
        starts << i;
    }
    const qsizetype labels = FilledCells(headings);
    if (ofRelatives < 2 || !relative || 2 * ofRelatives > labels || !StandOverTheLabels(groups, starts, labels) ||
        !std::all_of(headings.begin(), headings.end(), IsShapedAsLabel))
        return {};
    return starts;
}

} // namespace

bool BioImportIsGroupLine(const QStringList& groups, const QStringList& headings)
{
    return !GroupStarts(groups, headings).isEmpty();
}

bool BioImportIsGroupLine(const CCmnCSVFormat& format, const QStringList& groups, const QStringList& headings)
{
    return format.header && !format.databaseEscapes && BioImportIsGroupLine(groups, headings);
}

namespace {

/// Another column has the same label.
bool Repeats(const QStringList& headings, qsizetype i)
{
    const QString label = CmnCSVCellText(headings[i]).toUpper();
    for (qsizetype k = 0; k < headings.size(); ++k) {
        if (k != i && CmnCSVCellText(headings[k]).toUpper() == label)
            return true;
    }
    return false;
}

/// How far the last group of the animal's relatives reaches: to the next group, and no further than its labels are
/// among those under the groups before it. Where the first label under it is not, the groups are no such pair.
std::optional<qsizetype> EndOfTheLastRelatives(const QStringList& groups, const QStringList& headings,
                                               const QList<qsizetype>& starts, qsizetype last)
{
    const auto label = [&headings](qsizetype i) { return CmnCSVCellText(headings[i]).toUpper(); };
    const auto ofRelatives = [&](qsizetype start) { return NamesRelatives(GroupOf(groups[start])); };
    QStringList earlier;
    for (qsizetype i = *std::ranges::find_if(starts, ofRelatives); i < starts[last]; ++i)
        earlier << label(i);
    const qsizetype next = last + 1 < starts.size() ? starts[last + 1] : headings.size();
    qsizetype end = starts[last];
    while (end < next && !label(end).isEmpty() && earlier.contains(label(end)))
        ++end;
    if (end == starts[last])
        return std::nullopt;
    return end;
}

} // namespace

std::optional<QStringList> BioImportGroupedHeadings(const QStringList& groups, const QStringList& headings)
{
    const QList<qsizetype> starts = GroupStarts(groups, headings);
    if (starts.isEmpty())
        return std::nullopt;
    qsizetype last = starts.size() - 1;
    while (!NamesRelatives(GroupOf(groups[starts[last]])))
        --last;
    const std::optional<qsizetype> end = EndOfTheLastRelatives(groups, headings, starts, last);
    if (!end)
        return std::nullopt;
    QStringList combined = headings;
    for (qsizetype k = 0; k < starts.size(); ++k) {
        const qsizetype stop = k == last ? *end : k + 1 < starts.size() ? starts[k + 1] : headings.size();
        const EGroup kind = GroupOf(groups[starts[k]]);
        if (kind == EGroup::Animal)
            continue;
        // The labels under a relative are read with it ("Sire ID"); those under fields keep their own names, but for
        // one that another column has too, such as the ID of an owner.
        const QString group = CmnCSVCellText(groups[starts[k]]);
        for (qsizetype i = starts[k]; i < stop; ++i) {
            const QString heading = CmnCSVCellText(headings[i]);
            if (heading.isEmpty())
                combined[i] = group;
            else if (kind == EGroup::Relative || Repeats(headings, i))
                combined[i] = group + u' ' + heading;
        }
    }
    return combined;
}

QStringList BioImportHeaderLabels(const CCmnCSVFormat& format, const SBioImportHeaderDecision& header,
                                  const QStringList& lines)
{
    if (header.groupLine.read) {
        CCmnCSVRecordReader groups(format, lines.mid(header.groupLine.line - 1));
        if (const std::optional<QStringList> grouped = BioImportGroupedHeadings(groups.ReadRecord(), header.cells))
            return *grouped;
    }
    return format.HeaderFields(BioImportLinesBelowTitle(header, lines));
}

SBioImportGroupLine BioImportGroupLineAbove(const CCmnCSVFormat& format, int line, const QStringList& groups,
                                            const QStringList& headings)
{
    if (!BioImportIsGroupLine(format, groups, headings))
        return {};
    SBioImportGroupLine groupLine{line, {}, BioImportGroupedHeadings(groups, headings).has_value()};
    // The groups over fields stand over their own labels, and are not read with them.
    for (const QString& cell : groups) {
        if (NamesRelatives(GroupOf(cell)))
            groupLine.groups << CmnCSVCellText(cell);
    }
    return groupLine;
}

QString BioImportQuotedGroups(const SBioImportGroupLine& line)
{
    QStringList quoted;
    for (const QString& group : line.groups)
        quoted << '\'' + group + '\'';
    return BioImportListed(quoted);
}

namespace {

using enum EBioImportHeaderRule;

/// The headings below a line of groups.
bool BelowAGroupLine(const QList<QStringList>& records, qsizetype i)
{
    return i > 0 && BioImportIsGroupLine(records[i - 1], records[i]);
}

/// The headings decide, whatever the shape of the lines above them. A line of the rows' own shape holds an animal,
/// such as one named Chip with a note on its sire.
bool HoldsHeadingWords(const QList<QStringList>& records, qsizetype i)
{
    return BioImportLineHoldsHeadings(records[i]) && !IsShapedAsData(records[i], records.mid(i + 1), DefaultSexWords());
}

/// The shape of the lines above decides only where no line holds the heading words.
bool FindsTheParentsBelowTitles(const QList<QStringList>& records, qsizetype i)
{
    if (!IsHeaderLine(records[i], records.mid(i + 1)))
        return false;
    const auto title = [&](const QStringList& above) { return BioImportIsShapedAsTitle(above, records[i]); };
    return std::all_of(records.begin(), records.begin() + i, title);
}

/// The rules that find the header line, in the order in which they are tried; each tries every line in reach.
constexpr std::pair<EBioImportHeaderRule, bool (*)(const QList<QStringList>&, qsizetype)> kHeaderLineRules[] = {
    {GroupLine, BelowAGroupLine},
    {HeadingWords, HoldsHeadingWords},
    {HeadingsFindTheParents, FindsTheParentsBelowTitles},
};

} // namespace

std::optional<SBioImportHeaderLine> BioImportFindHeaderLine(const QList<QStringList>& records)
{
    const qsizetype reach = std::min(records.size(), kBioImportMaxTitleRecords + 1);
    for (const auto& [rule, finds] : kHeaderLineRules) {
        for (qsizetype i = 0; i < reach; ++i) {
            if (finds(records, i))
                return SBioImportHeaderLine{i, rule};
        }
    }
    return std::nullopt;
}

std::optional<qsizetype> BioImportParentsHeader(const QList<QStringList>& records)
{
    if (const std::optional<SBioImportHeaderLine> found = BioImportFindHeaderLine(records))
        return found->record;
    return std::nullopt;
}

namespace {

/// The trimmed labels of the record, upper-cased; empty ones too.
QStringList Labels(const QStringList& record)
{
    QStringList labels;
    for (const QString& cell : record)
        labels << CmnCSVCellText(cell).toUpper();
    return labels;
}

bool HeadsTheAnimals(const QString& label)
{
    return BioImportHeaderIsAnimalId(label) || BioImportHeaderIsAnimalName(label) ||
           BioImportHeaderHoldsAnIdWord(label);
}

/// A label that a spreadsheet's pivot table writes above its rows and totals, as "Row Labels" and "Count of ID".
bool IsPivotLabel(const QString& label)
{
    static const QStringList labels = {"ROW LABELS",           "COLUMN LABELS",
                                       "GRAND TOTAL",          "VALUES",
                                       "ZEILENBESCHRIFTUNGEN", "SPALTENBESCHRIFTUNGEN",
                                       "GESAMTERGEBNIS",       "RIJLABELS",
                                       "KOLOMLABELS",          "EINDTOTAAL",
                                       "ÉTIQUETTES DE LIGNES", "TOTAL GÉNÉRAL",
                                       "ETIQUETAS DE FILA",    "TOTAL GENERAL"};
    // Before the field that the pivot table counts or sums.
    static const QStringList before = {"COUNT OF ",  "SUM OF ",    "AVERAGE OF ", "ANZAHL VON ",
                                       "SUMME VON ", "NOMBRE DE ", "SOMME DE ",   "AANTAL VAN ",
                                       "SOM VAN ",   "CUENTA DE ", "SUMA DE "};
    const QString upper = label.toUpper();
    return labels.contains(upper) || std::ranges::any_of(before, [&upper](const QString& words) {
               return upper.size() > words.size() && upper.startsWith(words);
           });
}

/// Every filled label of the record is a pivot table's.
bool HeadsAPivotTable(const QStringList& labels)
{
    return std::ranges::any_of(labels, [](const QString& label) { return !label.isEmpty(); }) &&
           std::ranges::all_of(labels, [](const QString& label) { return label.isEmpty() || IsPivotLabel(label); });
}

} // namespace

std::optional<QList<qsizetype>> BioImportBlockOrder(const QStringList& labels, const QStringList& record)
{
    const QStringList headings = Labels(labels);
    const QStringList cells = Labels(record);
    QList<qsizetype> order(headings.size(), -1);
    qsizetype known = 0;
    bool animals = false;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (cells[i].isEmpty())
            continue;
        const qsizetype at = headings.indexOf(cells[i]);
        if (at < 0) {
            if (!IsShapedAsLabel(record[i]) || cells.indexOf(cells[i]) != i)
                return std::nullopt;
            order << i;
            continue;
        }
        if (headings.lastIndexOf(cells[i]) != at || order[at] >= 0)
            return std::nullopt;
        order[at] = i;
        ++known;
        animals = animals || HeadsTheAnimals(cells[i]) || at == 0;
    }
    if (known < 2 || !animals || known <= order.size() - headings.size())
        return std::nullopt;
    return order;
}

QStringList BioImportLabelsWithBlocks(QStringList labels, qsizetype width, const QStringList& added)
{
    for (const QString& label : added) {
        const auto same = [&label](const QString& other) { return other.compare(label, Qt::CaseInsensitive) == 0; };
        if (labels.size() > width && std::any_of(labels.begin() + width, labels.end(), same))
            continue;
        while (labels.size() < width)
            labels << QString();
        labels << label;
    }
    return labels;
}

bool BioImportEndsTheRows(const QStringList& header, const QStringList& record)
{
    if (HeadsAPivotTable(Labels(record)))
        return true;
    const QStringList headings = Labels(header);
    qsizetype filled = 0;
    bool aHeading = false;
    for (const QString& label : Labels(record)) {
        if (label.isEmpty())
            continue;
        if (std::ranges::any_of(label, [](QChar c) { return c.isDigit(); }) || HeadsTheAnimals(label))
            return false;
        ++filled;
        aHeading = aHeading || headings.contains(label);
    }
    return filled >= 2 && aHeading;
}

QStringList BioImportLinesBelowTitle(const SBioImportHeaderDecision& header, const QStringList& lines)
{
    return header.titleLines.isEmpty() ? lines : lines.mid(header.line - 1);
}

CBioImportTableRecords::CBioImportTableRecords(const CCmnCSVFormat& format, CCmnTextFileReader& reader,
                                               const SBioImportHeaderDecision& header, std::function<bool()> goOn)
    : m_records(format, reader), m_format(format), m_goOn(std::move(goOn)), m_titleLines(header.titleLines),
      m_headerAhead(header.header), m_aside{{}, format.comment, {}}
{}

CBioImportTableRecords::CBioImportTableRecords(const CCmnCSVFormat& format, const QStringList& lines)
    : m_records(format, lines), m_format(format), m_aside{{}, format.comment, {}}
{
    FindTheHeader(format.header);
}

CBioImportTableRecords::CBioImportTableRecords(const CCmnCSVFormat& format, CCmnTextFileReader& reader)
    : m_records(format, reader), m_format(format), m_aside{{}, format.comment, {}}
{
    FindTheHeader(format.header);
}

void CBioImportTableRecords::FindTheHeader(bool header)
{
    m_headerAhead = header;
    if (!header)
        return;
    QList<QStringList> filled;
    while (filled.size() <= kBioImportMaxTitleRecords && !m_cancelled && m_records.HasMore()) {
        Hold(Next());
        if (!CmnCSVIsBlankRecord(m_ahead.back().cells))
            filled << m_ahead.back().cells;
    }
    qsizetype titles = BioImportParentsHeader(filled).value_or(0);
    for (auto record = m_ahead.begin(); titles > 0; ++record) {
        if (!CmnCSVIsBlankRecord(record->cells)) {
            record->title = true;
            --titles;
        }
    }
}

CBioImportTableRecords::SRecord CBioImportTableRecords::Next()
{
    SRecord record;
    record.cells = m_records.ReadRecord();
    if (CmnCSVIsRuleRecord(record.cells)) {
        record.cells = QStringList(QString());
        record.rule = true;
    }
    BioImportSpellCells(m_format, record.cells);
    record.line = m_records.LineNumber();
    record.namedTheSeparator = m_records.NamedTheSeparator();
    record.strippedInsideQuotes = m_records.StrippedInsideQuotes();
    record.comment = m_records.Comment();
    record.title = m_headerAhead && std::ranges::binary_search(m_titleLines, record.line);
    if (m_goOn && m_questions.Due(m_records.CharactersRead()))
        m_cancelled = !m_goOn();
    return record;
}

void CBioImportTableRecords::Hold(SRecord record)
{
    if (!m_ahead.empty() && CmnCSVIsBlankRecord(record.cells)) {
        SRecord& run = m_ahead.back();
        const bool continues = run.cells == record.cells && run.namedTheSeparator == record.namedTheSeparator &&
                               run.rule == record.rule && run.comment == record.comment &&
                               run.line + run.repeats + 1 == record.line;
        if (continues) {
            ++run.repeats;
            return;
        }
    }
    m_ahead.push_back(std::move(record));
}

QStringList CBioImportTableRecords::ReadRecord()
{
    if (m_ahead.empty()) {
        m_last = Next();
    } else if (SRecord& front = m_ahead.front(); front.repeats > 0) {
        m_last = front;
        m_last.repeats = 0;
        ++front.line;
        --front.repeats;
    } else {
        m_last = std::move(front);
        m_ahead.pop_front();
    }
    Arrange(m_last);
    m_line = Classify(m_last);
    SetAside(m_last);
    return m_last.cells;
}

void CBioImportTableRecords::SetAside(const SRecord& record)
{
    if (m_line == EBioImportLine::Row && record.strippedInsideQuotes)
        m_aside.strippedInsideQuotes << record.line;
    if (m_line == EBioImportLine::EndOfRows && m_aside.endOfRows.line == 0)
        m_aside.endOfRows = {record.line, record.cells};
    m_wasComment = record.cells.isEmpty() && !record.namedTheSeparator;
    if (!m_wasComment)
        return;
    // A comment of a database's dump holds no row.
    CCmnCSVFormat asRow = m_format;
    asRow.comment = QChar();
    const bool read = !record.comment.isEmpty() && !m_format.databaseEscapes;
    m_aside.comments.append({record.line, read ? CmnCSVSplitLine(asRow, record.comment) : QStringList()});
}

EBioImportLine CBioImportTableRecords::Classify(const SRecord& record) const
{
    using enum EBioImportLine;
    if (record.rule)
        return Rule;
    if (CmnCSVIsBlankRecord(record.cells))
        return Blank;
    if (record.title)
        return Title;
    if (record.header)
        return Header;
    if (record.block == CBioImportBlocks::EBlock::Heads)
        return BlockHeading;
    if (record.block == CBioImportBlocks::EBlock::Ends)
        return EndOfRows;
    if (CmnCSVRepeatsHeader(m_header, record.cells))
        return RepeatedHeader;
    return CmnCSVIsEmptyRecord(record.cells) ? Empty : Row;
}

void CBioImportTableRecords::Arrange(SRecord& record)
{
    if (CmnCSVIsBlankRecord(record.cells)) {
        m_blocks.Blank(record.rule);
    } else if (record.title) {
    } else if (std::exchange(m_headerAhead, false)) {
        m_blocks.SetHeader(record.cells);
        m_header = record.cells;
        record.header = true;
    } else {
        record.block = m_blocks.Arrange(record.cells);
        m_ended = record.block == CBioImportBlocks::EBlock::Ends;
    }
}

namespace {

quint64 LengthBit(qsizetype length)
{
    return quint64(1) << std::min<qsizetype>(length, 63);
}

} // namespace

void CBioImportBlocks::SetHeader(const QStringList& header)
{
    m_header = header;
    m_added.clear();
    m_labels.clear();
    m_labelLengths = 0;
    for (const QString& cell : header)
        AddLabel(CmnCSVCellText(cell));
}

void CBioImportBlocks::AddLabel(const QString& label)
{
    m_labels.insert(BioImportUpperCaseHash(label));
    m_labelLengths |= LengthBit(label.size());
}

bool CBioImportBlocks::HoldsLabels(const QStringList& cells) const
{
    qsizetype labels = 0;
    for (const QString& cell : cells) {
        const QStringView text = CmnCSVCellView(cell);
        if (!text.isEmpty() && (m_labelLengths & LengthBit(text.size())) &&
            m_labels.contains(BioImportUpperCaseHash(text)) && ++labels == 2)
            return true;
    }
    return false;
}

CBioImportBlocks::EBlock CBioImportBlocks::Arrange(QStringList& cells)
{
    if (m_header.isEmpty())
        return EBlock::None;
    const bool belowBlank = std::exchange(m_belowBlank, false);
    if (cells == m_header) {
        m_order.clear();
        return EBlock::None;
    }
    const QStringList labels = HoldsLabels(cells) ? m_header + m_added : QStringList();
    if (std::optional<QList<qsizetype>> order = labels.isEmpty() ? std::nullopt : BioImportBlockOrder(labels, cells)) {
        for (qsizetype i = labels.size(); i < order->size(); ++i) {
            m_added << CmnCSVCellText(cells[(*order)[i]]);
            AddLabel(m_added.back());
        }
        m_order = std::move(*order);
        return EBlock::Heads;
    }
    if (belowBlank && BioImportEndsTheRows(m_header, cells))
        return EBlock::Ends;
    if (m_order.isEmpty())
        return EBlock::None;
    QStringList arranged;
    arranged.reserve(m_order.size());
    for (const qsizetype position : std::as_const(m_order))
        arranged << (position >= 0 ? cells.value(position) : QString());
    cells = std::move(arranged);
    return EBlock::None;
}

QStringList BioImportArrangeBlocks(const QStringList& header, QList<QStringList>& rows)
{
    CBioImportBlocks blocks(header);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (CmnCSVIsBlankRecord(rows[i])) {
            blocks.Blank();
            continue;
        }
        switch (blocks.Arrange(rows[i])) {
        case CBioImportBlocks::EBlock::None: break;
        case CBioImportBlocks::EBlock::Heads: rows.remove(i--); break;
        case CBioImportBlocks::EBlock::Ends: rows.resize(i); return blocks.AddedLabels();
        }
    }
    return blocks.AddedLabels();
}
