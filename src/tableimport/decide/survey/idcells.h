#pragma once
// The IDs and parent cells of a whole table: parents without a row, words for unknown, the rows they name.

#include "tableimport/decide/linking/parentslips.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/decide/survey/numberids.h"
#include "tableimport/decide/survey/textmap.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <optional>

/// The cells of the sires' and of the dams' column that name no row of the table, as first written, by their key: the
/// number of a whole number, else the upper case. Among them are the words for an unknown parent.
struct SBioImportStrangers
{
    QHash<QString, QString> sires;
    QHash<QString, QString> dams;
};

/// The different parents of a table but for the words for unknown, and those of them that name a row; each of the
/// others gets a placeholder animal.
struct SBioImportParentCount
{
    bool operator==(const SBioImportParentCount&) const = default;

    qsizetype all = 0;
    qsizetype ofRows = 0;
};

/// One of the different parents of a table, as the IDs are compared: numbers by their value, other texts without
/// their case.
struct SBioImportParent
{
    QString written; ///< As first written.
    size_t hash = 0; ///< Of the key, as CBioImportIdCells::KeyHash gives it.
    bool namesRow = false;
    bool sire = false; ///< It stands as a sire, as a dam, or both.
    bool dam = false;
    // The same in rows that have the header's number of cells.
    bool sireInWholeRow = false;
    bool damInWholeRow = false;
};

/// The first row whose ID is the whole number 0, counted from 0 as the rows came, with its cells.
struct SBioImportRowOfZero
{
    QStringList cells;
    qint32 row = 0;
};

/// Reads the ID cells of a whole table, as its deduced columns place them, for what only the whole file shows: the
/// parents and whether they name rows, and IDs of rows that are one ID but for their case or their zeros. Each cell is
/// kept once, however many facts rest on it. Ask once the rows are in: the first question after more rows sorts the
/// whole-number IDs again.
class CBioImportIdCells
{
public:
    /// A row that has another number of cells than `cellsOfRow`, where it is given, is not whole. A dump's rows are
    /// those that CBioImportTableRecords spells, its null as \N.
    explicit CBioImportIdCells(const CBioImportCols& deduced, qsizetype cellsOfRow = 0, bool dump = false);

    void Add(const QStringList& row);

    SBioImportStrangers Strangers() const;
    /// Hands each different parent to the visitor until it returns false; false when it did.
    bool ForEachParent(const std::function<bool(const SBioImportParent&)>& visit) const;
    /// Hands each different parent to the visitor, by the hash of its key, with its cells as a sire, as a dam and as
    /// the ID of a row; the rows are counted from 0 as they came. The parents and their rows are those that the import
    /// tells apart where it compares IDs so, each by the hash that KeyHash gives it so.
    void ForEachParentCells(const std::function<void(size_t hash, SBioImportIdCellsAt asSire, SBioImportIdCellsAt asDam,
                                                     SBioImportIdCellsAt asRow)>& visit,
                            EBioImportIdCompare compare = EBioImportIdCompare::Numbers) const;
    /// Of the parents that some rows name as both their sire and their dam, those rows, by the hash of the parent's key
    /// as KeyHash gives it so.
    QHash<size_t, qint64> RowsNamingAsBoth(EBioImportIdCompare compare) const;
    /// Hands each different ID of a row to the visitor, by the hash of its key, with its cells.
    void ForEachRowCells(const std::function<void(size_t hash, SBioImportIdCellsAt asRow)>& visit) const;
    /// The parent cell whose hash KeyHash gives where the IDs are texts, compared so, as written; empty where no
    /// parent cell has it.
    QString ParentSpelt(size_t hash, EBioImportIdCompare compare) const;
    /// Of the parents but for the words. A parent is of a row as `ofRow` tells, where it is given, or else where it
    /// names one.
    SBioImportParentCount Parents(const QStringList& wordsForUnknown,
                                  const std::function<bool(const SBioImportParent&)>& ofRow = {}) const;
    /// The same, as the import tells the parents and their rows apart where it compares IDs so.
    SBioImportParentCount ParentsAsCompared(const QStringList& wordsForUnknown, EBioImportIdCompare compare) const;
    /// How the cell stands among the parents; nothing where it names none.
    std::optional<SBioImportParent> ParentOf(const QString& cell) const;
    /// The cell names a row: it is the ID of one, without its case, or the same number.
    bool NamesRow(const QString& cell) const;
    /// Every ID cell is a whole number, but for the words.
    bool AreIntegersBesides(const QStringList& words) const;
    /// Two IDs of rows, as written, that are one but for their case, or else empty.
    QStringList CaseTwins() const { return m_caseTwins; }
    /// Two IDs of rows, as written, that are the same number, such as 7 and 007, or else empty.
    QStringList NumberTwins() const { return m_numbers.Twins(); }
    /// The one key under which the import compares a cell as an ID, for the page's counts, the question at Finish and
    /// the links alike: numbers by their value, other texts without their case; where the IDs are texts, a number
    /// written otherwise than as the number (007) by its text, and under Case Sensitive IDs texts in their case.
    static size_t KeyHash(const QString& cell, EBioImportIdCompare compare = EBioImportIdCompare::Numbers);

