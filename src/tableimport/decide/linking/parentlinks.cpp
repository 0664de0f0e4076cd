#include "tableimport/decide/linking/parentlinks.h"

#include "foundation/textfiles/csvcell.h"
#include "tableimport/decide/linking/linkedrows.h"
#include "tableimport/lines/lonelines.h"
#include "tableimport/words/headerwords.h"
#include "tableimport/words/unknownparents.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr EBioSex kSides[] = {EBioSex::Male, EBioSex::Female};

using CRowsWithoutSlips = TBioImportRowsWithoutSlips<const SBioImportRow*>;

SBioImportMention& ParentOf(SBioImportRow& row, EBioSex side)
{
    return side == EBioSex::Male ? row.sire : row.dam;
}

/// A code for an unknown parent, such as WILD, WC, UNK or MULT1, which may have been taken for an animal's ID, or a
/// spreadsheet's error, rather than a word that says it in full, a blank, a dash or a database's mark of a missing
/// value.
bool IsToldAsNoParent(const QString& text)
{
    constexpr qsizetype kLongestCode = 6;
    static const QStringList marks = {"NA", "NULL", "\\N", "NONE", "NIL"};
    return BioImportIsSpreadsheetError(text) ||
           (text.size() <= kLongestCode && std::ranges::any_of(text, [](QChar c) { return c.isLetter(); }) &&
            std::ranges::none_of(text, [](QChar c) { return c.isSpace(); }) &&
            !marks.contains(text, Qt::CaseInsensitive) && BioImportSaysParentIsUnknown(text));
}

/// `number` where the IDs are whole numbers; `anyShape` where the rows' IDs are of too many shapes to tell one.
SBioImportParentsWithoutRows::EShape ShapeOfParent(const QString& written, bool number, const QSet<size_t>& idShapes,
                                                   bool anyShape)
{
    using enum SBioImportParentsWithoutRows::EShape;
    if (number)
        return AsTheIds;
    if (BioImportHoldsNote(written))
        return WithNote;
    if (written.contains(u' '))
        return Name;
    return anyShape || idShapes.contains(BioImportShapeOf(written)) ? AsTheIds : OtherShape;
}

/// The rows that have a name, and the first two lines of them.
struct SRowsOfName
{
    const SBioImportRow* row = nullptr; ///< The first.
    qsizetype rows = 0;
    QList<int> lines;
};

std::unordered_map<QString, SRowsOfName> RowsByName(const TBioImportRowBlocks<SBioImportRow>& rows)
{
    std::unordered_map<QString, SRowsOfName> rowsByName;
    for (const SBioImportRow& row : rows) {
        if (!row.animal.name.isEmpty()) {
            SRowsOfName& named = rowsByName[row.animal.name.toUpper()];
            if (named.lines.size() < 2)
                named.lines << row.lineNumber;
            if (named.rows++ == 0)
                named.row = &row;
        }
    }
    return rowsByName;
}

/// Visits every row in one go, with no progress to show, asking `goOn`, where there is one, every few thousand rows
/// whether to go on.
FBioImportVisitRows Visiting(CBioImportRows& rows, std::function<bool()> goOn)
{
    return [&rows, goOn = std::move(goOn)](const QString&, const std::function<void(SBioImportRow&)>& visit) {
        constexpr qint64 kRowsBetweenAsks = 4096;
        qint64 visited = 0;
        for (SBioImportRow& row : rows) {
            if (goOn && ++visited % kRowsBetweenAsks == 0 && !goOn())
                return false;
            visit(row);
        }
        return true;
    };
}

} // namespace

CBioImportParentLinker::CBioImportParentLinker(const CBioImportCols& cols, CBioImportIds& ids)
    : m_cols(cols), m_ids(ids), m_sirePosition(cols.Position(EBioImportColKind::SireId)),
      m_damPosition(cols.Position(EBioImportColKind::DamId))
{}

CBioImportId CBioImportParentLinker::NameKey(const QString& name)
{
    return QString(u'\n' + name.toUpper());
}

