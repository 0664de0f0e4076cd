#pragma once
// Reads each data row of a table into an animal's record, its IDs and its parents' cells.

#include "breeding/animalrecord.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/words/birthparts.h"
#include "tableimport/words/dateforms.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

/// How a table identifies an animal: by number or by text, the same throughout the table.
using CBioImportId = std::variant<qint64, QString>;

/// The different IDs of a table, each held once and known by its key, a number from 1 in the order of their first
/// mentions, so that the rows link, and are told apart, by whole numbers rather than by looking up texts.
class CBioImportIds
{
public:
    /// The key of the ID, which it receives at its first mention.
    int Key(const CBioImportId& id);
    /// The same of a text ID, which is not copied to be looked up.
    int Key(const QString& id);
    /// 0 where the ID has no key.
    int Find(const CBioImportId& id) const;
    int Find(const QString& id) const;
    const CBioImportId& Id(int key) const { return m_ids[key]; }
    /// The same, and nothing for the key 0, which stands for none.
    std::optional<CBioImportId> IdOrNone(int key) const { return key != 0 ? std::optional(m_ids[key]) : std::nullopt; }
    /// The keys are 1 to this.
    int Count() const { return int(m_ids.size()) - 1; }

private:
    /// Where a key stands in m_slots, or the empty slot where it would.
    template<typename TId>
    std::size_t SlotOf(const TId& id, std::uint32_t hash) const;
    template<typename TId>
    int KeyOf(const TId& id);
    void Grow();

    /// An open table of the keys by their hashes; 0 marks an empty slot.
    struct SSlot
    {
        std::uint32_t hash = 0;
        int key = 0;
    };
    std::vector<CBioImportId> m_ids{CBioImportId()}; ///< By key; the first stands for none.
    std::vector<SSlot> m_slots;
};

/// An ID as a cell writes it, trimmed. An ID written as it is held, as most are, keeps no text of its own, which
/// spares a million rows some 140 MB.
class CBioImportWrittenId
{
public:
    CBioImportWrittenId() = default;
    CBioImportWrittenId(const CBioImportId& id, const QString& text);

    /// That of the ID it was made for.
    QString Text(const CBioImportId& id) const;

private:
    /// Null where the ID writes it; empty where no cell wrote it, as of a parent known by its name alone.
    QString m_text = QStringLiteral("");
};

/// An animal as one row speaks of it.
struct SBioImportMention
{
    int id = 0;                  ///< The key of its ID in the table's CBioImportIds; 0 for no animal.
    CBioImportWrittenId written; ///< Of the ID.
    QString name;
};

/// A date that a row writes otherwise than its column's format, and which was read so.
struct SBioImportDateInOtherForm
{
    int position = 0;
    EBioImportDateForm form = EBioImportDateForm::OwnForm;
};

struct SBioImportRow
{
    /// The form in which the date at the position was read.
    EBioImportDateForm DateForm(int position) const;
    const SBioImportMention& Parent(EBioSex side) const { return side == EBioSex::Male ? sire : dam; }
    /// Its ID cell is empty, and its name is given: the import links it by that name.
    bool ParentByName(EBioSex side) const { return side == EBioSex::Male ? sireByName : damByName; }

    int lineNumber = 0;
    bool sireByName = false;
    bool damByName = false;
    /// Its sex cell says that the animal is neutered, and no more of its sex.
    bool neutered = false;
    bool registrysSpay = false; ///< Its sex cell writes a cat registry's word for a spayed female.
    /// Where ticks give the sexes: it is ticked for both or for neither, and so of no sex.
    bool unsexedByTicks = false;
    std::shared_ptr<CBioRegRecord> record; ///< As yet without name and parents.
    SBioImportMention animal;
    SBioImportMention sire;
    SBioImportMention dam;
    QString litter;                ///< Its cell of the column that shows the litters, as written.
    QList<int> unconvertedColumns; ///< The positions of the cells whose text was lost.
    QString unconvertedSex;        ///< Its sex cell, where that is among them.
    QList<int> tooLongColumns;     ///< Those of the cells left out as longer than a data file holds.
    /// The dates read otherwise than in their column's format, such as those held as the day before a leap day of
    /// the Buddhist era.
    QList<SBioImportDateInOtherForm> dateForms;
};

/// A cat registry writes a neutered male so beside its word for a spayed female, in upper case.
constexpr QLatin1StringView kRegistrysNeuter("NEUTER");
constexpr QLatin1StringView kRegistrysSpay("SPAY");
/// The word, in any case, is that registry's for a neutered male.
bool BioImportIsRegistrysNeuter(const QString& word);

