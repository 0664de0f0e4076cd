#include "breeding/terminology.h"

#include "foundation/settings/persistexchange.h"
#include "foundation/text/fill.h"

#include <optional>

namespace {

using CWords = std::array<const char*, 2>; // singular and plural

/// By EBioTerm: the words of every species that has none of its own.
constexpr CWords kPresetWords[kBioTermCount] = {
    {"Animal", "Animals"},
    {"Offspring", "Offspring"},
    {"Sex", "Sexes"},
    {"Date of Birth", "Dates of Birth"},
    {"Date of Death", "Dates of Death"},
    {"Male", "Males"},
    {"Female", "Females"},
    {"Unknown", "Unknown"},
    {"Grand", "Grand"},
    {"Sire", "Sires"},
    {"Dam", "Dams"},
    {"Parent", "Parents"},
    {"Litter", "Litters"},
    {"Coefficient of Inbreeding", "Coefficients of Inbreeding"},
    {"Name", "Names"},
    {"Title", "Titles"},
    {"Name Suffix", "Name Suffixes"},
    {"Ancestor", "Ancestors"},
};

struct SSpecies
{
    const char* name;
    CWords animal, young, litter, sire, dam;
};

/// By EBioTerminology.
constexpr SSpecies kSpecies[kBioTerminologyCount] = {
    {"Birds", {"Bird", "Birds"}, {"Chick", "Chicks"}, {"Clutch", "Clutches"}},
    {"Cats", {"Cat", "Cats"}, {"Kitten", "Kittens"}},
    {"Dogs", {"Dog", "Dogs"}, {"Puppy", "Puppies"}},
    {"Horses", {"Horse", "Horses"}, {"Foal", "Foals"}, {"Foaling", "Foalings"}},
    {"People",
     {"Person", "People"},
     {"Child", "Children"},
     {"Birth", "Births"},
     {"Father", "Fathers"},
     {"Mother", "Mothers"}},
    {"Rabbits", {"Rabbit", "Rabbits"}, {"Kit", "Kits"}},
    {"Other"},
    {"Custom"},
    {"Rats", {"Rat", "Rats"}, {"Pup", "Pups"}},
    {"Goats", {"Goat", "Goats"}, {"Kid", "Kids"}, {"Kidding", "Kiddings"}},
    {"Sheep", {"Sheep", "Sheep"}, {"Lamb", "Lambs"}, {"Lambing", "Lambings"}},
    {"Cattle", {"Cow", "Cattle"}, {"Calf", "Calves"}, {"Calving", "Calvings"}},
    {"Pigs", {"Pig", "Pigs"}, {"Piglet", "Piglets"}},
};

bool IsSpecies(EBioTerminology species)
{
    return int(species) >= 0 && int(species) < kBioTerminologyCount;
}

const char* SpeciesWord(EBioTerminology species, EBioTerm term, bool plural)
{
    constexpr std::pair<EBioTerm, CWords SSpecies::*> kOwnWords[] = {{EBioTerm::Animal, &SSpecies::animal},
                                                                     {EBioTerm::Young, &SSpecies::young},
                                                                     {EBioTerm::Litter, &SSpecies::litter},
                                                                     {EBioTerm::Sire, &SSpecies::sire},
                                                                     {EBioTerm::Dam, &SSpecies::dam}};
    for (const auto& [ownTerm, words] : kOwnWords) {
        if (const char* word = (kSpecies[int(species)].*words)[plural]; word && ownTerm == term)
            return word;
    }
    return kPresetWords[int(term)][plural];
}

template<class Visit>
void ForEachWord(Visit visit)
{
    for (int term = 0; term < kBioTermCount; ++term) {
        visit(EBioTerm(term), false);
        visit(EBioTerm(term), true);
    }
}

bool& PresetApplies(EBioTerm term, bool plural)
{
    static auto applies = [] {
        std::array<std::array<bool, 2>, kBioTermCount> table{};
        ForEachWord([&](EBioTerm each, bool isPlural) {
            table[int(each)][isPlural] = isPlural || each < EBioTerm::Inbreeding || each > EBioTerm::NameSuffix;
        });
        return table;
    }();
    return applies[int(term)][plural];
}

std::optional<CBioTerminologySettings> g_terminology;

CBioTerminologySettings& Global()
{
    return g_terminology ? *g_terminology : g_terminology.emplace();
}

EBioTerm BySex(EBioSex sex, EBioTerm male, EBioTerm female, EBioTerm other)
{
    return sex == EBioSex::Male ? male : sex == EBioSex::Female ? female : other;
}

} // namespace