bool CBioImportParentLinker::IsNameKey(const CBioImportId& id)
{
    const auto* text = std::get_if<QString>(&id);
    return text && text->startsWith(u'\n');
}

void CBioImportParentLinker::Read(const SBioImportRow& row, const QStringList& cells)
{
    for (const EBioSex side : kSides) {
        const qsizetype position = side == EBioSex::Male ? m_sirePosition : m_damPosition;
        if (position >= 0 && position < cells.size() && row.Parent(side).id == 0)
            ReadCellOfNoParent(row.lineNumber, CmnCSVCellText(cells[position]));
    }
}

void CBioImportParentLinker::ReadCellOfNoParent(int line, const QString& text)
{
    if (text.isEmpty())
        return;
    m_linesWithParentCells.insert(line);
    if (IsToldAsNoParent(text)) {
        m_unknownWords[int(m_unknownKeys.size())] = text;
        m_unknownKeys << int(m_unknownKeys.size());
        if (m_unknownKeys.size() == 1)
            m_links.firstUnknownLine = line;
    }
}

void CBioImportParentLinker::LinkByName(CRows& rows)
{
    m_links.unknownCells = m_unknownKeys.size();
    if (!m_unknownKeys.isEmpty())
        m_links.unknownWords = BioImportWordsOfLines(m_unknownKeys, m_unknownWords);
    const auto byName = [](const SBioImportRow& row) { return row.sireByName || row.damByName; };
    if (std::ranges::none_of(rows, byName)) {
        TakeOwnNamesForNamesakes(rows);
        return;
    }
    std::unordered_map<QString, SRowsOfName> rowsByName = RowsByName(rows);
    std::unordered_set<QString> withoutRows;
    // Those that several rows have link to none of them.
    std::map<QString, std::vector<SBioImportNameMention>> namesOfSeveralRows;
    for (SBioImportRow& row : rows) {
        if (!byName(row))
            continue;
        m_links.byNameLines << row.lineNumber;
        for (const EBioSex side : kSides) {
            if (!row.ParentByName(side))
                continue;
            SBioImportMention& parent = ParentOf(row, side);
            const QString key = parent.name.toUpper();
            const auto named = rowsByName.find(key);
            if (named != rowsByName.end() && named->second.rows == 1 && named->second.row != &row) {
                parent.id = named->second.row->animal.id;
                parent.written = named->second.row->animal.written;
                continue;
            }
            parent.id = m_ids.Key(NameKey(parent.name));
            if (named == rowsByName.end())
                withoutRows.insert(key);
            else if (named->second.rows == 1)
                m_links.ownNames.push_back({row.lineNumber, side, parent.name});
            else
                namesOfSeveralRows[key].push_back({row.lineNumber, side, parent.name});
        }
    }
    LinkNamesWrittenWithSlips(rows, withoutRows);
    m_links.namesWithoutRows = int(withoutRows.size());
    for (auto& [key, mentions] : namesOfSeveralRows) {
        const SRowsOfName& named = rowsByName[key];
        m_links.namesOfSeveralRows.push_back({named.rows, named.lines, std::move(mentions)});
    }
    TakeOwnNamesForNamesakes(rows);
}

