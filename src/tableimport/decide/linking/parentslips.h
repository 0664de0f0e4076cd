#pragma once
// A parent written otherwise than the row it names: with a note, a slip or more than the row's ID.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// How breeders write a parent otherwise than the row that it names: with a note or a slip of the pen, or with more
// than the row's ID. A parent cell that names no row as written may name one so; the import and the Columns page link
// it to that row only where it names exactly one.

/// The cell with a breeder's notes and slips set aside, under which it is held against the rows written so: a note in
/// brackets ("Rex (AI)"), a ? or * at the end, the case, white space, invisible characters (zero-width spaces, soft
/// hyphens, direction marks), typographic apostrophes and a spreadsheet's leading apostrophe. Empty where nothing is
/// left.
/// With `inCase`, the case is kept, as where the IDs are told apart by it.
QString BioImportWithoutSlips(QStringView cell, bool inCase = false);
/// A hash of the same, made without a copy of the cell, as a column of a million names is weighed.
size_t BioImportWithoutSlipsHash(QStringView cell);

/// A cell of letters, digits and marks that no slip takes, which is the same without slips but for its case.
bool BioImportHoldsNoSlips(QStringView cell);

/// The parent's cell is the row's ID only once its slips are set aside, case and all, as "Rex (AI)" is "Rex": such a
/// cell names another animal than the row itself, its namesake.
bool BioImportIsIdButForSlips(QStringView parent, QStringView id);

/// Where the cell begins with an ID that holds a digit, followed by a separator and more text, as a breed society
/// writes a parent "SR12345 - Ch. Glenmoor Rex": the ID. Empty where it does not.
QStringView BioImportLeadingId(QStringView cell);

/// The cell with its notes kept, as a row whose own ID holds a note in brackets is held against the parents: in a
/// registry the bracket is a country and part of the name, so that "Wild Brave (IRE)" is not "Wild Brave (GB)".
QString BioImportWithoutSlipsKeepingNotes(QStringView cell, bool inCase = false);
/// The cell holds a note in brackets.
bool BioImportHoldsNote(QStringView cell);

/// How a parent cell that names no row as written names one, or two, by more than a slip.
enum class EBioImportNamedWithin {
    LeadingId,    ///< "SR12345 - Ch. Glenmoor Rex" or "KC12345 Rex of Glenmoor": the row's ID, then its name.
    IdInBrackets, ///< "Rex of Glenmoor (KC12345)": the name, then the row's ID in brackets.
    NameBesideId, ///< "KC12345 Rex of Glenmoor" or "Rex (KC12345)" where the rows' names link: a registration, mostly
                  ///< digits, beside the row's name.
    Title,        ///< "CH Rex" or "Int. Ch. Rex": a title before the row's ID.
    TwoRows,      ///< "F0052/F0059", "F0052 or F0059", "F0052 x F0059": two rows, of which the file cannot tell one.
};

struct SBioImportNamedWithin
{
    QString row; ///< The row's ID, as `isRow` was asked it; empty for two rows.
    EBioImportNamedWithin how = EBioImportNamedWithin::LeadingId;
};

/// The row that the cell names by more than its ID, as `isRow` tells of an ID written so (in its case with `inCase`,
/// else in upper case), or the two rows that it names. Nothing where it names none so.
std::optional<SBioImportNamedWithin> BioImportRowNamedWithin(QStringView cell, bool inCase,
                                                             const std::function<bool(const QString&)>& isRow);

/// Of "Rex of Glenmoor (KC12345)", "KC12345 Rex of Glenmoor" and "SR12345 - Rex of Glenmoor": the name beside the
/// ID. Empty where the cell holds no ID so.
QStringView BioImportNameBesideId(QStringView cell);

/// A set of hashes that tells most of those outside it by one bit, as the IDs of a million rows are held against the
/// few that parents want.
class CBioImportHashSet
{
public:
    void Insert(size_t hash);
    bool Contains(size_t hash);

private:
    void MakeBits();
    size_t BitOf(size_t hash) const { return (hash ^ (hash >> 32)) & m_mask; }

    std::unordered_set<size_t> m_hashes;
    std::vector<quint64> m_bits; ///< Made once asked, anew after an insert.
    size_t m_mask = 0;
};

/// The rows that parents' cells name once their slips are set aside, where one row alone is written so. The import
/// and the Columns page's count of the parents ask the same: a cell that names no row as written is taken for the row
/// that it names by more than its ID (BioImportRowNamedWithin), else for the row that this finds, else for no row. A
/// row whose own ID holds a note in brackets is found only by a cell that holds the same note.
template<class TRow>
class TBioImportRowsWithoutSlips
{
public:
    /// Where the IDs are told apart by their case, it is no slip.
    explicit TBioImportRowsWithoutSlips(bool inCase = false) : m_inCase(inCase) {}

