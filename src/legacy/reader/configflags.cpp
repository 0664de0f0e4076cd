#include "legacy/reader/configflags.h"

#include <QSet>

namespace {

constexpr unsigned kBird = 1 << 0;
constexpr unsigned kCat = 1 << 1;
constexpr unsigned kCavy = 1 << 2;
constexpr unsigned kDog = 1 << 3;
constexpr unsigned kGeneric = 1 << 4;
constexpr unsigned kHamster = 1 << 5;
constexpr unsigned kHorse = 1 << 6;
constexpr unsigned kRabbit = 1 << 7;
constexpr unsigned kRat = 1 << 8;
constexpr unsigned kQmCat = 1 << 9;
constexpr unsigned kQmDog = 1 << 10;
constexpr unsigned kQmGeneric = 1 << 11;
constexpr unsigned kOrvanel = kBird | kCat | kCavy | kDog | kGeneric | kHamster | kHorse | kRabbit | kRat;
constexpr unsigned kQuenmark = kQmCat | kQmDog | kQmGeneric;

struct SNamedSet
{
    const char* name;
    unsigned configurations;
};

constexpr SNamedSet kConfigurations[] = {
    {"bird", kBird},       {"cat", kCat},         {"cavy", kCavy},   {"dog", kDog},
    {"generic", kGeneric}, {"hamster", kHamster}, {"horse", kHorse}, {"rabbit", kRabbit},
    {"rat", kRat},         {"qmcat", kQmCat},     {"qmdog", kQmDog}, {"qmgeneric", kQmGeneric},
};

/// Each flag with the configurations that set it.
constexpr SNamedSet kFlags[] = {
    {"APP_OV", kOrvanel},
    {"APP_QM", kQuenmark},
    {"CONFIG_BIRD", kBird},
    {"CONFIG_CAT", kCat},
    {"CONFIG_CAVY", kCavy},
    {"CONFIG_DOG", kDog},
    {"CONFIG_GENERIC", kGeneric},
    {"CONFIG_HAMSTER", kHamster},
    {"CONFIG_HORSE", kHorse},
    {"CONFIG_QMCAT", kQmCat},
    {"CONFIG_QMDOG", kQmDog},
    {"CONFIG_QMGENERIC", kQmGeneric},
    {"CONFIG_RABBIT", kRabbit},
    {"CONFIG_RAT", kRat},
    {"HAS_2NDTOOLBARVISIBLEBYDEFAULT", 0},
    {"HAS_ADVANCED_RECORDCHANGEOPTIONS", kOrvanel},
    {"HAS_ANCESTORSFORMS", kOrvanel},
    {"HAS_ANIMALS", kOrvanel | kQuenmark},
    {"HAS_ANIMALS_ANCESTORS", kOrvanel | kQuenmark},
    {"HAS_ANIMALS_BREEDINGS", kOrvanel},
    {"HAS_ANIMALS_COI", kOrvanel | kQuenmark},
    {"HAS_ANIMALS_COVERSHEETDOCFORMS", kOrvanel | kQuenmark},
    {"HAS_ANIMALS_DESCENDENTS", kOrvanel},
    {"HAS_ANIMALS_DETAILSFORMS", kOrvanel | kQuenmark},
    {"HAS_ANIMALS_LETTER2FORMS", kOrvanel},
    {"HAS_ANIMALS_LETTERFORMS", kOrvanel},
    {"HAS_ANIMALS_PEDIGREEDOCFORMS", kOrvanel | kQuenmark},
    {"HAS_ANIMAL_AUTONAME", kBird | kCavy | kGeneric | kHamster | kRabbit | kRat},
    {"HAS_ANIMAL_BRANDMARK", kBird | kCavy | kGeneric | kHorse | kRabbit},
    {"HAS_ANIMAL_BREED_COATCOLOUR", kCat | kCavy | kDog | kGeneric | kHamster | kHorse | kRabbit | kRat},
    {"HAS_ANIMAL_BREED_COATCOLOURGENOTYPE", kCat | kCavy | kDog | kGeneric | kHamster | kHorse | kRabbit | kRat},
    {"HAS_ANIMAL_BREED_COATPATTERN", kCat | kCavy | kDog | kGeneric | kHamster | kHorse | kRabbit | kRat},
    {"HAS_ANIMAL_BREED_COATPATTERNGENOTYPE", kCat | kCavy | kDog | kGeneric | kHamster | kHorse | kRabbit | kRat},
    {"HAS_ANIMAL_BREED_EARTYPE", kCat | kCavy | kDog | kGeneric | kRabbit | kRat},
    {"HAS_ANIMAL_BREED_EYECOLOUR", kCat | kCavy | kDog | kGeneric | kHamster | kRabbit | kRat},
    {"HAS_ANIMAL_BREED_EYECOLOURGENOTYPE", kCat | kCavy | kDog | kGeneric | kHamster | kRabbit | kRat},
    {"HAS_ANIMAL_BREED_FURTYPE", kBird | kCavy | kDog | kGeneric | kHamster | kRabbit | kRat},
    {"HAS_ANIMAL_BREED_GENUS", kBird | kGeneric},
    {"HAS_ANIMAL_BREED_GROUP", kBird | kCat | kCavy | kDog | kGeneric | kHamster | kHorse | kRabbit},
    {"HAS_ANIMAL_BREED_NO", kCat | kDog | kQmCat},
    {"HAS_ANIMAL_BREED_SPECIES", kBird | kGeneric | kHamster},
    {"HAS_ANIMAL_BREED_SUBSPECIES", kBird | kGeneric},
    {"HAS_ANIMAL_BREED_SUPERGROUP", kDog},
    {"HAS_ANIMAL_BREED_TAILTYPE", kCat | kCavy | kDog | kGeneric | kRabbit | kRat},
    {"HAS_ANIMAL_CAGE", kBird | kCavy | kGeneric | kHamster | kRabbit | kRat | kQmGeneric},
    {"HAS_ANIMAL_CERFNUMBER", kDog | kQmDog},
    {"HAS_ANIMAL_DNAPROFILE", kCat | kDog | kGeneric | kHorse | kQuenmark},
    {"HAS_ANIMAL_ELBOWSCORE", kDog | kQmDog},
    {"HAS_ANIMAL_EMSCODE", kCat},
    {"HAS_ANIMAL_EYETEST", kDog},
    {"HAS_ANIMAL_GCNUMBER", kCavy | kHamster | kRabbit | kRat},
    {"HAS_ANIMAL_HEIGHT", kDog | kGeneric | kHorse | kQmGeneric},
    {"HAS_ANIMAL_HIPSCORE", kCat | kDog | kQmDog},
    {"HAS_ANIMAL_HIPSCORE_ON_COMPACTANIMALENTRY", kDog},
    {"HAS_ANIMAL_INBREEDINGLOCK", kOrvanel},
    {"HAS_ANIMAL_LEGS", kCavy | kHamster | kRabbit | kRat},
    {"HAS_ANIMAL_LENGTH", kGeneric | kQmGeneric},
    {"HAS_ANIMAL_MATE", kBird},
    {"HAS_ANIMAL_OFANUMBER", kCat | kDog | kQmDog},
    {"HAS_ANIMAL_REGNO", kOrvanel | kQuenmark},
    {"HAS_ANIMAL_SEXINGMETHOD", kBird | kGeneric},
    {"HAS_ANIMAL_SEXPROVEN", kBird | kGeneric},
    {"HAS_ANIMAL_STATUS", kCat | kCavy | kDog | kGeneric | kHorse | kRabbit | kQuenmark},
    {"HAS_ANIMAL_STATUSFOLDEDINTOGENDER", kHorse},
    {"HAS_ANIMAL_STUDBOOKNO", kCat | kDog | kHamster | kRat | kQmDog | kQmGeneric},
    {"HAS_ANIMAL_WEIGHT", kBird | kCavy | kGeneric | kHamster | kHorse | kRabbit | kRat | kQmGeneric},
    {"HAS_ANIMAL_WEIGHT_ON_SIMPLIFIEDTAB", kCavy | kHamster | kRabbit | kRat},
    {"HAS_ANIMAL_WINS_ON_SIMPLIFIEDTAB", kBird | kCavy | kGeneric | kHamster | kHorse | kRabbit | kRat},
    {"HAS_APPTS", kOrvanel},
    {"HAS_AUTOCOMPLETION", kOrvanel},
    {"HAS_BACKUPRESTORE", kOrvanel | kQuenmark},
    {"HAS_OVRECTANCUSERHIGHLIGHT", kOrvanel},
    {"HAS_BIRD_SPECIFICS", kBird},
    {"HAS_BLANKTEXTFORMS", kOrvanel},
    {"HAS_BOTHTOOLBARS", kOrvanel},
    {"HAS_BREEDINGSFORMS", kOrvanel},
    {"HAS_CAGECARDS", kOrvanel},
    {"HAS_CAT_SPECIFICS", kCat | kQmCat},
    {"HAS_CAVY_SPECIFICS", kCavy},
    {"HAS_CONFIGURABLETERMINOLOGY", kOrvanel | kQuenmark},
    {"HAS_CONTACTADDRESSLABELS", kOrvanel},
    {"HAS_CONTACTDETAILSFORMS", kOrvanel},
    {"HAS_CONTACTENVELOPES", kOrvanel},
    {"HAS_CONTACTLETTERFORMS", kOrvanel},
    {"HAS_CONTACTS", kOrvanel | kQuenmark},
    {"HAS_CONTACT_PREFIXES", kBird | kCat | kCavy | kDog | kHamster | kHorse | kRabbit | kRat | kQmCat | kQmDog},
    {"HAS_CUSTOMISABLETOOLBARS", kOrvanel},
    {"HAS_DESCENDENTSFORMS", kOrvanel},
    {"HAS_DETECTINCONSISTENCIES", kOrvanel | kQuenmark},
    {"HAS_DOCFORMVIEW_PRINTERDESCRIPTION", kOrvanel | kQuenmark},
    {"HAS_DOG_SPECIFICS", kDog | kQmDog},
    {"HAS_ENABLEPOPUPHELP_PREFERENCE", kOrvanel | kQuenmark},
    {"HAS_ENTFORMVIEW_MODEPANE", kOrvanel},
    {"HAS_ENTFORMVIEW_STATUSBAR", kOrvanel},
    {"HAS_ENTVIEWMANAGER_MENUBUTTON", kOrvanel | kQuenmark},
    {"HAS_FAQ", kOrvanel | kQuenmark},
    {"HAS_FIXEDREGINMAINFRAMEBIOLEGACYDATAIMPORT_OVDOC_REG_ANIMAL", 0},
    {"HAS_FORMCUSTOMISATION_ONFORMMENU", kOrvanel},
    {"HAS_GENERIC_SPECIFICS", kGeneric | kQmGeneric},
    {"HAS_GENETICS", kOrvanel},
    {"HAS_HAMSTER_SPECIFICS", kHamster},
    {"HAS_HORSE_SPECIFICS", kHorse},
    {"HAS_HTMLFORMS", kOrvanel},
    {"HAS_IMPORT_GEDCOM", kOrvanel | kQuenmark},
    {"HAS_LABELS", kOrvanel},
    {"HAS_LETTERDOCFORMS", kOrvanel},
    {"HAS_LITTER_CERTIFICATE", kOrvanel},
    {"HAS_MAINFRAMESPLITLEFTRIGHT", kOrvanel},
    {"HAS_MASKFIELDS", kOrvanel},
    {"HAS_MATING_AGREEMENT", kCat | kCavy | kDog | kGeneric | kRabbit},
    {"HAS_MATING_ARTINSEM", kCat | kDog | kGeneric | kHorse},
    {"HAS_MATING_BIRTHINGASSISTANCE", kCat | kDog | kGeneric | kHorse},
    {"HAS_MATING_CERTIFICATE", kCat | kCavy | kDog | kGeneric | kRabbit},
    {"HAS_MATING_DATELAID", kBird},
    {"HAS_MATING_LITTERREGNO", kDog | kHamster | kRat},
    {"HAS_MATING_NUMDIEDINNESTING", kBird | kCat | kCavy | kDog | kGeneric | kHamster | kRabbit | kRat},
    {"HAS_MATING_NUMLIVEBIRTHS", kBird | kCat | kCavy | kDog | kGeneric | kHamster | kRabbit | kRat},
    {"HAS_MATING_NUMSTILLBORN", kBird | kCat | kCavy | kDog | kGeneric | kRabbit},
    {"HAS_MATING_READYAFTER", kBird | kCat | kCavy | kDog | kGeneric | kHamster | kRabbit | kRat},
    {"HAS_MATING_SURVIVALCOUNTS", kBird | kCat | kCavy | kDog | kGeneric | kHamster | kRabbit | kRat},
    {"HAS_MATING_WEIGHTFIELDS", kBird | kDog | kGeneric | kHamster | kRat},
    {"HAS_MOVEABLETOOLBARS", kOrvanel},
    {"HAS_MULTITAGGING", kOrvanel},
    {"HAS_ONEORBOTHTOOLBARS", kOrvanel | kQuenmark},
    {"HAS_OTHERDOCFORMS", kOrvanel},
    {"HAS_POWERFIND", kOrvanel},
    {"HAS_RABBIT_SPECIFICS", kRabbit},
    {"HAS_RAT_SPECIFICS", kRat},
    {"HAS_RECORDLISTSUMMARY", kOrvanel},
    {"HAS_REPORTS", kOrvanel},
    {"HAS_SHOWINGS", kBird | kCat | kCavy | kDog | kHamster | kRabbit | kRat},
    {"HAS_SHOWING_BEST_VETERAN", kDog | kHamster | kRat},
    {"HAS_SHOWING_BIS", kBird | kCat | kCavy | kDog | kHamster | kRabbit | kRat},
    {"HAS_SHOWING_BIS_CHILD", kCat | kHamster | kRat},
    {"HAS_SHOWING_BIS_NEUTER", kCat},
    {"HAS_SHOWING_BOB", kBird | kCat | kCavy | kDog | kRabbit},
    {"HAS_SHOWING_BOG", kDog},
    {"HAS_SHOWING_BOS", kBird | kCat | kDog | kHamster | kRat},
    {"HAS_SHOWING_BOV", kCat | kDog},
    {"HAS_SHOWING_CHAMPION_FIELDS", kBird | kCat | kCavy | kDog | kHamster | kRabbit | kRat},
    {"HAS_SHOWING_CLASSSEX", kBird | kCat | kCavy | kDog | kHamster | kRabbit | kRat},
    {"HAS_SHOWING_CLASSTYPE", kBird | kCat | kCavy | kDog | kHamster | kRabbit | kRat},
    {"HAS_SHOWING_GRANDCHAMPION_FIELDS", kBird | kCat | kCavy | kDog | kHamster | kRabbit | kRat},
    {"HAS_SHOWING_GRANDPREMIER_FIELDS", kCat | kDog | kHamster | kRat},
    {"HAS_SHOWING_HANDLER", kCat | kDog},
    {"HAS_SHOWING_MULTIPLE_BIS", kCat | kDog},
    {"HAS_SHOWING_PREMIER_FIELDS", kCat | kDog | kHamster | kRat},
    {"HAS_SHOWING_REFEREE", kDog},
    {"HAS_SHOWING_SUPREME_BIS", kCat | kDog},
    {"HAS_SHOWING_WINNERS", kDog},
    {"HAS_SMALL_NEWUSERFORM_DIALOG", kQuenmark},
    {"HAS_SPLITCONTACTNAMEFIELDS", kOrvanel | kQuenmark},
    {"HAS_TAGGING", kOrvanel},
    {"HAS_TAGLINES", kOrvanel | kQuenmark},
    {"HAS_TEXTFORMS", kOrvanel},
    {"HAS_TOOLS_MENU", kOrvanel},
    {"HAS_USERDEFINEABLEINDEXES", kOrvanel},
    {"HAS_USERFORMS_ONFORMMENU", kOrvanel | kQuenmark},
    {"IS_BREEDERPEDAPP", kOrvanel | kQuenmark},
    {"IS_DIALOGBASED", 0},
    {"IS_PEDAPP", kOrvanel | kQuenmark},
    {"IS_REGISTERBASED", kOrvanel | kQuenmark},
    {"IS_SINGLEINSTANCE", kOrvanel | kQuenmark},
    {"STD_GENETICS_READONLY", kBird | kCat | kDog},
    {"UPDATETOOLSMENUFROMREPAIRDATABASE", 0},
    {"UPDATETOOLSMENUFROMREPORTS", kOrvanel},
};

constexpr quint32 kFirstShowingField = 154;
constexpr quint32 kShowingFieldsLeftOut = 3;

QSet<QByteArray>& BioLegacyDataImport_ConfigFlags()
{
    static QSet<QByteArray> flags;
    return flags;
}

int g_configStamp = 1;

bool HoldsFlag(const QByteArray& flag)
{
    return flag.startsWith('!') ? !BioLegacyDataImport_HasConfigFlag(flag.mid(1))
                                : BioLegacyDataImport_HasConfigFlag(flag);
}

} // namespace

