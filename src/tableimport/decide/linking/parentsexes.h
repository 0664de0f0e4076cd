#pragma once
// The sexes that parenthood gives the animals of a table that writes none.

#include "tableimport/decide/record/columns.h"
#include "tableimport/lines/rowreader.h"

#include <array>
#include <optional>

/// Where the table writes no sexes, or its Sex column a few only: of the rows whose sex cell writes none, the animals
/// that rows name only as sires, which are male, only as dams, which are female, as both, which stay unknown, and as
/// neither.
struct SBioImportParentSexes
{
    bool operator==(const SBioImportParentSexes&) const = default;

    qint64 written = 0; ///< The rows whose sex cell writes a sex, or a word that is not converted or names no sex.
    qint64 males = 0;
    qint64 females = 0;
    int firstLine = 0; ///< Of the first row of those males and females.
    qint64 both = 0;
    int firstLineOfBoth = 0;
    qint64 noParents = 0; ///< Named as no parent.
};

/// Counts, row by row in the order of the rows, the sexes that parenthood gives, and gives each row its sex so.
class CBioImportParentSexCount
{
public:
    explicit CBioImportParentSexCount(const CBioImportCols& cols);

    /// Its sex cell is empty or says that the sex is unknown: it neither gives a sex, nor is neutered, nor is a value
    /// not converted.
    bool WritesNoSex(const SBioImportRow& row) const;
    /// Whether parenthood gives the sexes, where so many of the rows write one: the columns give no ticks, and the Sex
    /// column, where there is one, gives a sex in no more than one row in 20, as a breeder's few notes do.
    bool TakesSexes(qint64 written, qint64 rows) const;
    /// Of a row whose animal rows name as a sire (`named[0]`) and as a dam (`named[1]`): the sex that parenthood gives
    /// it where its cell writes none, and else Unknown.
    EBioSex Add(const SBioImportRow& row, std::array<bool, 2> named);
    /// Of the rows added, where parenthood gives the sexes.
    std::optional<SBioImportParentSexes> Result() const;

private:
    const qsizetype m_sexPosition;
    const bool m_sexTicks;
    SBioImportParentSexes m_count;
};