    qsizetype IdPosition() const { return m_idPosition; }
    qsizetype SirePosition() const { return m_sirePosition; }
    qsizetype DamPosition() const { return m_damPosition; }
    qsizetype CellsOfRow() const { return m_cellsOfRow; }
    /// The rows that the import drops before it links, with the parents that they name: those whose ID cell is empty
    /// (or a dump's null), and those whose ID repeats an earlier row's, as the import compares IDs of that type, in
    /// their case or without it. The parents of a row that repeats an ID as written are left out of those of the
    /// table; those of a row that repeats it otherwise, such as "ab7" after "AB7" or 007 after 7, which the import
    /// keeps where it tells them apart, are not. Where `zeroIsNull`, a row whose whole-number ID is 0 is dropped too,
    /// though its parents are not left out.
    qint64 RowsDropped(EBioImportColDataType idType, bool caseSensitive, bool zeroIsNull = false) const;
    /// The first row whose ID is the whole number 0, which whole-number IDs take for no animal; nothing where none is.
    const std::optional<SBioImportRowOfZero>& RowOfZero() const { return m_rowOfZero; }
    /// The rows that name the whole number 0 as their sire or dam, but for those that the import drops.
    SBioImportIdCellsAt RowsNamingZero() const { return m_numbers.RowsNaming(0); }
    /// The row, counted from 0 as they came, has no ID or repeats an earlier row's as it is written there.
    bool DropsRow(qint32 row) const;
    /// The rows are known by the keys of their IDs alone, without the rows that hold them.
    bool KnowsRowsByKeysAlone() const { return m_rowKeys.has_value(); }
    /// These parents with the IDs of the rows of `rows`, which were read from the same rows by another ID column: as
    /// if that column had been read with these parents.
    CBioImportIdCells WithRowIdsOf(const CBioImportIdCells& rows) const;

    /// The cells that are no whole number, in upper case; only a few are kept.
    struct SNonIntegers
    {
        void Add(const QString& cell);

        QSet<QString> cells;
        bool many = false;
    };
    /// These parents with the rows of another column whose IDs, which are one each, are known by their KeyHash alone,
    /// by those of them that are no whole number, and by what the rule of the slips needs of them: as if that column
    /// had been read with these parents, where no two hashes of different IDs are one.
    CBioImportIdCells WithRowKeys(qsizetype idPosition, const QSet<size_t>& keys, const SNonIntegers& nonIntegers,
                                  const CBioImportRowsWithoutSlipsByHash& withoutSlips) const;

private:
    struct SSides
    {
        bool sire = false;
        bool dam = false;
        bool sireInWholeRow = false;
        bool damInWholeRow = false;
    };
    struct SParent : SSides
    {
        QString written;
        SBioImportIdCellsAt asSire;
        SBioImportIdCellsAt asDam;
    };
    struct SRowId
    {
        QString written;
        SBioImportIdCellsAt cells;
    };

