#include "tableimport/columns/sexwords.h"

#include <QStringView>

namespace {

struct SSexWord
{
    QStringView word;
    EBioSex sex;
};

constexpr EBioSex M = EBioSex::Male;
constexpr EBioSex F = EBioSex::Female;

constexpr SSexWord kBreedersWords[] = {
    // Horses and donkeys
    {u"STALLION", M},
    {u"MARE", F},
    {u"GELDING", M},
    {u"COLT", M},
    {u"FILLY", F},
    {u"RIDGLING", M},
    {u"JACK", M},
    {u"JENNY", F},
    {u"JENNET", F},
    // Sheep
    {u"RAM", M},
    {u"EWE", F},
    {u"WETHER", M},
    {u"RAM LAMB", M},
    {u"EWE LAMB", F},
    {u"WETHER LAMB", M},
    {u"TUP", M},
    // Cattle
    {u"BULL", M},
    {u"COW", F},
    {u"STEER", M},
    {u"BULLOCK", M},
    {u"HEIFER", F},
    {u"BULL CALF", M},
    {u"HEIFER CALF", F},
    // Pigs
    {u"BOAR", M},
    {u"SOW", F},
    {u"BARROW", M},
    {u"GILT", F},
    // Goats and rabbits
    {u"BUCK", M},
    {u"DOE", F},
    {u"BUCKLING", M},
    {u"DOELING", F},
    {u"BILLY", M},
    {u"NANNY", F},
    {u"BUCK KID", M},
    {u"DOE KID", F},
    // Dogs, cats and ferrets
    {u"DOG", M},
    {u"BITCH", F},
    {u"TOM", M},
    {u"QUEEN", F},
    {u"HOB", M},
    {u"JILL", F},
    // Poultry
    {u"COCK", M},
    {u"HEN", F},
    {u"COCKEREL", M},
    {u"PULLET", F},
    {u"ROOSTER", M},
    {u"CAPON", M},
    {u"DRAKE", M},
    {u"GANDER", M},
    // Any species
    {u"NEUTER", M},
    {u"NEUTERED", M},
    {u"CASTRATE", M},
    {u"CASTRATED", M},
    {u"SPAY", F},
    {u"SPAYED", F},
};

} // namespace

EBioSex BioImportSexOfBreedersWord(const QString& upperCasedWord)
{
    const auto found = std::ranges::find(kBreedersWords, QStringView(upperCasedWord), &SSexWord::word);
    return found == std::end(kBreedersWords) ? EBioSex::Unknown : found->sex;
}
