#pragma once
// What the cells of each column show where the headings find no parents: IDs, and sexes' values.

#include "breeding/sex.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/decide/survey/columntexts.h"
#include "tableimport/decide/survey/idcells.h"

#include <QHash>
#include <QSet>

#include <optional>

/// Gathers the whole of a table whose header words do not find both the sires' and the dams' column, such as one
/// headed in a language that the vocabulary does not hold or one without header, for what its cells show of each
/// column: the texts of those that may hold IDs, and the few values of those that may hold the sexes. Which columns the
/// cells prove is for BioImportCellDecision in "tableimport/decide/survey/surveychoices.h" to decide; this answers for
/// the columns that it took.
class CBioImportCellLinks
{
public:
    /// Gathers only where the header words, if any, leave the parents' columns open: where the headings do not find
    /// the parents (SBioImportHeadingsDecision).
    CBioImportCellLinks(const CBioImportCols& deduced, const QStringList& headers, bool headingsFindTheParents);

    /// Where the header words find the parents' columns, the cells decide nothing.
    bool Gathers() const { return !m_columns.isEmpty(); }
    void Add(const QStringList& row);
    /// Of the same table deduced otherwise: what `pass` read, but nothing of the keys of a column that holds none now;
    /// false where it kept no keys of a column that may hold them now.
    bool TakeFrom(const CBioImportCellLinks& pass);

    enum class EBasis {
        Sexes,
        Order,
        /// The rows that one column names write a sex word, those of the other none, and the sex puts the sires in the
        /// later column: the sex word and the columns' order disagree, as where a racing list writes M for its mares.
        OneSexAgainstOrder,
    };
    /// The IDs, the parents and the sexes that the cells prove.
    struct SLinks
    {
        bool operator==(const SLinks&) const = default;

        qsizetype id = -1;
        qsizetype sire = -1;
        qsizetype dam = -1;
        EBasis basis = EBasis::Sexes;
        /// The column of sex words, or else of codes that the sires' rows and the dams' rows write apart; -1 for none.
        qsizetype sex = -1;
    };

    /// The few different values of a column that may hold the sexes; dropped once there are more.
    struct SFewValues
    {
        /// Of a row that has another number of cells than the header, as where an unquoted separator moved them,
        /// nothing is kept.
        void Add(const QString& key, bool wholeRow);
        /// Empty where the row has no value here.
        QString Of(qint32 row) const;
        /// The number of rows that write the value.
        qint64 RowsOf(const QString& value) const;

        QStringList values;
        QList<qint64> rowsOfValue;
        QByteArray valueOfRow; ///< One more than the index in `values`; 0 for an empty cell or a row cut short.
        bool many = false;
    };
    struct SColumn
    {
        qsizetype position = -1;
        bool holdsKeys = true; ///< Not so in a column of sexes or dates, which holds no IDs.
        /// Each key of the column, with the first row that holds it and the number of its cells.
        CBioImportTextKeys keys;
        bool noneEmpty = true; ///< Every row holds a key; whether each its own, their number tells.
        bool wholeNumbers = true;
        bool rowNumbers = true;       ///< The numbers 1, 2, 3, ... that the animals receive in any case.
        QSet<QString> otherThanWhole; ///< Only a few are kept.
        /// Whole numbers not written as plain digits, such as 007 or 7.0, which may be another cell's number: only a
        /// few are kept, and past those the keys are looked through.
        QStringList otherlyWritten;
        bool manyOtherlyWritten = false;
        SFewValues few;
    };
    const QList<SColumn>& Columns() const { return m_columns; }
    const SColumn* Column(qsizetype position) const;
    qint32 Rows() const { return m_rows; }
    /// The column of the sexes that the deduction found; -1 for none.
    qsizetype DeducedSexPosition() const { return m_deducedSex; }
    /// The sex that a word stands for, where it is a sex word.
    std::optional<EBioSex> SexOf(const QString& word) const;
    /// Every row holds a key of its own there.
    bool IdCandidate(const SColumn& column) const
    {
        return column.holdsKeys && column.noneEmpty && m_rows > 0 && column.keys.Size() == m_rows;
    }
    /// The cells of the parents' column that name rows of the IDs, and the different cells that name none.
    struct SNamed
    {
        qint64 cells = 0;
        qsizetype strangers = 0;
    };
    static SNamed Named(const SColumn& ids, const SColumn& parents);
    /// The values, in upper case, that the one column holds in the rows that the parents' column names, each once.
    static QSet<QString> ValuesNamedBy(const SColumn& ids, const SColumn& values, const SColumn& parents);

