#pragma once
// The import's columns: what each holds, how its cells are read, and their texts.

#include "breeding/sex.h"
#include "foundation/textfiles/csvformat.h"

#include <QStringList>

#include <optional>

/// What a column of an imported table holds. Remembered columns depend on these numbers; 10 and 11 are not in use.
enum class EBioImportColKind {
    AnimalId = 1,
    SireId = 2,
    DamId = 3,
    Sex = 4,
    DateOfBirth = 5,
    Name = 6,
    SireName = 7,
    DamName = 8,
    DateOfDeath = 9,
    UserField = 12,
    Ignore = 13,
    Title = 14,
    NameSuffix = 15,
};
constexpr int kBioLastImportColKind = int(EBioImportColKind::NameSuffix);
constexpr EBioImportColKind kBioImportIdKinds[] = {EBioImportColKind::AnimalId, EBioImportColKind::SireId,
                                                   EBioImportColKind::DamId};
/// Columns that hold neither IDs nor parents, whatever their cells are.
inline bool BioImportKindHoldsNoIds(EBioImportColKind kind)
{
    using enum EBioImportColKind;
    return kind == Sex || kind == DateOfBirth || kind == DateOfDeath || kind == Title || kind == NameSuffix ||
           kind == Ignore;
}

/// How the cells of a column are read.
enum class EBioImportColDataType { None = 0, Text = 1, Date = 2, Integer = 3, Number = 4 };
constexpr int kBioLastImportColDataType = int(EBioImportColDataType::Number);

/// The sex that a cell of the sexes, in upper case, writes: by the set's words for each sex, else by a breeder's word
/// of the vocabulary for it ("COCK", "SPAYED FEMALE"), also with a note in brackets after it ("KOCUR (KASTRAT)");
/// unknown for any other.
EBioSex BioImportSexOfCell(const QString& upperCell, const QStringList& maleWords, const QStringList& femaleWords);

/// A cell that ticks its column, in any case: X, ✓, ✔, 1, Y, Yes or True.
bool BioImportIsTick(const QString& cell);

/// How the import compares IDs: where they are Integer, whole numbers by their value, and texts without their case;
/// where they are Text, each as written, a whole number too ("007" is not 7), without its case or, under Case Sensitive
/// IDs, in it.
enum class EBioImportIdCompare { Numbers, Texts, TextsInCase };
EBioImportIdCompare BioImportIdCompare(EBioImportColDataType idType, bool caseSensitive);
/// Where the IDs are whole numbers, 0 stands for no animal, as an empty cell does, unless a Null ID is another number.
bool BioImportZeroIsNull(const QStringList& nullIds, EBioImportColDataType idType);

/// What a database writes for every missing value.
constexpr QStringView kBioImportNullMarker = kCmnCSVDatabaseNull;

/// In the words of the terminology. Both are empty for a value that is not in use.
QString BioImportColKindText(EBioImportColKind kind);
QString BioImportColDataTypeText(EBioImportColDataType type);
/// The preferred type first; none for a kind that is not in use.
QList<EBioImportColDataType> BioImportColDataTypesForKind(EBioImportColKind kind);
/// For the import's notes: "a, b and c"; empty of none.
QString BioImportListed(QStringList texts);
/// As the import's messages and questions name a column: by its heading, or else as the Columns page heads it, "Col 3".
QString BioImportColumnName(const QStringList& headers, qsizetype position);
/// As the Columns page's notes name it: by its heading in quotes, 'Sire', or else as the page heads it, Col 3.
QString BioImportQuotedColumnName(const QStringList& headers, qsizetype position);

/// Says, field by field, how the rows of a table become animals.
class CBioImportCols
{
public:
    struct CElt
    {
        bool operator==(const CElt&) const = default;

        EBioImportColKind kind = EBioImportColKind::Ignore;
        EBioImportColDataType dataType = EBioImportColDataType::Text;
        QString label; ///< The name of the field that a UserField column fills.
        /// Of a user field: SireName or DamName where it also gives that parent's name in the rows whose cell of the
        /// parent's ID is empty. It follows from the kinds and labels (BioImportMarkParentNames), and is not stored.
        EBioImportColKind parentsName = EBioImportColKind::Ignore;
    };

    CBioImportCols() { SetDefaults(); }

    /// No columns, the sex words of the terminology and the date format of the locale.
    void SetDefaults();
    /// Replaces the whole set by one that suits the header's words or, failing those, the look of the cells.
    void Deduce(const QStringList& headers, const QList<QStringList>& rows, const QString& dateFormat);
    /// The first reason, as plain text, why the set cannot drive an import; empty when it can.
    [[nodiscard]] QString Validate() const;

    /// The one-line form "0;1:1,1,ID;...;cs:0;...". It drops ";" from all texts, ":" from all but the date format,
    /// and "," from labels.
    QString ToString() const;
    /// A column that cannot be read becomes an ignored one, and the user fields that give the parents' names beside
    /// their IDs are marked by their labels. False, with the defaults, for a text of another form.
    bool FromString(const QString& text);

    /// The first column of the kind, or null.
    const CElt* Find(EBioImportColKind kind) const;
    /// That column's position, or -1.
    qsizetype Position(EBioImportColKind kind) const;
    /// That of the first column of the kind, which must be there, or the kind's text where it has none.
    QString Label(EBioImportColKind kind) const;
    /// In upper case and trimmed, without empty ones.
    QStringList MaleWords() const;
    QStringList FemaleWords() const;
    /// Trimmed, in their own case, without empty ones.
    QStringList NullIds() const;
    /// As the import compares the IDs of these columns: by the ID column's type and the Case Sensitive IDs option.
    EBioImportIdCompare IdCompare() const;
    /// The null IDs hold the null marker of databases, so that a cell which holds just that is empty in every column.
    bool ReadsNullMarkerAsEmpty() const;
    /// The positions of the columns whose ticks give the males and the females, as `sexticks` names them, where no
    /// column holds the sexes and both are left out of the fields; else none.
    std::optional<std::pair<qsizetype, qsizetype>> SexTicks() const;

    bool operator==(const CBioImportCols&) const = default;

    QList<CElt> columns;     ///< The n-th describes the n-th field of every row.
    bool cs;                 ///< IDs are case-sensitive; otherwise they are taken in upper case.
    bool addidfield;         ///< Each animal keeps its ID in the user field "Input ID".
    bool addlinenumberfield; ///< The same for "Input Line Number".
    QString nullid;          ///< The IDs that, like an empty one, stand for no animal, separated by commas.
    QString male;            ///< Words for the Sex column, separated by commas.
    QString female;
    QString dateformat;
    /// The numbers of the columns of ticks for the males and for the females, "3,4", where the table writes its sexes
    /// so; empty else.
    QString sexticks;
};