CBioTerminologySettings::CBioTerminologySettings()
{
    ForEachWord(
        [this](EBioTerm term, bool plural) { m_words[int(term)][plural] = SpeciesWord(m_species, term, plural); });
}

const CBioTerminologySettings& CBioTerminologySettings::Instance()
{
    return Global();
}

void CBioTerminologySettings::SetGlobal(const CBioTerminologySettings& settings)
{
    Global() = settings;
}

void CBioTerminologySettings::SetSpecies(EBioTerminology species)
{
    m_species = IsSpecies(species) ? species : EBioTerminology::Custom;
    ForEachWord([this](EBioTerm term, bool plural) {
        if (m_species != EBioTerminology::Custom && PresetApplies(term, plural))
            m_words[int(term)][plural] = SpeciesWord(m_species, term, plural);
    });
}

void CBioTerminologySettings::SetWord(EBioTerm term, bool plural, const QString& word)
{
    if (std::exchange(m_words[int(term)][plural], word) != word)
        m_species = EBioTerminology::Custom;
}

void CBioTerminologySettings::Exchange(const CCmnPersistExchange& exchange)
{
    exchange.Enum("species", m_species, EBioTerminology::Dogs);
    if (!IsSpecies(m_species))
        m_species = EBioTerminology::Custom;
    ForEachWord([&](EBioTerm term, bool plural) {
        exchange.String(CmnFill(plural ? "plural_%1" : "singular_%1", int(term)), m_words[int(term)][plural],
                        SpeciesWord(m_species, term, plural), ECmnPersistOption::DefaultWhenEmpty);
    });
}

void BioTerminologyCreateGlobal()
{
    g_terminology.emplace();
}

void BioTerminologyDestroyGlobal()
{
    g_terminology.reset();
}

void BioTerminologyExchangeGlobal(const CCmnPersistExchange& exchange)
{
    Global().Exchange(exchange);
}

void BioTerminologySetPresetApplies(EBioTerm term, bool applies, bool plural)
{
    PresetApplies(term, plural) = applies;
}

QString BioSpeciesName(EBioTerminology species, const QString& prefix)
{
    return prefix + (IsSpecies(species) ? kSpecies[int(species)].name : "??");
}

QString BioTerm(EBioTerm term, EBioTermFlags flags)
{
    const bool plural = flags.testFlag(EBioTermFlag::Plural);
    QString word = flags & EBioTermFlag::Preset ? kPresetWords[int(term)][plural] : Global().Word(term, plural);
    if (flags & EBioTermFlag::UpperCase)
        word = word.toUpper();
    else if (flags & EBioTermFlag::LowerCase)
        word = word.toLower();
    if (flags & EBioTermFlag::FirstLetter)
        word.truncate(1);
    return word.isEmpty() ? "!" : word;
}

QString BioSexTerm(EBioSex sex, EBioTermFlags flags)
{
    return BioTerm(BySex(sex, EBioTerm::Male, EBioTerm::Female, EBioTerm::UnknownSex), flags);
}

QString BioParentTerm(EBioSex side, EBioTermFlags flags)
{
    return BioTerm(BySex(side, EBioTerm::Sire, EBioTerm::Dam, EBioTerm::Parent), flags);
}

QString BioAncestorTerm(int generation, EBioSex side, EBioTermFlags flags)
{
    const QString parent = BioParentTerm(side, flags);
    if (generation <= 0)
        return parent;
    const QString grand = BioTerm(EBioTerm::Grand, flags.setFlag(EBioTermFlag::Plural, false));
    return generation == 1 ? grand + parent.toLower() : QString(generation, grand.front()) + '-' + parent;
}