void CBioImportParentLinker::LinkNamesWrittenWithSlips(CRows& rows, std::unordered_set<QString>& withoutRows)
{
    if (withoutRows.empty())
        return;
    CRowsWithoutSlips named;
    for (const QString& key : withoutRows)
        named.Want(key);
    for (const SBioImportRow& row : rows)
        named.Add(row.animal.name, &row);
    for (SBioImportRow& row : rows) {
        for (const EBioSex side : kSides) {
            SBioImportMention& parent = ParentOf(row, side);
            if (!row.ParentByName(side) || !withoutRows.contains(parent.name.toUpper()))
                continue;
            if (const SBioImportRow* found = named.Find(parent.name).value_or(nullptr); found && found != &row) {
                m_links.withoutSlips.push_back({row.lineNumber, parent.name, found->animal.name});
                parent.id = found->animal.id;
                parent.written = found->animal.written;
            }
        }
    }
    // A name remains without a row where a mention of it is still known by it.
    std::unordered_set<QString> remaining;
    for (const SBioImportRow& row : rows) {
        for (const EBioSex side : kSides) {
            const SBioImportMention& parent = row.Parent(side);
            if (row.ParentByName(side) && parent.id != 0 && IsNameKey(m_ids.Id(parent.id)) &&
                withoutRows.contains(parent.name.toUpper()))
                remaining.insert(parent.name.toUpper());
        }
    }
    withoutRows = std::move(remaining);
}

void CBioImportParentLinker::TakeOwnNamesForNamesakes(CRows& rows)
{
    const CBioImportCols::CElt* ids = m_cols.Find(EBioImportColKind::AnimalId);
    if (ids->dataType != EBioImportColDataType::Text || !BioImportHeaderIsAnimalName(ids->label.trimmed().toUpper()))
        return;
    for (SBioImportRow& row : rows) {
        for (const EBioSex side : kSides) {
            SBioImportMention& parent = ParentOf(row, side);
            if (parent.id == 0 || parent.id != row.animal.id || row.ParentByName(side))
                continue;
            const QString name = parent.written.Text(m_ids.Id(parent.id));
            QList<int>& lines = m_links.namesakeLines;
            if (lines.isEmpty())
                m_links.firstNamesake = name;
            if (lines.isEmpty() || lines.back() != row.lineNumber)
                lines << row.lineNumber;
            parent.id = m_ids.Key(NameKey(name));
            parent.written = {m_ids.Id(parent.id), name};
        }
    }
}

std::vector<int> CBioImportParentLinker::LinkWrittenOtherwise(CRows& rows, const CParentsWithoutRows& parents,
                                                              const FHasRow& hasRow)
{
    std::vector<int> resolved;
    if (const CBioImportCols::CElt* ids = m_cols.Find(EBioImportColKind::AnimalId);
        ids && ids->dataType == EBioImportColDataType::Text)
        LinkIdsWrittenOtherwise(rows, parents, hasRow, resolved);
    std::ranges::stable_sort(m_links.withoutSlips, {}, &SBioImportTakenFor::line);
    return resolved;
}

