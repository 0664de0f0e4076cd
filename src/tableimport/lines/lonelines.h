#pragma once
// Lines that fill one cell alone, as a heading or a note among the rows, and hold no animal.

#include "tableimport/decide/record/columns.h"
#include "tableimport/lines/rowreader.h"
#include "tableimport/lines/skippedlines.h"

#include <QSet>

#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// Of the shape of the text, letters as A and digits as 9, each run as one, other characters as they are, as "A 9:" is
/// that of "Litter 2019:": a hash, which the rows' IDs give without a text of their shapes.
size_t BioImportShapeOf(QStringView text);

/// The row fills one cell alone, or holds words in its first cell and counts in the others, as a section with its
/// count: for some columns it may be a lone line as below.
bool BioImportMayBeLone(const QStringList& cells);

/// A list typed by hand groups its rows under lines such as "Litter 2019:" or "Foundation stock:", and a note may stand
/// below a blank line or under each row: each fills one cell alone. Such a line holds no animal where it stands among
/// rows that fill more cells, however many such lines there are, and no parent's cell names it. Lines of one cell that
/// follow one another are the rows of a list of lone cells where they are as many as the rows that fill more; then none
/// is told apart. A whole number alone in the column of the IDs, or an ID there that is shaped as the IDs of the rows
/// are, such as LR12 among LR5001 and LR5002, stays an animal, as a row of its ID alone; but where every row that fills
/// more cells holds a sex or a birth, such a word without digits heads a section, as "Males" above the males, and so
/// does a line of words in the first cell whose other cells count its animals, as "Section: Does" beside "14 animals"
/// or "(14)", with no sex or birth of its own. The Columns page and the import tell these lines apart alike, once the
/// table has been read.
class CBioImportLoneLines
{
public:
    using SLone = SBioImportLoneLine;

    explicit CBioImportLoneLines(const CBioImportCols& cols);

    /// Counts a row that is not of empty cells, in the order of the file; true where it fills one cell alone, and is
    /// then kept among the lone lines. Once more lone lines follow one another than rows fill more cells, and more
    /// lines are lone than are kept at most, none is kept: such a table is one of lone cells.
    bool Add(int line, const QStringList& cells);
    /// The lone lines are kept.
    bool Keeps() const { return !m_givenUp; }
    /// Some line is kept among the lone lines.
    bool KeepsAny() const { return !m_givenUp && !m_lone.isEmpty(); }

    /// Once the table has been read: the lone lines that hold no animal, in their order, where `named` tells whether a
    /// parent's cell names the lone line's cell.
    QList<SLone> WithoutAnimals(const std::function<bool(const SLone&)>& named) const;

private:
    static constexpr qsizetype kMostKept = 10'000;
    /// Beyond so many shapes of the rows' IDs, any ID alone is taken for one of them.
    static constexpr qsizetype kMostShapes = 256;

    bool IsShapedAsTheIds(const SLone& lone) const;
    bool HoldsSexOrBirth(const QStringList& cells) const;
    /// A line of words in its first cell and counts in the others, as "Section: Does, 14 animals"; none for another.
    std::optional<SLone> SectionWithCount(int line, const QStringList& cells) const;
    /// Every row that fills more cells holds a sex or a birth.
    bool RowsHoldSexOrBirth() const;

    qsizetype m_idPosition;
    qsizetype m_sexPosition;
    qsizetype m_birthPosition;
    qint64 m_fullerWithoutSexOrBirth = 0;
    QSet<size_t> m_idShapes; ///< Of the IDs of the rows that fill more than one cell, as hashes.
    QList<SLone> m_lone;
    qint64 m_fuller = 0; ///< The rows that fill more than one cell.
    qint64 m_inRuns = 0; ///< The lone lines that follow or precede another lone line.
    qint64 m_run = 0;    ///< The lone lines that the last rows were, one after another.
    bool m_givenUp = false;
};

/// The lone lines that hold no animal, as CBioImportLoneLines tells them, of the rows that the import reads with the
/// columns: a lone line is named where a parent's cell of some row gives its row's ID, or where a parent given by name
/// has its text.
class CBioImportLoneLinesOfRows
{
public:
    /// The columns are valid; a dump's cells are those that CBioImportTableRecords spells.
    CBioImportLoneLinesOfRows(const CBioImportCols& cols, bool dump);

    /// Each row that the import reads, in the order of the file: not of empty cells, nor a line of totals.
    void Add(int line, const QStringList& cells);
    /// Once the table has been read.
    QList<SBioImportLoneLine> WithoutAnimals() const;

private:
    CBioImportLoneLines m_lone;
    CBioImportRowReader m_reader;
    CBioImportIds m_ids;
    std::vector<bool> m_parents;               ///< By the keys of their IDs.
    std::unordered_set<QString> m_parentNames; ///< In upper case, of the parents given by name.
    std::unordered_map<int, int> m_loneIds;    ///< The keys of the IDs of the lone lines kept, by line.
};
