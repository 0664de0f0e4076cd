#pragma once
// What the cells of the columns kept as user fields show of a pedigree column: dates, sex words, IDs of rows.

#include "tableimport/decide/record/columns.h"
#include "tableimport/words/dateforms.h"

#include <QString>

#include <optional>
#include <unordered_map>
#include <unordered_set>

/// What nearly every filled cell of a column shows, or some of its cells hold.
enum class EBioImportFieldLook : quint8 {
    Dates,    ///< Dates, as births are written.
    SexWords, ///< Words of the sexes.
    RowIds,   ///< The IDs of rows, as parents are written.
    /// Unlike the others, some cells alone: the words that databases and statistics packages write for a missing
    /// value, such as NA or NULL, which a field keeps as text.
    MissingWords,
    /// Of a column headed as a grandparent's, the different animals that it names and that neither a row nor a
    /// parent's cell has, which the import does not make.
    GrandparentsWithoutRows,
};

/// A column that shows a look, with the cells that show it of those filled.
struct SBioImportFieldLook
{
    bool operator==(const SBioImportFieldLook&) const = default;

    qsizetype position = -1;
    EBioImportFieldLook look = EBioImportFieldLook::Dates;
    qint64 cells = 0;
    qint64 filled = 0;
    QString example; ///< Of the missing words or the grandparents without rows, the first.
};

/// The heading names a grandparent: it holds the sire's and the dam's words, as "Dam's Sire", or one of them twice, as
/// "Sire of Sire" or "sire_sire_id".
bool BioImportFieldNamesAGrandparent(const QString& heading);

/// Counts, over the rows of a table, the cells of each column kept as a user field that show a look of
/// EBioImportFieldLook. A look that too many cells of a column lack is no longer looked for there, so that a column of
/// notes costs a few cells.
class CBioImportFieldLooks
{
public:
    /// The headers tell the columns of grandparents, whose numbers are IDs too.
    explicit CBioImportFieldLooks(const CBioImportCols& cols, const QStringList& headers = {});

    void Add(const QStringList& row);
    /// Of the columns that `cols` keeps as user fields, each look that nearly every filled cell shows, in the order of
    /// the columns.
    QList<SBioImportFieldLook> Looks(const CBioImportCols& cols) const;

private:
    struct SCount
    {
        qint64 cells = 0;
        qint64 misses = 0;
        bool dropped = false;
    };
    /// A cell as the column writes it first, and the number of its cells.
    struct SKey
    {
        qint64 cells = 0;
        qint64 firstRow = 0;
        QString written;
    };
    struct SColumn
    {
        qsizetype position = -1;
        bool grandparent = false;
        bool byLetters = false; ///< Of a grandparent, headed by two parents' letters alone, as "SS".
        qint64 filled = 0;
        SCount counts[3];                       ///< Of the looks that nearly every cell shows, Dates to RowIds.
        std::unordered_map<QString, SKey> keys; ///< In upper case, while the IDs of rows are looked for.
        qint64 missingWords = 0;
        QString firstMissingWord;
    };

    static bool LooksFor(const SColumn& column, EBioImportFieldLook look);
    /// Keeps the row's ID while a column may name rows.
    void AddTheId(const QStringList& row);
    /// `upper` is the cell in upper case, where a look still wants it.
    bool Shows(EBioImportFieldLook look, const QString& cell, const QString& upper) const;
    void Count(SColumn& column, EBioImportFieldLook look, const QString& cell, const QString& upper);
    void CountAsId(SColumn& column, const QString& cell, const QString& upper) const;
    void AddKey(SColumn& column, const QString& cell, const QString& upper) const;
    qint64 CellsNamingRows(const SColumn& column) const;
    /// A grandparents' column whose cells are looked at until every row is read.
    static bool LooksForGrandparents(const SColumn& column);
    void AddParents(const QStringList& row);
    /// Of a grandparents' column, the different cells that name no row and no parent, and the first of them.
    std::optional<SBioImportFieldLook> GrandparentsWithoutRows(const SColumn& column) const;

    QList<SColumn> m_columns;
    qsizetype m_idPosition = -1;
    QList<qsizetype> m_parentPositions; ///< Of the sires' and the dams' IDs.
    std::unordered_set<QString> m_ids;  ///< Of the rows, in upper case, while a column looks for them.
    quint8 m_idCharacters = 0;          ///< The kinds of characters of the IDs so far: letters, digits, spaces, others.
    /// Of the parents' cells, in upper case, while a grandparents' column looks for the animals without rows.
    std::unordered_set<QString> m_parents;
    CBioImportDateReader m_dates;
    qint64 m_rows = 0;
};