void CBioImportParentLinker::LinkIdsWrittenOtherwise(CRows& rows, const CParentsWithoutRows& parents,
                                                     const FHasRow& hasRow, std::vector<int>& resolved)
{
    // Of the IDs that name no row, and are no word for unknown, the row that each names otherwise, and how it names
    // it: nothing for its slips. Two rows are no row.
    struct SNamed
    {
        int row = 0;
        std::optional<EBioImportNamedWithin> how;
    };
    std::unordered_map<int, SNamed> rowOf;
    CRowsWithoutSlips slipped(m_cols.cs);
    std::vector<std::pair<int, QString>> bySlips;
    const auto rowKey = [this](const QString& id) { return m_ids.Find(CBioImportId(id)); };
    const auto isRow = [&hasRow, &rowKey](const QString& id) {
        const int key = rowKey(id);
        return key != 0 && hasRow(key);
    };
    for (const auto& [id, text] : parents) {
        if (BioImportSaysParentIsUnknown(text))
            continue;
        if (const std::optional<SBioImportNamedWithin> named = BioImportRowNamedWithin(text, m_cols.cs, isRow)) {
            rowOf.try_emplace(id, SNamed{named->row.isEmpty() ? 0 : rowKey(named->row), named->how});
        } else {
            slipped.Want(text);
            bySlips.emplace_back(id, text);
        }
    }
    if (rowOf.empty() && bySlips.empty())
        return;
    for (const SBioImportRow& row : rows)
        slipped.Add(row.animal.written.Text(m_ids.Id(row.animal.id)), &row);
    for (const auto& [id, text] : bySlips) {
        if (const std::optional<const SBioImportRow*> row = slipped.Find(text))
            rowOf.try_emplace(id, SNamed{(*row)->animal.id, std::nullopt});
    }
    // A row whose own parent a cell would be once its slips are set aside, as "Rex" is the sire of "Rex (AI)", shows
    // that the cell names another animal: it stays a parent without a row, in every row that writes it.
    for (const SBioImportRow& row : rows) {
        for (const EBioSex side : kSides) {
            const auto found = rowOf.find(row.Parent(side).id);
            if (found != rowOf.end() && !found->second.how && found->second.row == row.animal.id)
                rowOf.erase(found);
        }
    }
    if (rowOf.empty())
        return;
    // The rows that they name, as the file first writes each.
    std::unordered_map<int, CBioImportWrittenId> writtenOf;
    for (const auto& [id, named] : rowOf) {
        if (named.row != 0)
            writtenOf.try_emplace(named.row);
    }
    std::unordered_set<int> written;
    for (const SBioImportRow& row : rows) {
        for (const SBioImportMention* mention : {&row.animal, &row.sire, &row.dam}) {
            const auto found = writtenOf.find(mention->id);
            if (found != writtenOf.end() && written.insert(found->first).second)
                found->second = mention->written;
        }
    }
    for (SBioImportRow& row : rows) {
        for (const EBioSex side : kSides) {
            SBioImportMention& parent = ParentOf(row, side);
            const auto found = rowOf.find(parent.id);
            if (found == rowOf.end())
                continue;
            const SNamed& named = found->second;
            const QString from = parent.written.Text(m_ids.Id(parent.id));
            const QString to = named.row != 0 ? writtenOf[named.row].Text(m_ids.Id(named.row)) : QString();
            (named.how ? m_links.within[*named.how] : m_links.withoutSlips).push_back({row.lineNumber, from, to});
            parent.id = named.row;
            parent.written = named.row != 0 ? writtenOf[named.row] : CBioImportWrittenId();
        }
    }
    for (const auto& entry : rowOf)
        resolved.push_back(entry.first);
}

void CBioImportParentLinker::CountParent(const CRows& rows, const SBioImportRow& row, EBioSex side, SIdState& state)
{
    // Beyond so many shapes of the rows' IDs, any parent that is no name is taken for one of them.
    constexpr qsizetype kMostShapesOfIds = 256;
    SBioImportParentsWithoutRows& count = m_links.withoutRows;
    const CBioImportId& id = m_ids.Id(row.Parent(side).id);
    const bool byId = !row.ParentByName(side);
    if (byId && !std::exchange(state.isParent, true))
        ++count.parents;
    if (state.hasRow)
        return;
    if (byId && count.firstLine == 0)
        count.firstLine = row.lineNumber;
    if (std::exchange(state.made, true) || !byId)
        return;
    if (!IsNameKey(id))
        ++count.placeholders;
    const QString written = row.Parent(side).written.Text(id);
    // Among whole numbers, each is shaped as the IDs are.
    const bool number = std::holds_alternative<qint64>(id);
    if (m_shapesOfIds.empty() && !number) {
        for (const SBioImportRow& other : rows) {
            m_shapesOfIds.insert(BioImportShapeOf(other.animal.written.Text(m_ids.Id(other.animal.id))));
            if (m_shapesOfIds.size() > kMostShapesOfIds)
                break;
        }
    }
    const SBioImportParentsWithoutRows::EShape shape =
        ShapeOfParent(written, number, m_shapesOfIds, m_shapesOfIds.size() > kMostShapesOfIds);
    const auto same = std::ranges::find(count.shapes, shape, &SBioImportParentsWithoutRows::SShape::shape);
    if (same != count.shapes.end())
        ++same->parents;
    else
        count.shapes.append({shape, 1, written, row.lineNumber});
}