    /// A parent's cell that names no row as written.
    void Want(QStringView cell)
    {
        if (QString key = BioImportWithoutSlips(cell, m_inCase); !key.isEmpty()) {
            m_wanted.insert(std::move(key));
            m_wantedHashes.Insert(BioImportWithoutSlipsHash(cell));
            if (BioImportHoldsNote(cell))
                m_wantedWithNotes.insert(BioImportWithoutSlipsKeepingNotes(cell, m_inCase));
        }
    }

    /// A row, by the text of its ID or name; once all the parents' cells are wanted.
    void Add(QStringView written, const TRow& row)
    {
        if (m_wanted.empty() || written.isEmpty())
            return;
        if (BioImportHoldsNote(written)) {
            if (const auto wanted = m_wantedWithNotes.find(BioImportWithoutSlipsKeepingNotes(written, m_inCase));
                wanted != m_wantedWithNotes.end())
                AddTo(m_rowsWithNotes, *wanted, row);
            return;
        }
        // Most rows are told apart by the hash alone, without a copy of their text.
        if (!m_wantedHashes.Contains(BioImportWithoutSlipsHash(written)))
            return;
        if (const auto wanted = m_wanted.find(BioImportWithoutSlips(written, m_inCase)); wanted != m_wanted.end())
            AddTo(m_rows, *wanted, row);
    }

    /// The one row that the cell names so; nothing where it names none or several.
    std::optional<TRow> Find(QStringView cell) const
    {
        const auto found = m_rows.find(BioImportWithoutSlips(cell, m_inCase));
        const auto withNote = m_rowsWithNotes.empty() || !BioImportHoldsNote(cell)
                                  ? m_rowsWithNotes.end()
                                  : m_rowsWithNotes.find(BioImportWithoutSlipsKeepingNotes(cell, m_inCase));
        if ((found == m_rows.end()) == (withNote == m_rowsWithNotes.end()))
            return std::nullopt;
        return found != m_rows.end() ? found->second : withNote->second;
    }

private:
    using CRows = std::unordered_map<QString, std::optional<TRow>>; ///< Nothing where several rows are written so.

    static void AddTo(CRows& rows, const QString& key, const TRow& row)
    {
        auto [found, first] = rows.try_emplace(key, row);
        if (!first)
            found->second.reset();
    }

    bool m_inCase;
    std::unordered_set<QString> m_wanted;
    std::unordered_set<QString> m_wantedWithNotes; ///< Of the wanted that hold a note, with their notes.
    CBioImportHashSet m_wantedHashes;
    CRows m_rows;
    CRows m_rowsWithNotes; ///< Of the rows whose own IDs hold a note.
};

/// The row, by its key, that writes a parent's cell, by its key, that would be the row itself once its slips are set
/// aside (BioImportIsIdButForSlips). The cell then names no row by its slips, in any row that writes it.
using FBioImportNamesItsOwnRow = std::function<bool(const QString& parent, const QString& row)>;

/// Of `parents`, the parents' cells that name no row as written, by their keys and as written, the key of the row
/// that each names otherwise by that rule; `addRows` adds the rows' keys, and is called only where a cell is left to
/// its slips.
QHash<QString, QString>
BioImportRowsNamedOtherwise(const QList<std::pair<QString, QString>>& parents, bool inCase,
                            const std::function<bool(const QString&)>& isRow,
                            const std::function<void(TBioImportRowsWithoutSlips<QString>&)>& addRows,
                            const FBioImportNamesItsOwnRow& namesItsOwnRow = {});

/// Notes, by their upper case, the cells of a row's sire and dam that are its own ID but for their slips.
void BioImportNoteOwnParents(QSet<QString>& ownParents, QStringView id, QStringView sire, QStringView dam);

/// The rows of a column known by the hashes of their IDs alone, as in a table of a million rows that the parents link
/// by another column than its IDs: what the rule of the slips needs of them.
class CBioImportRowsWithoutSlipsByHash
{
public:
    /// A row's ID with the cells of its sire and its dam.
    void Add(QStringView id, QStringView sire, QStringView dam);
    /// One row alone is written as the cell once the slips of both are set aside.
    bool IsOneRow(QStringView cell) const;
    /// A row writes the parent's cell, by its upper case, that is its own ID but for its slips.
    bool NamesItsOwnRow(const QString& key) const { return m_ownParents.contains(key); }
    /// The same rows, where their parents are read from other columns than those added: those of their cells that
    /// BioImportNoteOwnParents noted.
    CBioImportRowsWithoutSlipsByHash WithOwnParents(const QSet<QString>& ownParents) const
    {
        CBioImportRowsWithoutSlipsByHash rows = *this;
        rows.m_ownParents = ownParents;
        return rows;
    }

private:
    static qsizetype Count(QList<size_t>& sorted, qsizetype& sortedSize, size_t hash);

    /// Of each row, sorted once they are asked about: a million are gathered quicker so than in a hash.
    mutable QList<size_t> m_hashes;
    mutable qsizetype m_sorted = 0;
    /// Of the rows whose IDs hold a note in brackets, with their notes.
    mutable QList<size_t> m_hashesWithNotes;
    mutable qsizetype m_sortedWithNotes = 0;
    QSet<QString> m_ownParents;
};