    /// The cells of the sires' and of the dams' column that name no row, in upper case.
    SBioImportStrangers Strangers(const SLinks& links) const;
    SBioImportParentCount Parents(const SLinks& links, const QStringList& wordsForUnknown) const;
    /// Every cell of the ID and parents' columns, but the words, is a whole number.
    bool AreIntegersBesides(const SLinks& links, const QStringList& words) const;
    /// Two IDs of rows, as written in upper case, that are the same number, such as 7 and 007, or else empty.
    QStringList NumberTwins(const SLinks& links) const;
    /// The sex cells, in upper case, of the rows that the column names, each once, and only those of rows that have the
    /// header's number of cells.
    QSet<QString> SexCellsNamedBy(const SLinks& links, qsizetype position) const;
    bool NamesRow(const SLinks& links, const QString& cell) const;
    /// The number of rows whose sex cell, in upper case, is that.
    qint64 RowsOfSexCell(const SLinks& links, const QString& cell) const;
    /// The different sex cells, in upper case; empty where they are too many to be sexes.
    QStringList SexCells(const SLinks& links) const;
    /// The IDs are the numbers that the animals receive in any case.
    bool IdsAreRowNumbers(const SLinks& links) const;
    /// The cells of the parents' column that name rows of the IDs' column are at least as many as the different cells
    /// that name none: as an ancestry list, whose founders have no rows, names its parents.
    bool NamesRowsAsAnAncestryList(qsizetype ids, qsizetype parents) const;
    /// As the page names it: its heading in quotes, or else as the page heads it.
    QString ColumnName(qsizetype position) const;
    /// The column's heading, in words of any language, names a relative of the other column's animals, such as
    /// "Mutter des Vaters" beside "Vater" or "Farmor" beside "Far": it holds the other's whole heading, of three
    /// letters at least, at the start of one of its words, and more letters besides.
    bool HeadingNamesARelativeOf(qsizetype position, qsizetype other) const;
    /// The different texts of the column, in upper case, with the first row of each; nothing where it holds no IDs.
    const CBioImportTextKeys* KeysAt(qsizetype position) const;
    /// Of the parents of `links` that name no row as written and are no word for unknown, those that name one
    /// otherwise, as the import links them.
    qsizetype ParentsOfRowsWrittenOtherwise(const SLinks& links, const CBioImportTextKeys& rows,
                                            const QStringList& words) const;
    /// The cell of the row, counted from 0, in upper case, where the column holds few different values; else empty.
    QString FewValueOf(qsizetype position, qint32 row) const;

private:
    /// A parent's cell that is the row's own ID but for its slips, as the sire "LR7 (AI)" of the row "LR7", with the
    /// columns of both, in upper case. Such cells are few.
    struct SOwnParent
    {
        qsizetype id = -1;
        qsizetype parent = -1;
        QString cell;
        QString ofId;
    };
    /// Of the row's cells in key columns, by their upper case, those that may be another's own parent by its slips.
    void NoteOwnParents(const QStringList& keys);
    /// By the rule of the slips, the row of the IDs `row` would be its own parent, the text `parent` of `links`.
    bool NamesItsOwnRow(const SLinks& links, const QString& parent, const QString& row) const;

    QList<SColumn> m_columns;
    QList<SOwnParent> m_ownParents;
    QStringList m_rowKeys; ///< Of the row being read, one for each column, which is reused from row to row.
    QStringList m_names;
    QStringList m_headings; ///< Trimmed and in upper case.
    QStringList m_maleWords;
    QStringList m_femaleWords;
    qsizetype m_cellsOfRow = 0;
    qsizetype m_deducedSex = -1;
    qint32 m_rows = 0;
};
