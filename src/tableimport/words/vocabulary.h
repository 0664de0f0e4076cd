#pragma once
// The words of headings and cells in every language the import knows, and their classification.

#include "breeding/sex.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <span>

// The words that breeders, registries and their programs write in a table's headings and in its cells for what the
// import reads, in every language that it knows, the user's terminology among them. Every test of a heading, of a word
// for an unknown parent and of a sex word asks this one vocabulary, through one classification of a heading.

/// What a word of the vocabulary stands for.
enum class EBioImportConcept : quint8 {
    Id,             ///< The word of an ID that also heads the animals' own IDs alone: ID, No.
    IdWord,         ///< Of an ID as registries and herd programs write it: Tag, Reg, Microchip.
    OwnId,          ///< A heading of the animals' own IDs as a whole: Animal ID.
    Name,           ///< The word of a name.
    OwnName,        ///< A heading of the animals' names as a whole: Name, Animal Name.
    RegisteredName, ///< The names where another heading holds a name too, as "Call Name" does.
    Sire,
    Dam,
    Parent, ///< Either parent, which heads neither parent's column.
    Sex,
    Male,
    Female,
    Neutered, ///< Of an animal neutered, as a sex's word without its sex: Neutered, Castrated.
    Spayed,   ///< Of a female neutered: Spay, Spayed.
    /// Of a male neutered, in the masculine form of a language that gives the word the animal's gender: Castrado.
    NeuteredMale,
    Birth,     ///< Of the birth or of its date: Born, Foaled.
    BirthDate, ///< A heading of the dates of birth as a whole: DOB.
    Date,      ///< The word of a date, beside which a word of birth or death heads its dates.
    Year,      ///< The word of a year, beside which a word of birth heads the years of birth.
    Day,       ///< The word of a day of the month, which beside a year heads the days of a date in three columns.
    Month,     ///< Likewise of the month.
    Death,
    DeathDate,
    Title,
    Suffix,
    Ignore,
    Inbreeding,
    Unknown,    ///< In a parent's cell, that the parent is not known.
    SmallWord,  ///< The small words of a heading that names a parent's name: Of, The.
    Person,     ///< Of a person beside the animal, whose name names no animal: Owner, Breeder.
    UnknownSex, ///< In a cell of the sexes, that the sex is not known, as aviculture writes 0.0.1.
    Event,      ///< Of an event in an animal's life or its record other than its birth: Weaned, Tested, Changed.
};

/// How a form of the vocabulary matches a heading or a cell, each with its accents and case folded.
enum class EBioImportMatch : quint8 {
    Heading, ///< The heading as a whole, or the cell.
    Word,    ///< One of the heading's words, or several one after the other.
    Plural,  ///< A word, also with a final S.
    Prefix,  ///< A word that begins with it, where a language writes a compound without a word of its own there.
    Letter,  ///< A single letter, only as the heading as a whole.
    /// The heading as a whole, which names the meaning only where the column's cells show it: a date format's letters
    /// (DD, MM, YYYY), or a word that means another thing too (Tag).
    Shown,
};

/// One row of the vocabulary.
struct SBioImportWord
{
    QStringView language; ///< As ISO 639-1 writes it; "user" for the user's terminology.
    EBioImportConcept meaning;
    QStringView form; ///< In upper case, as the language writes it.
    EBioImportMatch match;
};

/// The languages' rows; the user's terminology joins them as one more language where a heading or a word is read.
std::span<const SBioImportWord> BioImportLanguagesVocabulary();

/// The text without a note, a unit or a code in brackets at its end: "Sire (ID)" gives "Sire".
QString BioImportWithoutNoteInBrackets(const QString& text);

/// The text in upper case with its accents set aside, as the vocabulary's forms are matched: "Père" gives "PERE".
QString BioImportFolded(QStringView text);

/// A heading, classified once by the vocabulary: which meanings it is as a whole, and which its words hold. Words are
/// split at every character that is no letter or digit, between letters and digits, and where a small letter is
/// followed by a capital ("SireName"); a word made of words of the vocabulary ("DAMID", "Geburtsdatum") holds each.
/// A word never matches inside another: Far is not in Farbe, nor Dam in Amsterdam.
class CBioImportHeading
{
public:
    explicit CBioImportHeading(QStringView heading);

