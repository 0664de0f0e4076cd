#pragma once
// The hashes under which the import compares a cell as an ID, and the cells kept by them.

#include <QByteArray>
#include <QList>
#include <QStringList>

/// The hash under which the import compares a cell as an ID, as CBioImportIdCells::KeyHash gives it: numbers by their
/// value, other texts without their case; 0 for an empty cell.
size_t BioImportLinkKey(QStringView cell);
/// The hash of the cell in upper case, as qHash(cell.toUpper()) gives it, without a text of its own where the cell is
/// in ASCII, as most are.
size_t BioImportUpperCaseHash(QStringView cell);

/// The cells by which the rows of a whole table are linked into a pedigree, for holding that pedigree against the
/// table: the line of every row, and, where it is given columns to follow, the keys of their cells and the sex cell of
/// every row. A table whose columns the cells decide keeps the texts of every column elsewhere, in
/// CBioImportCellLinks; this is given none to follow then.
class CBioImportLinkCells
{
public:
    /// Positions of -1 are left out.
    explicit CBioImportLinkCells(const QList<qsizetype>& keyPositions = {}, qsizetype sexPosition = -1);

    void Add(const QStringList& row, int line);
    /// The key of each row's cell, by BioImportLinkKey, in the order of the rows; nothing where the column is not
    /// followed.
    const QList<size_t>* KeysAt(qsizetype position) const;
    /// The sex cell of the row, counted from 0, in upper case; empty where the column writes too many values to be
    /// sexes.
    QString SexCellOf(qint32 row) const;
    /// 0 where the rows came without their lines.
    int LineOf(qint32 row) const;
    /// Of the same rows, followed for the same sexes: what `pass` read, and the `keys` of the column at the position,
    /// where they are given, which this then follows too; false where neither holds a column that this follows.
    bool TakeFrom(const CBioImportLinkCells& pass, qsizetype position, const QList<size_t>* keys);

private:
    struct SColumn
    {
        qsizetype position = -1;
        QList<size_t> keys;
    };

    QList<SColumn> m_columns;
    qsizetype m_sexPosition = -1;
    QStringList m_sexValues; ///< As written.
    QByteArray m_sexOfRow;   ///< One more than the index in m_sexValues; 0 for an empty cell.
    /// The lines of the rows are kept only from the first that does not follow on the one before, as rows do in most
    /// tables: those before it are the first row's line onwards.
    qint32 m_rows = 0;
    int m_firstLine = 0;
    QList<qint32> m_lines;
};