void CBioImportParentLinksReading::Add(const QStringList& cells, int line)
{
    if (m_dropped)
        return;
    // A text that is not empty takes an allocation of its own, with its header.
    constexpr qsizetype kBytesOfAText = 32;
    m_bytes += qsizetype(sizeof(SRow)) + cells.size() * qsizetype(sizeof(QString));
    for (const QString& cell : cells)
        m_bytes += cell.isEmpty() ? 0 : kBytesOfAText + cell.size() * qsizetype(sizeof(QChar));
    if (m_bytes > kMostBytes) {
        m_dropped = true;
        m_rows = {};
        return;
    }
    m_rows.push_back({line, cells});
}

std::optional<CBioImportRows> CBioImportParentLinksReading::ReadRows(const FBioImportEachRow& eachRow,
                                                                     const CBioImportRowReader& reader,
                                                                     const SBioImportLinesAside& aside,
                                                                     const QList<int>& totals, qsizetype columns,
                                                                     CBioImportIds& ids, CBioImportParentLinker& linker,
                                                                     std::unordered_set<int>& commentRows)
{
    CBioImportRows rows;
    const auto read = [&](int line, const QStringList& cells) {
        QList<SBioImportDateInOtherForm> otherForms;
        rows.push_back(reader.Read(line, cells, otherForms, ids));
        linker.Read(rows.back(), cells);
    };
    auto comment = aside.comments.begin();
    const auto readCommentsBefore = [&](int line) {
        for (; comment != aside.comments.end() && comment->line < line; ++comment) {
            if (BioImportCommentIsRow(comment->cells, columns)) {
                commentRows.insert(comment->line);
                read(comment->line, comment->cells);
            }
        }
    };
    const bool whole = eachRow([&](const QStringList& cells, int line) {
        readCommentsBefore(line);
        // The import reads no row of empty cells, nor a line of totals.
        if (!CmnCSVIsEmptyRecord(cells) && !totals.contains(line))
            read(line, cells);
    });
    if (!whole)
        return std::nullopt;
    readCommentsBefore(std::numeric_limits<int>::max());
    return rows;
}

SBioImportRowsLinked CBioImportParentLinksReading::Links(const CBioImportCols& cols, bool dump,
                                                         const SBioImportSkippedLines& skipped,
                                                         const SBioImportLinesAside& aside)
{
    const auto heldRows = [this](const std::function<void(const QStringList&, int line)>& visit) {
        for (SRow& kept : m_rows) {
            visit(kept.cells, kept.line);
            kept.cells = {};
        }
        m_rows = {};
        return true;
    };
    return *ReadAndLink(heldRows, cols, dump, skipped, aside);
}

std::optional<SBioImportRowsLinked> CBioImportParentLinksReading::ReadAndLink(const FBioImportEachRow& eachRow,
                                                                              const CBioImportCols& cols, bool dump,
                                                                              const SBioImportSkippedLines& skipped,
                                                                              const SBioImportLinesAside& aside,
                                                                              const std::function<bool()>& goOn)
{
    SBioImportFieldIds noFields;
    noFields.byColumn.fill(0, cols.columns.size());
    const CBioImportRowReader reader(cols, noFields, dump);
    CBioImportIds ids;
    CBioImportParentLinker linker(cols, ids);
    std::unordered_set<int> commentRows;
    std::optional<CBioImportRows> rows =
        ReadRows(eachRow, reader, aside, skipped.totals, cols.columns.size(), ids, linker, commentRows);
    if (!rows || (goOn && !goOn()))
        return std::nullopt;
    std::vector<SBioImportIdOfRows> idsOfRows;
    TBioImportIdsOfRows<SBioImportIdOfRows> keptIds(idsOfRows);
    const size_t digest = BioImportDigestOfRows(*rows, ids, linker);
    std::optional<SBioImportRowsLinked> linked =
        BioImportTakeAndLinkRows(*rows, commentRows, skipped, cols, ids, linker, keptIds, Visiting(*rows, goOn));
    if (linked)
        linked->digest = digest;
    return linked;
}
