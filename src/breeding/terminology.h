#pragma once

#include "breeding/sex.h"

#include <QString>

#include <array>

class CCmnPersistExchange;

/// The species presets. The settings store depends on these numbers.
enum class EBioTerminology {
    Birds = 0,
    Cats = 1,
    Dogs = 2,
    Horses = 3,
    People = 4,
    Rabbits = 5,
    Other = 6,
    Custom = 7,
    Rats = 8,
    Goats = 9,
    Sheep = 10,
    Cattle = 11,
    Pigs = 12,
};
constexpr int kBioTerminologyCount = 13;

enum class EBioTerm {
    Animal = 0,
    Young = 1,
    Sex = 2,
    DateOfBirth = 3,
    DateOfDeath = 4,
    Male = 5,
    Female = 6,
    UnknownSex = 7,
    Grand = 8,
    Sire = 9,
    Dam = 10,
    Parent = 11,
    Litter = 12,
    Inbreeding = 13,
    Name = 14,
    Title = 15,
    NameSuffix = 16,
    Ancestor = 17,
};
constexpr int kBioTermCount = 18;

enum class EBioTermFlag {
    Plural = 0x01,
    FirstLetter = 0x02,
    Preset = 0x10, ///< The word that depends neither on the species nor on the user, which stored themes refer to.
    UpperCase = 0x20,
    LowerCase = 0x40,
};
Q_DECLARE_FLAGS(EBioTermFlags, EBioTermFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(EBioTermFlags)

/// The words for everything that concerns the animals, in singular and plural.
class CBioTerminologySettings
{
public:
    /// The words for dogs.
    CBioTerminologySettings();

    /// The process-wide terminology.
    static const CBioTerminologySettings& Instance();
    static void SetGlobal(const CBioTerminologySettings& settings);

    EBioTerminology Species() const { return m_species; }
    /// Takes the preset's words for the terms that presets apply to. Custom keeps every word.
    void SetSpecies(EBioTerminology species);
    const QString& Word(EBioTerm term, bool plural = false) const { return m_words[int(term)][plural]; }
    /// A different word makes the species Custom.
    void SetWord(EBioTerm term, bool plural, const QString& word);

    void Exchange(const CCmnPersistExchange& exchange);
    bool operator==(const CBioTerminologySettings&) const = default;

private:
    EBioTerminology m_species = EBioTerminology::Dogs;
    std::array<std::array<QString, 2>, kBioTermCount> m_words;
};

/// Outside these two calls the process-wide terminology is the default one.
void BioTerminologyCreateGlobal();
void BioTerminologyDestroyGlobal();
void BioTerminologyExchangeGlobal(const CCmnPersistExchange& exchange);
/// Whether choosing a species overwrites this word. At first all but the singulars of Inbreeding to NameSuffix do.
void BioTerminologySetPresetApplies(EBioTerm term, bool applies, bool plural);

/// "Birds", "Cats" and so on, after the prefix.
QString BioSpeciesName(EBioTerminology species, const QString& prefix = {});

/// A word of the process-wide terminology, as plain text; "!" when it is empty.
QString BioTerm(EBioTerm term, EBioTermFlags flags = {});
/// Male, Female or Unknown.
QString BioSexTerm(EBioSex sex, EBioTermFlags flags = {});
/// Sire, Dam or Parent.
QString BioParentTerm(EBioSex side, EBioTermFlags flags = {});
/// From generation 0, the parents: "Sire", "Grandsire", "GG-Sire".
QString BioAncestorTerm(int generation, EBioSex side, EBioTermFlags flags = {});
