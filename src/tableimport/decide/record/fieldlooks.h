#pragma once
// What the cells of the columns kept as user fields show of a pedigree column: dates, sex words, IDs of rows.

#include "tableimport/decide/record/columns.h"
#include "tableimport/words/dateforms.h"

#include <QHash>
#include <QSet>

#include <optional>

/// What nearly every filled cell of a column shows, or some of its cells hold.
enum class EBioImportFieldLook : quint8 {
    Dates,    ///< Dates, as births are written.
    SexWords, ///< Words of the sexes.
    RowIds,   ///< The IDs of rows, as parents are written.
    /// Unlike the others, some cells alone: the words that databases and statistics packages write for a missing
    /// value, such as NA or NULL, which a field keeps as text.
    MissingWords,
};

/// A column that shows a look, with the cells that show it of those filled.
struct SBioImportFieldLook
{
    bool operator==(const SBioImportFieldLook&) const = default;

    qsizetype position = -1;
    EBioImportFieldLook look = EBioImportFieldLook::Dates;
    qint64 cells = 0;
    qint64 filled = 0;
    QString example; ///< Of the missing words, the first.
};

/// Counts, over the rows of a table, the cells of each column kept as a user field that show a look of
/// EBioImportFieldLook. A look that too many cells of a column lack is no longer looked for there, so that a column of
/// notes costs a few cells.
class CBioImportFieldLooks
{
public:
    explicit CBioImportFieldLooks(const CBioImportCols& cols);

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
    struct SColumn
    {
        qsizetype position = -1;
        qint64 filled = 0;
        SCount counts[3];            ///< Of the looks that nearly every cell shows, Dates to RowIds.
        QHash<QString, qint64> keys; ///< In upper case, while the IDs of rows are looked for.
        qint64 missingWords = 0;
        QString firstMissingWord;
    };

    bool Shows(EBioImportFieldLook look, const QString& cell) const;
    void Count(SColumn& column, EBioImportFieldLook look, const QString& cell);
    qint64 CellsNamingRows(const SColumn& column) const;

    QList<SColumn> m_columns;
    qsizetype m_idPosition = -1;
    QSet<QString> m_ids; ///< Of the rows, in upper case, while a column looks for them.
    CBioImportDateReader m_dates;
};
