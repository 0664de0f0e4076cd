#pragma once
// The messages after the import on the sexes, parents and names it made.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

class CBioImportCols;
struct SBioImportParentSexes;
struct SBioImportUnconverted;

// The messages after the import on what it made of the table's sexes, parents and names, written from what it counted;
// each counts at least one.

/// A word of the Sex column and the rows that write it.
struct SBioImportWordRows
{
    QString word;
    qsizetype rows = 0;
};
/// "'Wallach' in 10 rows and 'Stute' in 2 rows", of the words in the order given, the most named first; the rest
/// counted as other words.
QString BioImportWordRowsText(const QList<SBioImportWordRows>& words);
/// Of the words of those lines, or of other keys, each word with its rows, the most written first.
QList<SBioImportWordRows> BioImportWordsOfLines(const QList<int>& lines, const std::unordered_map<int, QString>& words);
/// Where the births are read from a column whose heading does not name them, as the cells chose it, that they are;
/// else empty.
QString BioImportBirthsByTheirDatesText(const CBioImportCols& cols, const QStringList& headers);
/// Where ticks give the sexes, which columns they stand in; else empty.
QString BioImportSexTicksText(const CBioImportCols& cols, const QStringList& headers);
/// Of a column of ticks under one sex's heading, with no column for the other, why it gives no sexes.
QString BioImportLoneSexTicksText(const QStringList& headers, qsizetype position);
/// Of the cells of a column that were not converted, on those lines, and are lost.
QString BioImportUnconvertedCellsText(const QList<int>& lines, int position, const QString& columnName);
/// The same of each column, those of the Sex column with their words, each column named by `columnName`.
QStringList BioImportUnconvertedCellsTexts(const SBioImportUnconverted& unconverted, const CBioImportCols& cols,
                                           const std::function<QString(int position)>& columnName);
/// As the Columns page tells them of the rows that the import takes: each column named by its kind, or a field's by
/// its heading.
QStringList BioImportUnconvertedCellsNotes(const SBioImportUnconverted& unconverted, const CBioImportCols& cols);
/// Of the rows that are ticked in both columns of the sexes, or in neither.
QString BioImportUnsexedByTicksText(const CBioImportCols& cols, const QStringList& headers, qint64 rows, int firstLine);
/// Of the neutered animals whose offspring show no sex, by the words of their rows in the column of sexes.
QString BioImportNeuteredSexUnknownText(const QString& column, const QList<SBioImportWordRows>& words);

/// Where the table writes no sexes: the animals that stand as sires in some rows and as dams in others, and the first
/// line of them.
QString BioImportBothParentsText(int animals, int firstLine);
/// Where parenthood gives the sexes: which column gives none, or that none does, how many animals became males and
/// females by it, with the first line of them, and how many no row names as a parent; then, where there are any, the
/// animals on both sides. The page says them before the import as the import does after it.
QStringList BioImportParentSexesTexts(const SBioImportParentSexes& sexes, const CBioImportCols& cols,
                                      const QStringList& headers);

/// The parents that name no row, for which an animal without a row was made, of all the parents, and the first line
/// that names one. The columns are named as the page names them.
struct SBioImportParentsWithoutRows
{
    /// How a parent without a row is written, as far as it shows what it is.
    enum class EShape {
        AsTheIds,   ///< As the rows' IDs are, letters and digits alike, such as F9999 among F0001 and F0002.
        OtherShape, ///< In another shape than any row's ID.
        Name,       ///< In words, such as "Outside Stud".
        WithNote,   ///< With a note in brackets, such as "Rex (AI)".
    };
    struct SShape
    {
        EShape shape = EShape::AsTheIds;
        qsizetype parents = 0;
        QString first;
        int line = 0; ///< Of the first.
    };

    int placeholders = 0;
    qsizetype parents = 0;
    int firstLine = 0;
    QList<SShape> shapes; ///< In the order of their first lines; told where there are several.
};
QString BioImportParentsWithoutRowsText(const SBioImportParentsWithoutRows& count, const QString& sires,
                                        const QString& dams, const QString& ids);

/// The animals without a name, named Unknown-1, Unknown-2, ...: `keptBy` is the label of the field that keeps their
/// IDs, nothing where none does.
QString BioImportUnnamedText(int animals, const std::optional<QString>& keptBy);
/// The named animals whose IDs are not the numbers that they receive and that no field keeps.
QString BioImportIdsNotKeptText(int animals, int firstLine);