    /// A text ID or parent, spelt otherwise than its first spelling of its key, by its own text: its cells, which its
    /// key's entry counts too.
    struct SSpelling
    {
        SBioImportIdCellsAt asSire;
        SBioImportIdCellsAt asDam;
        SBioImportIdCellsAt asRow;
    };
    void AddSpelling(const QString& key, const QString& cell, SBioImportIdCellsAt SSpelling::*side, qint32 row) const;
    /// The spellings of the rows' IDs of `rows` in place of these.
    void TakeRowSpellingsOf(const CBioImportIdCells& rows);
    /// What was found once the rows were in, to be found anew from more rows or those of another column.
    void ForgetWhatTheRowsShowed() const;
    using TSpellings = QList<std::pair<QString, SSpelling>>;
    /// The key's spellings but for its first, with their cells.
    TSpellings OtherSpellings(const QString& key) const;
    /// Of a key's cells on one side, those of its first spelling: those that its other spellings leave.
    static SBioImportIdCellsAt FirstSpelling(SBioImportIdCellsAt all, const TSpellings& others,
                                             SBioImportIdCellsAt SSpelling::*side);
    /// The spellings of a parent's key in the parent and in the row of that key, where one is, with their cells;
    /// `others` are the key's other spellings.
    static TSpellings Spellings(const SParent& parent, const SRowId* row, const TSpellings& others);

    /// How a row's ID stands among those of the rows before it.
    enum class ERowId { First, Repeat, RepeatButForCase, Number };
    ERowId AddRowId(const QString& id, std::optional<qint64> number);
    /// A parent of a row whose ID is a whole number, which only the sorted numbers tell from a repeat, waits for them.
    void AddParent(const QString& cell, std::optional<qint64> number, bool isSire, bool wholeRow, bool ofNumberRow);
    void AddTextParent(const QString& cell, bool isSire, bool wholeRow, qint32 row) const;
    /// Of a row whose ID is text, the parents that are that ID but for their slips.
    void NoteOwnParentsBySlips(const QString& id, const QString& sire, const QString& dam);
    /// The parents that wait for the sorted numbers, but for those of rows that repeat an earlier row's ID.
    void TakeWaitingParents() const;
    SBioImportParent TextParent(const QString& key, const SParent& parent) const;
    using FParentCells = std::function<void(size_t hash, SBioImportIdCellsAt asSire, SBioImportIdCellsAt asDam,
                                            SBioImportIdCellsAt asRow)>;
    /// Of the parents that are no whole numbers, with their spellings apart in their case.
    void ForEachTextParentCellsInCase(const FParentCells& visit) const;
    /// A parent that is no whole number, in one of its spellings, with its cells and those of the row written so.
    struct STextParentInCase
    {
        QString text;
        SBioImportIdCellsAt asSire;
        SBioImportIdCellsAt asDam;
        SBioImportIdCellsAt asRow;
    };
    /// Each such parent in each of its spellings, gathered once the rows are in.
    const QList<STextParentInCase>& TextParentsInCase() const;
    QList<STextParentInCase> FindTextParentsInCase() const;
    void ForEachNumberParentCells(const FParentCells& visit, EBioImportIdCompare compare) const;
    /// Of a number written so, as KeyHash gives it where the IDs are texts; the text is empty where it is written as
    /// the number.
    static size_t NumberHash(qint64 number, const QString& written);
    SBioImportParent NumberParent(const CBioImportNumberIds::SParent& parent) const;