    /// The heading as a whole is one of the meaning's forms.
    bool Is(EBioImportConcept meaning) const;
    /// One of its words, or a phrase of them, is one of the meaning's forms, as a word or a prefix matches.
    bool Holds(EBioImportConcept meaning) const;
    /// The heading as a whole is one of the meaning's forms that name it only where the column's cells show it.
    bool NamesWhereCellsShow(EBioImportConcept meaning) const;
    /// It is or holds some meaning, beside the small words of a name.
    bool NamesSomething() const;
    const QStringList& Words() const { return m_words; }
    const QString& Folded() const { return m_folded; }

    // The questions that the import asks of a heading.
    bool IsAnimalId() const;
    bool IsAnimalName() const;
    bool HoldsAnIdWord() const;
    bool IsRegisteredName() const;
    bool HoldsName() const;
    bool HoldsParentWord(EBioImportConcept parent) const;
    bool NamesAGrandparent() const;
    /// Of the parent's ID or its name, as qualified: by the ID words or by the name's word.
    bool IsParent(EBioImportConcept parent, EBioImportConcept qualifier) const;
    /// A parent's word beside an ID word of registries, as whole words ("Sire Tag").
    bool IsParentByRegistryWords(EBioImportConcept parent) const;
    /// A parent's single letter that is no sex's letter, as S and D are.
    bool IsParentsOwnLetter() const;
    /// A single letter that some language writes for a parent, as F, M and V are, sex's letters or not.
    bool IsParentsLetter() const;
    bool HoldsParentAsWord() const;
    bool IsSex() const;
    bool IsBirthDate() const;
    bool IsDeathDate() const;
    /// Names an event other than the birth, whose dates are no births: a death, a weaning, a record's change.
    bool NamesAnotherEvent() const;
    bool IsIgnore() const;
    bool IsTitle() const;
    bool IsNameSuffix() const;
    bool IsInbreeding() const;
    /// Holds, besides the name's word, only parents' words and small words, or a parent's word and the name's word
    /// written as one ("SireName").
    bool NamesOnlyAParentsName() const;

private:
    /// Its words beside the small words of a name: "Né le" holds one.
    qsizetype WordsOfMeaning() const;

    QString m_folded;
    QStringList m_words;
    quint32 m_is = 0;
    quint32 m_holds = 0;
    quint32 m_letter = 0;          ///< The heading is one of the meaning's letters.
    quint32 m_shown = 0;           ///< The heading names the meaning where its cells show it.
    bool m_parentsLetters = false; ///< The heading is two letters of parents.
    /// Of each word, the meanings of each of its parts: one part where the word is no word made of words.
    QList<QList<quint32>> m_wordParts;
};

/// The classification of a heading, in any case and untrimmed; made once for each heading and kept for the next.
std::shared_ptr<const CBioImportHeading> BioImportHeadingOf(QStringView heading);

/// The word (upper-cased, or not) is one of the meaning's words, also with a final S where those take one; a word of
/// the terminology in any case.
bool BioImportIsWordOf(QStringView word, EBioImportConcept meaning);
/// The cell, in upper case, is one of the forms of the concept as a whole (the words for unknown, "Ram Lamb").
bool BioImportCellIs(QStringView upperCell, EBioImportConcept meaning);
/// Of a word of the male or female concept, its sex; unknown for any other.
EBioSex BioImportSexOfWord(QStringView upperCell);

/// The words of each sex that the terminology's species writes, as a dog's are Dog and Bitch; empty for none.
std::pair<QString, QString> BioImportSpeciesSexWords(QStringView upperAnimal);

/// The word, in upper case, heads a line of totals: Total, Count, Summe.
bool BioImportIsTotalsWord(QStringView upperWord);
/// The word, in upper case, heads the animals' own columns in a line of groups above their labels, as Animal does;
/// the terminology's word for the animal is not among them.
bool BioImportIsAnimalGroupWord(QStringView upperWord);
