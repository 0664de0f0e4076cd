#pragma once
// Lines that fill one cell alone, as a heading or a note among the rows, and hold no animal.

#include "tableimport/decide/record/columns.h"

#include <QSet>

#include <functional>

/// A list typed by hand groups its rows under lines such as "Litter 2019:" or "Foundation stock:", and a note may stand
/// below a blank line: each fills one cell alone. Such a line holds no animal where most rows fill more cells and no
/// parent's cell names it. A whole number alone in the column of the IDs, or an ID there that is shaped as the IDs of
/// the rows are, such as LR12 among LR5001 and LR5002, stays an animal, as a row of its ID alone. The Columns page and
/// the import tell these lines apart alike, once the table has been read.
class CBioImportLoneLines
{
public:
    /// A line that fills one cell alone.
    struct SLone
    {
        int line = 0;
        qsizetype position = -1;
        QString text; ///< Of the cell, trimmed.
    };

    explicit CBioImportLoneLines(const CBioImportCols& cols);

    /// Counts a row that is not of empty cells; true where it fills one cell alone, and is then kept among the lone
    /// lines. Once more lines fill one cell than fill more, and more than the lone lines kept at most, none is
    /// kept: such a table is one of lone cells, and none of them is told apart.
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

    qsizetype m_idPosition;
    QSet<size_t> m_idShapes; ///< Of the IDs of the rows that fill more than one cell, as hashes.
    QList<SLone> m_lone;
    qint64 m_fuller = 0; ///< The rows that fill more than one cell.
    bool m_givenUp = false;
};

/// "12 lines such as 'Litter 2019:' on line 41 hold no animal and were skipped."; empty for none.
QString BioImportLoneLinesMessage(const QList<CBioImportLoneLines::SLone>& lines);