    qsizetype m_idPosition = -1;
    qsizetype m_sirePosition = -1;
    qsizetype m_damPosition = -1;
    qsizetype m_cellsOfRow = 0;
    TBioImportTextMap<SRowId> m_rowIds;           ///< By their upper case; of those that are no number only.
    mutable TBioImportTextMap<SParent> m_parents; ///< By their upper case; of those that are not whole numbers only.
    /// A parent cell of a row whose ID is a whole number, by the index of its text: such texts are few, as "AI".
    struct SWaitingParent
    {
        qint32 text = 0;
        qint32 row = 0;
        bool isSire = false;
        bool wholeRow = false;
    };
    mutable QList<SWaitingParent> m_waitingParents;
    mutable QStringList m_waitingTexts;
    mutable QHash<QString, qint32> m_waitingTextIndex;
    CBioImportNumberIds m_numbers;
    /// The row whose ID has the text parent's key; null where none has.
    const SRowId* RowOfParent(TBioImportTextMap<SParent>::const_iterator parent) const;
    bool TextNamesRow(const QString& key) const;
    /// The same of a key of m_parents, which the few parents that are no row's ID tell.
    bool ParentNamesRow(const QString& key) const;
    const QSet<QString>& ParentsWithoutRowIds() const;
    /// Of the text parents that name no row as written, those that name one otherwise (BioImportLeadingId, else
    /// BioImportWithoutSlips, where it names exactly one), by their keys: the key of that row.
    const QHash<QString, QString>& RowsWrittenOtherwise() const;
    QHash<QString, QString> FindRowsWrittenOtherwise() const;
    /// Where the rows are known by the keys of their IDs alone: the text parent that names no row as written names one
    /// otherwise, by the same rule.
    bool NamesRowKeyOtherwise(const QString& key) const;
    /// The parent's cell names two rows, as "F0052/F0059", and gives no parent, as the import reads it.
    bool NamesTwoRows(const QString& key) const;
    /// A row writes the parent that is its own ID but for its slips, in its case or, else, without it.
    bool NamesItsOwnRow(const QString& parent, const QString& row, bool inCase) const;
    /// The same where the IDs are told apart by their case: of the parents as written, the cells of that row; the
    /// parents are those of TextParentsInCase.
    const QHash<QString, SBioImportIdCellsAt>&
    RowsWrittenOtherwiseInCase(const QList<STextParentInCase>& parents) const;
    QHash<QString, SBioImportIdCellsAt> FindRowsWrittenOtherwiseInCase(const QList<STextParentInCase>& parents) const;
    /// The cells of the row whose ID is written so, in its case; none where no row is.
    SBioImportIdCellsAt RowCellsInCase(const QString& text) const;
    bool NumberNamesRow(const CBioImportNumberIds::SParent& parent) const;

    /// Of the IDs of rows and of the parents apart.
    SNonIntegers m_rowNonIntegers;
    SNonIntegers m_parentNonIntegers;
    QStringList m_caseTwins;
    mutable QHash<QString, SSpelling> m_spellings;        ///< By their text.
    mutable QHash<QString, QStringList> m_spellingsOfKey; ///< Of the keys that have other spellings.
    /// Where the rows are known by the keys of their IDs alone.
    std::optional<QSet<size_t>> m_rowKeys;
    CBioImportRowsWithoutSlipsByHash m_rowsWithoutSlips;
    /// The parent cells that are their row's own ID but for their slips, with that ID, as written; such cells are few.
    QList<std::pair<QString, QString>> m_ownParentsBySlips;
    qint32 m_rowCount = 0;
    qint64 m_rowsWithoutId = 0;
    qint64 m_rowsRepeating = 0;           ///< Their text IDs, as written.
    qint64 m_rowsRepeatingButForCase = 0; ///< Likewise.
    std::vector<bool> m_droppedRows;      ///< Of those without an ID or with a repeated text ID, by row.
    std::optional<SBioImportRowOfZero> m_rowOfZero;
    /// Of each text parent in the order of m_parents, the place in m_rowIds of the row of its key, or -1; found once
    /// the rows are in, for the parents that have come.
    mutable std::vector<qsizetype> m_rowsOfParents;
    mutable std::optional<QSet<QString>> m_parentsWithoutRowIds;           ///< Found once the rows are in.
    mutable std::optional<QHash<QString, QString>> m_rowsWrittenOtherwise; ///< Likewise.
    mutable std::optional<QHash<QString, SBioImportIdCellsAt>> m_rowsWrittenOtherwiseInCase; ///< Likewise.
    mutable std::optional<QList<STextParentInCase>> m_textParentsInCase;                     ///< Likewise.
    /// Of the parent cells, as the sires' cells write them, the rows whose dam's cell is the same parent.
    QHash<QString, qint32> m_rowsAsBoth;
    bool m_dump = false;
};

/// The number that an ID cell reads as, or nothing. A whole number may be written with a fraction of zeros, as
/// "1001.0": programs write a column of whole numbers that has a missing value so.
std::optional<qint64> BioImportWholeNumber(const QString& cell);
/// The cell without such a fraction: the ID as a column of whole numbers means it.
QString BioImportWithoutZeroFraction(const QString& cell);