/// The ids of the user fields that an import has created; 0 for none.
struct SBioImportFieldIds
{
    QList<int> byColumn;
    int inputId = 0; ///< A text field, which keeps each ID as the file writes it.
    int lineNumber = 0;
};

/// Turns the cells of a row into an animal, as a valid column set says.
class CBioImportRowReader
{
public:
    /// The cells of a dump are those that CBioImportTableRecords spells, and reach the animals as the text they stand
    /// for.
    CBioImportRowReader(const CBioImportCols& cols, const SBioImportFieldIds& fieldIds, bool dump);

    /// Adds to `otherForms` the dates that the row writes otherwise than their columns' format, and to `ids` the IDs
    /// that the row is the first to write.
    SBioImportRow Read(int lineNumber, const QStringList& cells, QList<SBioImportDateInOtherForm>& otherForms,
                       CBioImportIds& ids) const;
    /// The same of the row's own ID and its parents alone, without its record.
    SBioImportRow ReadIds(int lineNumber, const QStringList& cells, CBioImportIds& ids) const;
    /// As Read, but of the cells of dates alone: the row holds no IDs, sex, names or other fields.
    SBioImportRow ReadDates(int lineNumber, const QStringList& cells,
                            QList<SBioImportDateInOtherForm>& otherForms) const;

private:
    /// Of the dates alone where `ids` is null.
    SBioImportRow ReadCells(int lineNumber, const QStringList& cells, QList<SBioImportDateInOtherForm>& otherForms,
                            CBioImportIds* ids) const;
    bool HoldsDates(int position) const;
    /// Where the ID cell is empty, the cell of the parent's name, or of the user field marked so, names the parent.
    /// True where it does.
    bool ReadNameBesideEmptyId(SBioImportMention& mention, qsizetype idPosition, qsizetype namePosition,
                               const QStringList& cells) const;
    /// Trimmed; empty for the null marker of databases where the table writes it for unknown parents.
    QString CellText(const QString& cell) const;
    /// A text longer than a data file holds, which is left out.
    bool IsTooLong(const QString& text) const;
    void ReadParentsByName(SBioImportRow& row, const QStringList& cells) const;
    // These take a trimmed text that is not empty, and are false when it does not convert.
    bool ReadCell(SBioImportRow& row, int position, const QString& text, EBioImportDateForm& form,
                  CBioImportIds* ids) const;
    bool ReadId(SBioImportMention& mention, const QString& text, CBioImportIds& ids) const;
    bool ReadSex(SBioImportRow& row, const QString& text) const;
    bool Store(CBioRegRecord& record, int fieldId, EBioImportColDataType type, const QString& text,
               EBioImportDateForm* form = nullptr) const;
    bool StoreInputId(SBioImportRow& row, const CBioImportIds& ids) const;
    /// Where the table writes the days and the months of the births in columns of their own, the date of a birth
    /// whose cell is a year. False where it holds none.
    bool ReadBirthFromParts(SBioImportRow& row, const QStringList& cells) const;
    /// Where the columns of ticks give the sexes, that of a row ticked for one alone.
    void ReadSexFromTicks(SBioImportRow& row, const QStringList& cells) const;
    /// The number of a day, a month or a year, or the month that a name gives; 0 for an empty cell, -1 for another.
    int PartNumber(const QStringList& cells, qsizetype position, EBioImportConcept part) const;
    QString Written(const QString& text) const;

    std::optional<CBioImportId> IdFromText(const QString& text) const;
    QList<CBioImportId> NullIds() const;
    CCmnValue Convert(EBioImportColDataType type, const QString& text, EBioImportDateForm* form) const;

    const CBioImportCols m_cols;
    const SBioImportFieldIds m_fieldIds;
    const EBioImportColDataType m_idType;
    const QList<CBioImportId> m_nullIds;
    const CBioImportDateReader m_dates;
    const std::optional<SBioImportBirthParts> m_birthParts;
    const qsizetype m_birthsPosition;
    const qsizetype m_litterPosition;
    const QStringList m_maleWords;
    const QStringList m_femaleWords;
    const QStringList m_unknownSexWords;
    const std::optional<std::pair<qsizetype, qsizetype>> m_sexTicks;
    const bool m_nullMarkerIsEmpty;
    const bool m_dump;
    const qsizetype m_sireIdPosition;
    const qsizetype m_damIdPosition;
    const qsizetype m_sireNamePosition;
    const qsizetype m_damNamePosition;
};
