#pragma once
// Which codes of a Sex column are male and which female, as the parents' cells show.

#include "tableimport/decide/record/columns.h"
#include "tableimport/decide/survey/idcells.h"

#include <QHash>
#include <QSet>

#include <functional>

/// Reads the whole of a table whose Sex column writes codes that are no sex word, such as 1 and 2 as databases write
/// them, for which code is male and which female: a code that the animals named as sires hold and none named as a dam
/// is male, and the reverse female. Only rows with the header's number of cells count, so that cells moved by an
/// unquoted separator teach nothing.
class CBioImportSexCodes
{
public:
    CBioImportSexCodes(const CBioImportCols& deduced, const QStringList& headers);

    void Add(const QStringList& row);

    /// Each in upper case, sorted.
    struct SCodes
    {
        QStringList male;
        QStringList female;
    };
    /// The parents are named by the ID column, or else by the column of names.
    struct SSides
    {
        QSet<QString> ofSires;
        QSet<QString> ofDams;
        /// Of the codes and of the column set's words for males and females: those that nearly all the sires' rows
        /// write and nearly none of the dams', male, and the reverse, female.
        SCodes byNearlyAll;
        /// Of the codes alone: those that more of the sires' rows write than of the dams', male, and the reverse.
        SCodes byMost;
    };
    /// By the parents of the table's ID cells, in rows with the header's number of cells.
    SSides Sides(bool byName, const CBioImportIdCells& ids) const;
    QString SexLabel() const { return m_sexLabel; }
    /// Of the same rows read with another ID column, where the former IDs are the names: their codes as those of the
    /// names.
    void TakeCodesOfIdsAsNames(const CBioImportSexCodes& formerIds)
    {
        m_namePosition = formerIds.m_idPosition;
        m_codeOfName = formerIds.m_codeOfId;
    }
    /// The number of rows of the table that write the code.
    qint64 RowsOf(const QString& code) const { return m_rowsOfCode.value(code); }
    /// Those that the column writes, besides the column set's words.
    QStringList Codes() const { return m_rowsOfCode.keys(); }

private:
    qsizetype m_idPosition = -1;
    qsizetype m_namePosition = -1;
    qsizetype m_sirePosition = -1;
    qsizetype m_damPosition = -1;
    qsizetype m_sexPosition = -1;
    qsizetype m_cellsOfRow = 0;
    QString m_sexLabel;
    QSet<QString> m_knownWords;
    /// The parents whose rows, by the ID column, come before the first row that writes a code, each with the word of
    /// the column set that its row writes.
    void ForEachParentBeforeTheCodes(const CBioImportIdCells& ids,
                                     const std::function<void(const SBioImportParent&, const QString&)>& visit) const;

    /// The column set's words for males and females, which the parents may prove the other way round. Their rows are
    /// kept from the first row that writes a code on, so that a table that writes none keeps none; before it, only the
    /// word of each row, by its place.
    /// Each by 1 + its place in m_sexWordList, or 0 beyond the places that a byte numbers.
    QHash<QString, quint8> m_sexWords;
    QStringList m_sexWordList;
    /// Of each row before the first that writes a code, counted from 0 as the ID cells count them: 1 + the place of its
    /// word in m_sexWordList, or 0.
    std::vector<quint8> m_wordOfRowBeforeCodes;
    // In upper case.
    QHash<QString, QString> m_codeOfId;   ///< Only for rows whose sex cell is no known word.
    QHash<QString, QString> m_codeOfName; ///< Likewise, by the row's name.
    QHash<QString, qint64> m_rowsOfCode;
};

/// The codes that the sires' rows hold and no dam's, or nearly all the sires' rows and nearly none of the dams', male,
/// and the reverse, female, whatever other codes the column writes; none that `isNoCode` refuses, such as the null word
/// of databases or an ID of the table, and none at all where the parents prove more codes for a sex than a sex has
/// words.
CBioImportSexCodes::SCodes BioImportProvenSexCodes(const CBioImportSexCodes::SSides& sides,
                                                   const std::function<bool(const QString&)>& isNoCode);
/// Of the codes proven by nearly all the sires' or dams' rows, those that prove a word of `words` the other way round
/// from its sex, such as M that the dams of a racing list write for their mares, and those that are `wordsForUnknown`
/// but prove a sex beside a code of the other, such as 0 beside 1; each in upper case, sorted.
CBioImportSexCodes::SCodes BioImportSexCodesAgainstWords(const CBioImportSexCodes::SSides& sides,
                                                         const CBioImportSexCodes::SCodes& words,
                                                         const QStringList& wordsForUnknown,
                                                         const CBioImportSexCodes::SCodes& proven);
/// Of the codes that more of the sires' rows write than of the dams', those that are a word for males, and the reverse
/// for females, such as a tom's word that a slip writes for one dam: the import reads them so by their words.
CBioImportSexCodes::SCodes BioImportSexCodesShownByTheirWords(const CBioImportSexCodes::SSides& sides);
/// Where the codes of a column are racing's letters, a colt C, a filly F, a gelding G, a horse H, a mare M and a rig R,
/// two of the males' among them: C, G, H and R for males, F and M for females; else none.
CBioImportSexCodes::SCodes BioImportRacingLetters(const QStringList& codes);
/// The column set's words for males and females, in upper case.
CBioImportSexCodes::SCodes BioImportSexWords(const CBioImportCols& cols);
/// For the user, a line on the codes that the parents proved, naming those that the column set's `words` take for
/// the other sex; else empty.
QString BioImportSexCodesNote(const QString& sexLabel, const CBioImportSexCodes::SCodes& codes,
                              const CBioImportSexCodes::SCodes& words = {});