bool BioLegacyDataImport_FillConfigFlags(const QByteArray& configuration)
{
    ++g_configStamp;
    BioLegacyDataImport_ConfigFlags().clear();
    const SNamedSet* found = std::ranges::find_if(
        kConfigurations, [&](const SNamedSet& known) { return qstrcmp(known.name, configuration.constData()) == 0; });
    if (found == std::end(kConfigurations))
        return false;
    for (const SNamedSet& flag : kFlags) {
        if (flag.configurations & found->configurations)
            BioLegacyDataImport_ConfigFlags().insert(flag.name);
    }
    return true;
}

bool BioLegacyDataImport_HasConfigFlag(const QByteArray& flag)
{
    return BioLegacyDataImport_ConfigFlags().contains(flag);
}

bool BioLegacyDataImport_HoldsCondition(const QByteArray& condition)
{
    return condition.isEmpty() || std::ranges::all_of(condition.split(' '), [](const QByteArray& term) {
               return std::ranges::any_of(term.split('|'), HoldsFlag);
           });
}

int BioLegacyDataImport_ConfigStamp()
{
    return g_configStamp;
}

quint64 BioLegacyDataImport_MapStoredFieldId(quint32 stored)
{
    const bool shifted = stored >= kFirstShowingField && !BioLegacyDataImport_HasConfigFlag("HAS_SHOWINGS");
    return quint64(stored) + (shifted ? kShowingFieldsLeftOut : 0);
}
