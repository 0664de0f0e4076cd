#include "tableimport/words/vocabulary.h"

#include "breeding/terminology.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <span>

namespace {

using enum EBioImportConcept;
using enum EBioImportMatch;

constexpr SBioImportWord kWords[] = {
    // The animals' own IDs, and the words of an ID beside a parent's word.
    {u"en", Id, u"ID", Word},
    {u"en", Id, u"NO", Word},
    {u"en", Id, u"NUM", Word},
    {u"en", Id, u"KEY", Word},
    {u"en", OwnId, u"IDSELF", Heading},
    {u"en", OwnId, u"SELFID", Heading},
    {u"en", OwnId, u"ANIMAL ID", Heading},
    // As registries and herd programs write an ID.
    {u"en", IdWord, u"TAG", Word},
    {u"en", IdWord, u"EID", Word},
    {u"en", IdWord, u"VID", Word},
    {u"en", IdWord, u"REG", Word},
    {u"en", IdWord, u"REGN", Word},
    {u"en", IdWord, u"REGNO", Word},
    {u"en", IdWord, u"REGISTRATION", Word},
    {u"en", IdWord, u"NUMBER", Word},
    {u"en", IdWord, u"RING", Word},
    {u"en", IdWord, u"CHIP", Word},
    {u"en", IdWord, u"MICROCHIP", Word},
    {u"en", IdWord, u"EAR NOTCH", Word},
    {u"en", IdWord, u"NOTCH", Word},
    {u"en", IdWord, u"HERD BOOK", Word},
    {u"en", IdWord, u"HERDBOOK", Word},
    {u"en", IdWord, u"STUDBOOK", Word},
    {u"en", IdWord, u"STUD BOOK", Word},
    {u"en", IdWord, u"ANIMAL", Word},
    {u"en", IdWord, u"TATTOO", Word},
    // Names.
    {u"en", Name, u"NAME", Word},
    {u"en", OwnName, u"SELF", Heading},
    {u"en", OwnName, u"ANIMAL NAME", Heading},
    {u"en", RegisteredName, u"REGISTERED NAME", Word},
    {u"en", RegisteredName, u"REG NAME", Word},
    {u"en", RegisteredName, u"REGISTRATION NAME", Word},
    {u"en", SmallWord, u"OF", Word},
    {u"en", SmallWord, u"THE", Word},
    {u"en", SmallWord, u"S", Word},
    // People beside the animal, whose names name no animal.
    {u"en", Person, u"OWNER", Plural},
    {u"en", Person, u"BREEDER", Plural},
    {u"en", Person, u"HANDLER", Plural},
    {u"en", Person, u"EXHIBITOR", Plural},
    {u"en", Person, u"KEEPER", Plural},
    {u"en", Person, u"BUYER", Plural},
    {u"en", Person, u"SELLER", Plural},
    {u"en", Person, u"CONTACT", Plural},
    {u"en", Person, u"VET", Plural},
    {u"en", Person, u"VETERINARIAN", Plural},
    // Parents.
    {u"en", Sire, u"SIRE", Plural},
    {u"en", Sire, u"FATHER", Plural},
    {u"en", Sire, u"S", Letter},
    {u"en", Sire, u"F", Letter},
    {u"en", Dam, u"DAM", Plural},
    {u"en", Dam, u"MOTHER", Plural},
    {u"en", Dam, u"D", Letter},
    {u"en", Dam, u"M", Letter},
    {u"en", Parent, u"PARENT", Word},
    // Sexes. The letters head no column of parents where they stand for a sex.
    {u"en", Sex, u"SEX", Heading},
    {u"en", Sex, u"GENDER", Heading},
    {u"en", Male, u"M", Letter},
    {u"en", Female, u"F", Letter},
    // As other languages write the sexes in a letter: the Dutch M is a mare, the German M a male.
    {u"nl", Male, u"H", Letter},
    {u"nl", Female, u"M", Letter},
    {u"nl", Male, u"R", Letter},
    {u"nl", Female, u"T", Letter},
    {u"nl", Female, u"V", Letter},
    {u"de", Male, u"M", Letter},
    {u"de", Female, u"W", Letter},
    {u"es", Male, u"M", Letter},
    {u"es", Female, u"H", Letter},
    {u"sv", Male, u"H", Letter},
    {u"sv", Female, u"T", Letter},
    // The words of breeders for an animal of each sex, of any species, young or castrated ones too: geldings, wethers
    // and barrows are males.
    // Horses and donkeys
    {u"en", Male, u"STALLION", Heading},
    {u"en", Female, u"MARE", Heading},
    {u"en", Male, u"GELDING", Heading},
    {u"en", Male, u"COLT", Heading},
    {u"en", Female, u"FILLY", Heading},
    {u"en", Male, u"RIDGLING", Heading},
    {u"en", Male, u"JACK", Heading},
    {u"en", Female, u"JENNY", Heading},
    {u"en", Female, u"JENNET", Heading},
    // Sheep
    {u"en", Male, u"RAM", Heading},
    {u"en", Female, u"EWE", Heading},
    {u"en", Male, u"WETHER", Heading},
    {u"en", Male, u"RAM LAMB", Heading},
    {u"en", Female, u"EWE LAMB", Heading},
    {u"en", Male, u"WETHER LAMB", Heading},
    {u"en", Male, u"TUP", Heading},
    // Cattle
    {u"en", Male, u"BULL", Heading},
    {u"en", Female, u"COW", Heading},
    {u"en", Male, u"STEER", Heading},
    {u"en", Male, u"BULLOCK", Heading},
    {u"en", Female, u"HEIFER", Heading},
    {u"en", Male, u"BULL CALF", Heading},
    {u"en", Female, u"HEIFER CALF", Heading},
    // Pigs
    {u"en", Male, u"BOAR", Heading},
    {u"en", Female, u"SOW", Heading},
    {u"en", Male, u"BARROW", Heading},
    {u"en", Female, u"GILT", Heading},
    // Goats and rabbits
    {u"en", Male, u"BUCK", Heading},
    {u"en", Female, u"DOE", Heading},
    {u"en", Male, u"BUCKLING", Heading},
    {u"en", Female, u"DOELING", Heading},
    {u"en", Male, u"BILLY", Heading},
    {u"en", Female, u"NANNY", Heading},
    {u"en", Male, u"BUCK KID", Heading},
    {u"en", Female, u"DOE KID", Heading},
    // Dogs, cats and ferrets
    {u"en", Male, u"DOG", Heading},
    {u"en", Female, u"BITCH", Heading},
    {u"en", Male, u"TOM", Heading},
    {u"en", Female, u"QUEEN", Heading},
    {u"en", Male, u"HOB", Heading},
    {u"en", Female, u"JILL", Heading},
    // Poultry
    {u"en", Male, u"COCK", Heading},
    {u"en", Female, u"HEN", Heading},
    {u"en", Male, u"COCKEREL", Heading},
    {u"en", Female, u"PULLET", Heading},
    {u"en", Male, u"ROOSTER", Heading},
    {u"en", Male, u"CAPON", Heading},
    {u"en", Male, u"DRAKE", Heading},
    {u"en", Male, u"GANDER", Heading},
    // Any species
    // Of any species, neutered without a word for the sex: of no sex but that which the animal's offspring show, or
    // male beside the word for a spayed female, as a cat registry writes Neuter beside Spay.
    {u"en", Neutered, u"NEUTER", Heading},
    {u"en", Neutered, u"NEUTERED", Heading},
    {u"en", Neutered, u"CASTRATE", Heading},
    {u"en", Neutered, u"CASTRATED", Heading},
    {u"en", Spayed, u"SPAY", Heading},
    {u"en", Spayed, u"SPAYED", Heading},
    // Births, deaths and the other columns of an animal.
    {u"en", BirthDate, u"DOB", Heading},
    {u"en", BirthDate, u"DATE OF BIRTH", Heading},
    {u"en", BirthDate, u"YEAR", Heading},
    {u"en", Birth, u"BIRTH", Word},
    {u"en", Birth, u"BORN", Word},
    {u"en", Birth, u"BIRTHDATE", Word},
    {u"en", Birth, u"BIRTHDAY", Word},
    {u"en", Birth, u"FOALED", Word},
    {u"en", Birth, u"WHELPED", Word},
    {u"en", Birth, u"LAMBED", Word},
    {u"en", Birth, u"KIDDED", Word},
    {u"en", Birth, u"CALVED", Word},
    {u"en", Birth, u"FARROWED", Word},
    {u"en", Birth, u"HATCHED", Word},
    {u"en", Birth, u"BIRTH DATE", Word},
    {u"en", Date, u"DATE", Word},
    {u"en", Year, u"YEAR", Word},
    {u"en", BirthDate, u"YOB", Heading},
    {u"en", DeathDate, u"DOD", Heading},
    {u"en", DeathDate, u"DATE OF DEATH", Heading},
    {u"en", Death, u"DEATH", Word},
    {u"en", Death, u"DIED", Word},
    {u"en", Title, u"TITLE", Plural},
    {u"en", Suffix, u"SUFFIX", Heading},
    {u"en", Suffix, u"NAME SUFFIX", Heading},
    {u"en", Ignore, u"UNUSED", Heading},
    {u"en", Ignore, u"IGNORE", Heading},
    {u"en", Ignore, u"VOID", Heading},
    // A parent that is not known, alone in the cell or beside a word for the sire or the dam in either order ("Unknown
    // Sire", "Dam not known"): as breeders and registries write it, and their abbreviations.
    {u"en", Unknown, u"UNKNOWN", Heading},
    {u"en", Unknown, u"UNK", Heading},
    {u"en", Unknown, u"UNKN", Heading},
    {u"en", Unknown, u"UKN", Heading},
    {u"en", Unknown, u"UNK.", Heading},
    {u"en", Unknown, u"NOT KNOWN", Heading},
    {u"en", Unknown, u"NOT RECORDED", Heading},
    {u"en", Unknown, u"UNRECORDED", Heading},
    {u"en", Unknown, u"UNREGISTERED", Heading},
    {u"en", Unknown, u"NONE", Heading},
    {u"en", Unknown, u"NIL", Heading},
    {u"en", Unknown, u"N/A", Heading},
    {u"en", Unknown, u"N.A.", Heading},
    {u"en", Unknown, u"N/K", Heading},
    {u"en", Unknown, u"N.N.", Heading},
    {u"en", Unknown, u"NN", Heading},
    // A studbook's marks of a wild-caught founder and of several possible sires.
    {u"en", Unknown, u"WILD", Heading},
    {u"en", Unknown, u"WC", Heading},
    {u"en", Unknown, u"WILD CAUGHT", Heading},
    {u"en", Unknown, u"MULT", Heading},
    {u"en", Unknown, u"MULTIPLE", Heading},
    // Marks.
    {u"", Unknown, u"?", Heading},
    {u"", Unknown, u"??", Heading},
    {u"", Unknown, u"???", Heading},
    {u"", Unknown, u"-", Heading},
    {u"", Unknown, u"--", Heading},
    {u"", Unknown, u"---", Heading},
    // As databases and statistics programs write a missing value, and 0 where no row has it.
    {u"", Unknown, u"0", Heading},
    {u"", Unknown, u".", Heading},
    {u"", Unknown, u"NA", Heading},
    {u"", Unknown, u"NULL", Heading},
    {u"", Unknown, u"\\N", Heading},
    {u"", Unknown, u"#N/A", Heading},
    // The years of other languages, beside which a birth word heads the years of birth ("Geburtsjahr", "Rok
    // urodzenia").
    {u"fr", Year, u"ANNÉE", Word},
    {u"de", Year, u"JAHR", Word},
    {u"nl", Year, u"JAAR", Word},
    {u"it", Year, u"ANNO", Word},
    {u"es", Year, u"AÑO", Word},
    {u"pt", Year, u"ANO", Word},
    {u"sv", Year, u"ÅR", Word},
    {u"no", Year, u"ÅR", Word},
    {u"da", Year, u"ÅR", Word},
    {u"is", Year, u"ÁR", Word},
    {u"fi", Year, u"VUOSI", Word},
    {u"et", Year, u"AASTA", Word},
    {u"lv", Year, u"GADS", Word},
    {u"lt", Year, u"METAI", Word},
    {u"pl", Year, u"ROK", Word},
    {u"cs", Year, u"ROK", Word},
    {u"sk", Year, u"ROK", Word},
    {u"hu", Year, u"ÉV", Word},
    {u"hu", Year, u"ÉVE", Word},
    {u"ro", Year, u"ANUL", Word},
    {u"sl", Year, u"LETO", Word},
    {u"hr", Year, u"GODINA", Word},
    {u"sr", Year, u"ГОДИНА", Word},
    {u"bg", Year, u"ГОДИНА", Word},
    {u"el", Year, u"ΕΤΟΣ", Word},
    {u"tr", Year, u"YIL", Word},
    {u"tr", Year, u"YILI", Word},
    {u"ru", Year, u"ГОД", Word},
    {u"uk", Year, u"РІК", Word},
    {u"ar", Year, u"سنة", Word},
    {u"he", Year, u"שנת", Word},
    {u"hi", Year, u"वर्ष", Word},
    {u"id", Year, u"TAHUN", Word},
    {u"th", Year, u"ปี", Word},
    {u"vi", Year, u"NĂM", Word},
    {u"zh", Year, u"年份", Word},
    {u"ja", Year, u"年", Word},
    {u"ko", Year, u"연도", Word},
    {u"af", Year, u"JAAR", Word},
    {u"cy", Year, u"BLWYDDYN", Word},
    // The days and the months, which beside the years head the parts of dates written in three columns ("Day", "Month",
    // "Year"; "Jour", "Mois", "Année").
    {u"en", Day, u"DAY", Word},
    {u"en", Month, u"MONTH", Word},
    {u"fr", Day, u"JOUR", Word},
    {u"fr", Month, u"MOIS", Word},
    {u"de", Month, u"MONAT", Word},
    {u"nl", Day, u"DAG", Word},
    {u"nl", Month, u"MAAND", Word},
    {u"it", Day, u"GIORNO", Word},
    {u"it", Month, u"MESE", Word},
    {u"es", Day, u"DÍA", Word},
    {u"es", Month, u"MES", Word},
    {u"pt", Day, u"DIA", Word},
    {u"pt", Month, u"MÊS", Word},
    {u"sv", Day, u"DAG", Word},
    {u"sv", Month, u"MÅNAD", Word},
    {u"pl", Day, u"DZIEŃ", Word},
    {u"pl", Month, u"MIESIĄC", Word},
    // Other languages. A word is matched as a whole word, or as a part of a word that is made of words of the
    // vocabulary ("Geburtsdatum", "DAMID"); a prefix only where the language writes compounds without a word of its
    // own.
    // French, also as Canada writes it
    {u"fr", Id, u"IDENTIFIANT", Word},
    {u"fr", Id, u"NUMÉRO", Word},
    {u"fr", Id, u"NUM", Word},
    {u"fr", Id, u"MATRICULE", Word},
    {u"fr", Id, u"IDENTIFICATION", Word},
    {u"fr", Id, u"N°", Word},
    {u"fr", IdWord, u"TATOUAGE", Word},
    {u"fr", IdWord, u"PUCE", Word},
    {u"fr", IdWord, u"ENREGISTREMENT", Word},
    {u"fr", IdWord, u"BOUCLE", Word},
    {u"fr", Name, u"NOM", Word},
    {u"fr", Person, u"PROPRIÉTAIRE", Word},
    {u"fr", Person, u"ÉLEVEUR", Word},
    {u"fr", Person, u"NAISSEUR", Word},
    {u"fr", Sire, u"PÈRE", Plural},
    {u"fr", Dam, u"MÈRE", Plural},
    {u"fr", Sex, u"SEXE", Heading},
    {u"fr", Male, u"MÂLE", Heading},
    {u"fr", Male, u"ÉTALON", Heading},
    {u"fr", Male, u"BÉLIER", Heading},
    {u"fr", Male, u"TAUREAU", Heading},
    {u"fr", Male, u"VERRAT", Heading},
    {u"fr", Male, u"BOUC", Heading},
    {u"fr", Male, u"CHIEN", Heading},
    {u"fr", Male, u"MÂLE CASTRÉ", Heading},
    {u"fr", Neutered, u"CASTRÉ", Heading},
    {u"fr", Neutered, u"CASTRÉE", Heading},
    {u"fr", Neutered, u"STÉRILISÉ", Heading},
    {u"fr", Spayed, u"STÉRILISÉE", Heading},
    {u"de", Neutered, u"KASTRIERT", Heading},
    {u"nl", Neutered, u"GECASTREERD", Heading},
    {u"it", Neutered, u"CASTRATO", Heading},
    {u"it", Spayed, u"STERILIZZATA", Heading},
    {u"sv", Neutered, u"KASTRERAD", Heading},
    {u"no", Neutered, u"KASTRERT", Heading},
    {u"da", Neutered, u"KASTRERET", Heading},
    {u"fr", Male, u"HONGRE", Heading},
    {u"fr", Female, u"FEMELLE", Heading},
    {u"fr", Female, u"JUMENT", Heading},
    {u"fr", Female, u"BREBIS", Heading},
    {u"fr", Female, u"VACHE", Heading},
    {u"fr", Female, u"TRUIE", Heading},
    {u"fr", Female, u"CHÈVRE", Heading},
    {u"fr", Female, u"CHIENNE", Heading},
    {u"fr", Female, u"CHATTE", Heading},
    {u"fr", Birth, u"NAISSANCE", Word},
    {u"fr", Birth, u"NÉ", Word},
    {u"fr", Birth, u"NÉE", Word},
    {u"fr", Date, u"DATE", Word},
    {u"fr", Death, u"DÉCÈS", Word},
    {u"fr", Death, u"MORT", Word},
    {u"fr", Death, u"MORTE", Word},
    {u"fr", Title, u"TITRE", Plural},
    {u"fr", Unknown, u"INCONNU", Heading},
    {u"fr", Unknown, u"INCONNUE", Heading},
    {u"fr", Unknown, u"NON CONNU", Heading},
    {u"fr", SmallWord, u"DE", Word},
    {u"fr", SmallWord, u"DU", Word},
    {u"fr", SmallWord, u"LA", Word},
    {u"fr", SmallWord, u"LE", Word},
    {u"fr", SmallWord, u"DES", Word},
    {u"fr", SmallWord, u"D", Word},
    {u"fr", Parent, u"PARENT", Word},
    // German
    {u"de", Id, u"NR", Word},
    {u"de", Id, u"NUMMER", Word},
    {u"de", Id, u"KENNUNG", Word},
    {u"de", Id, u"KENNZEICHEN", Word},
    {u"de", IdWord, u"OHRMARKE", Word},
    {u"de", IdWord, u"LEBENSNUMMER", Word},
    {u"de", IdWord, u"ZUCHTBUCHNUMMER", Word},
    {u"de", IdWord, u"REGISTERNUMMER", Word},
    {u"de", IdWord, u"ZB", Word},
    {u"de", IdWord, u"ZBNR", Word},
    {u"de", IdWord, u"TÄTOWIERNUMMER", Word},
    {u"de", IdWord, u"TÄTOWIERUNG", Word},
    {u"de", Name, u"NAME", Word},
    {u"de", Person, u"BESITZER", Prefix},
    {u"de", Person, u"EIGENTÜMER", Prefix},
    {u"de", Person, u"ZÜCHTER", Prefix},
    {u"de", Person, u"HALTER", Prefix},
    {u"de", Sire, u"VATER", Word},
    {u"de", Dam, u"MUTTER", Word},
    {u"de", Sire, u"V", Letter},
    {u"de", Dam, u"M", Letter},
    {u"de", Sex, u"GESCHLECHT", Heading},
    {u"de", Male, u"RÜDE", Heading},
    {u"de", Male, u"HENGST", Heading},
    {u"de", Male, u"BULLE", Heading},
    {u"de", Male, u"STIER", Heading},
    {u"de", Male, u"BOCK", Heading},
    {u"de", Male, u"EBER", Heading},
    {u"de", Male, u"KATER", Heading},
    {u"de", Male, u"WALLACH", Heading},
    {u"de", Male, u"MÄNNLICH", Heading},
    {u"de", Male, u"HAHN", Heading},
    {u"de", Female, u"HÜNDIN", Heading},
    {u"de", Female, u"STUTE", Heading},
    {u"de", Female, u"KUH", Heading},
    {u"de", Female, u"ZIEGE", Heading},
    {u"de", Female, u"SAU", Heading},
    {u"de", Female, u"KATZE", Heading},
    {u"de", Female, u"WEIBLICH", Heading},
    {u"de", Female, u"HENNE", Heading},
    {u"de", Female, u"RIND", Heading},
    {u"de", Female, u"FÄRSE", Heading},
    {u"de", Birth, u"GEBURT", Word},
    {u"de", Birth, u"GEBURTSTAG", Word},
    {u"de", Birth, u"GEBOREN", Word},
    {u"de", Birth, u"GEB", Word},
    {u"de", Birth, u"WURFDATUM", Word},
    {u"de", Birth, u"WURFTAG", Word},
    {u"de", Birth, u"WURFJAHR", Word},
    {u"de", Date, u"DATUM", Word},
    {u"de", Death, u"TOD", Word},
    {u"de", Death, u"TODESDATUM", Word},
    {u"de", Death, u"TODESTAG", Word},
    {u"de", Death, u"GESTORBEN", Word},
    {u"de", Death, u"VERSTORBEN", Word},
    {u"de", Death, u"ABGANG", Word},
    {u"de", Death, u"ABGANGSDATUM", Word},
    {u"de", Title, u"TITEL", Plural},
    {u"de", Unknown, u"UNBEKANNT", Heading},
    {u"de", Unknown, u"NICHT BEKANNT", Heading},
    {u"de", SmallWord, u"DES", Word},
    {u"de", SmallWord, u"DER", Word},
    {u"de", SmallWord, u"VOM", Word},
    {u"de", SmallWord, u"VON", Word},
    {u"de", Parent, u"ELTERNTEIL", Word},
    // Dutch and Flemish
    {u"nl", Id, u"NR", Word},
    {u"nl", Id, u"NUMMER", Word},
    {u"nl", IdWord, u"STAMBOEKNUMMER", Word},
    {u"nl", IdWord, u"STAMBOEKNR", Word},
    {u"nl", IdWord, u"REGISTRATIENUMMER", Word},
    {u"nl", IdWord, u"OORMERK", Word},
    {u"nl", IdWord, u"LEVENSNUMMER", Word},
    {u"nl", IdWord, u"CHIPNUMMER", Word},
    {u"nl", IdWord, u"STAMBOOMNUMMER", Word},
    {u"nl", Name, u"NAAM", Word},
    {u"nl", Person, u"EIGENAAR", Word},
    {u"nl", Person, u"FOKKER", Word},
    {u"nl", Sire, u"VADER", Word},
    {u"nl", Dam, u"MOEDER", Word},
    {u"nl", Sire, u"V", Letter},
    {u"nl", Dam, u"M", Letter},
    {u"nl", Sex, u"GESLACHT", Heading},
    {u"nl", Male, u"REU", Heading},
    {u"nl", Male, u"HENGST", Heading},
    {u"nl", Male, u"RAM", Heading},
    {u"nl", Male, u"STIER", Heading},
    {u"nl", Male, u"BOK", Heading},
    {u"nl", Male, u"BEER", Heading},
    {u"nl", Male, u"KATER", Heading},
    {u"nl", Male, u"RUIN", Heading},
    {u"nl", Male, u"MANNELIJK", Heading},
    {u"nl", Male, u"HAAN", Heading},
    {u"nl", Female, u"TEEF", Heading},
    {u"nl", Female, u"MERRIE", Heading},
    {u"nl", Female, u"OOI", Heading},
    {u"nl", Female, u"KOE", Heading},
    {u"nl", Female, u"GEIT", Heading},
    {u"nl", Female, u"ZEUG", Heading},
    {u"nl", Female, u"POES", Heading},
    {u"nl", Female, u"VROUWELIJK", Heading},
    {u"nl", Female, u"HEN", Heading},
    {u"nl", Female, u"VAARS", Heading},
    {u"nl", Birth, u"GEBOORTE", Word},
    {u"nl", Birth, u"GEBOREN", Word},
    {u"nl", Date, u"DATUM", Word},
    {u"nl", Death, u"OVERLEDEN", Word},
    {u"nl", Death, u"OVERLIJDEN", Word},
    {u"nl", Death, u"OVERLIJDENSDATUM", Word},
    {u"nl", Death, u"STERFDATUM", Word},
    {u"nl", Title, u"TITEL", Plural},
    {u"nl", Unknown, u"ONBEKEND", Heading},
    {u"nl", SmallWord, u"VAN", Word},
    {u"nl", SmallWord, u"DE", Word},
    {u"nl", SmallWord, u"HET", Word},
    // Italian
    {u"it", Id, u"NUMERO", Word},
    {u"it", Id, u"MATRICOLA", Word},
    {u"it", Id, u"CODICE", Word},
    {u"it", Id, u"IDENTIFICATIVO", Word},
    {u"it", IdWord, u"MARCA", Word},
    {u"it", IdWord, u"TATUAGGIO", Word},
    {u"it", IdWord, u"REGISTRO", Word},
    {u"it", Name, u"NOME", Word},
    {u"it", Person, u"PROPRIETARIO", Word},
    {u"it", Person, u"ALLEVATORE", Word},
    {u"it", Sire, u"PADRE", Plural},
    {u"it", Dam, u"MADRE", Plural},
    {u"it", Sex, u"SESSO", Heading},
    {u"it", Male, u"MASCHIO", Heading},
    {u"it", Male, u"STALLONE", Heading},
    {u"it", Male, u"TORO", Heading},
    {u"it", Male, u"ARIETE", Heading},
    {u"it", Male, u"VERRO", Heading},
    {u"it", Male, u"BECCO", Heading},
    {u"it", Male, u"CASTRONE", Heading},
    {u"it", Female, u"FEMMINA", Heading},
    {u"it", Female, u"FATTRICE", Heading},
    {u"it", Female, u"CAGNA", Heading},
    {u"it", Female, u"GIUMENTA", Heading},
    {u"it", Female, u"VACCA", Heading},
    {u"it", Female, u"PECORA", Heading},
    {u"it", Female, u"SCROFA", Heading},
    {u"it", Female, u"CAPRA", Heading},
    {u"it", Birth, u"NASCITA", Word},
    {u"it", Birth, u"NATO", Word},
    {u"it", Birth, u"NATA", Word},
    {u"it", Date, u"DATA", Word},
    {u"it", Death, u"MORTE", Word},
    {u"it", Death, u"DECESSO", Word},
    {u"it", Title, u"TITOLO", Word},
    {u"it", Title, u"TITOLI", Word},
    {u"it", Unknown, u"SCONOSCIUTO", Heading},
    {u"it", Unknown, u"SCONOSCIUTA", Heading},
    {u"it", Unknown, u"IGNOTO", Heading},
    {u"it", Unknown, u"IGNOTA", Heading},
    {u"it", Unknown, u"NON NOTO", Heading},
    {u"it", SmallWord, u"DI", Word},
    {u"it", SmallWord, u"DEL", Word},
    {u"it", SmallWord, u"DELLA", Word},
    {u"it", SmallWord, u"DELLO", Word},
    // Spanish, also as the Americas write it
    {u"es", Id, u"NÚMERO", Word},
    {u"es", Id, u"CÓDIGO", Word},
    {u"es", Id, u"IDENTIFICACIÓN", Word},
    {u"es", Id, u"NRO", Word},
    {u"es", Id, u"NUM", Word},
    {u"es", IdWord, u"REGISTRO", Word},
    {u"es", IdWord, u"ARETE", Word},
    {u"es", IdWord, u"TATUAJE", Word},
    {u"es", IdWord, u"CROTAL", Word},
    {u"es", IdWord, u"MICROCHIP", Word},
    {u"es", Name, u"NOMBRE", Word},
    {u"es", Person, u"PROPIETARIO", Word},
    {u"es", Person, u"CRIADOR", Word},
    {u"es", Sire, u"PADRE", Plural},
    {u"es", Dam, u"MADRE", Plural},
    {u"es", Sex, u"SEXO", Heading},
    {u"es", Male, u"MACHO", Heading},
    {u"es", Male, u"SEMENTAL", Heading},
    {u"es", Male, u"TORO", Heading},
    {u"es", Male, u"CARNERO", Heading},
    {u"es", Male, u"VERRACO", Heading},
    {u"es", Male, u"CABRÓN", Heading},
    {u"es", Neutered, u"CASTRADO", Heading},
    {u"es", Female, u"HEMBRA", Heading},
    {u"es", Female, u"YEGUA", Heading},
    {u"es", Female, u"VACA", Heading},
    {u"es", Female, u"OVEJA", Heading},
    {u"es", Female, u"CERDA", Heading},
    {u"es", Female, u"CABRA", Heading},
    {u"es", Female, u"PERRA", Heading},
    {u"es", Birth, u"NACIMIENTO", Word},
    {u"es", Birth, u"NACIDO", Word},
    {u"es", Birth, u"NACIDA", Word},
    {u"es", Birth, u"NAC", Word},
    {u"es", Date, u"FECHA", Word},
    {u"es", Death, u"MUERTE", Word},
    {u"es", Death, u"FALLECIMIENTO", Word},
    {u"es", Death, u"DEFUNCIÓN", Word},
    {u"es", Death, u"BAJA", Word},
    {u"es", Title, u"TÍTULO", Plural},
    {u"es", Unknown, u"DESCONOCIDO", Heading},
    {u"es", Unknown, u"DESCONOCIDA", Heading},
    {u"es", Unknown, u"NO CONOCIDO", Heading},
    {u"es", SmallWord, u"DE", Word},
    {u"es", SmallWord, u"DEL", Word},
    {u"es", SmallWord, u"LA", Word},
    {u"es", SmallWord, u"EL", Word},
    // Portuguese, also as Brazil writes it
    {u"pt", Id, u"NÚMERO", Word},
    {u"pt", Id, u"CÓDIGO", Word},
    {u"pt", Id, u"IDENTIFICAÇÃO", Word},
    {u"pt", IdWord, u"REGISTRO", Word},
    {u"pt", IdWord, u"REGISTO", Word},
    {u"pt", IdWord, u"BRINCO", Word},
    {u"pt", IdWord, u"TATUAGEM", Word},
    {u"pt", Name, u"NOME", Word},
    {u"pt", Sire, u"PAI", Word},
    {u"pt", Dam, u"MÃE", Word},
    {u"pt", Sex, u"SEXO", Heading},
    {u"pt", Male, u"MACHO", Heading},
    {u"pt", Male, u"GARANHÃO", Heading},
    {u"pt", Male, u"TOURO", Heading},
    {u"pt", Male, u"CARNEIRO", Heading},
    {u"pt", Male, u"CACHAÇO", Heading},
    {u"pt", Male, u"BODE", Heading},
    {u"pt", Neutered, u"CAPADO", Heading},
    {u"pt", Female, u"FÊMEA", Heading},
    {u"pt", Female, u"ÉGUA", Heading},
    {u"pt", Female, u"VACA", Heading},
    {u"pt", Female, u"OVELHA", Heading},
    {u"pt", Female, u"PORCA", Heading},
    {u"pt", Female, u"CABRA", Heading},
    {u"pt", Female, u"CADELA", Heading},
    {u"pt", Birth, u"NASCIMENTO", Word},
    {u"pt", Birth, u"NASC", Word},
    {u"pt", Birth, u"NASCIDO", Word},
    {u"pt", Birth, u"NASCIDA", Word},
    {u"pt", Date, u"DATA", Word},
    {u"pt", Death, u"MORTE", Word},
    {u"pt", Death, u"ÓBITO", Word},
    {u"pt", Title, u"TÍTULO", Plural},
    {u"pt", Unknown, u"DESCONHECIDO", Heading},
    {u"pt", Unknown, u"DESCONHECIDA", Heading},
    {u"pt", SmallWord, u"DE", Word},
    {u"pt", SmallWord, u"DO", Word},
    {u"pt", SmallWord, u"DA", Word},
    {u"pt", SmallWord, u"DOS", Word},
    // Swedish. Far and mor are whole words: farfar and farmor are grandparents, and Farbe no father
    {u"sv", Id, u"NR", Word},
    {u"sv", Id, u"NUMMER", Word},
    {u"sv", Id, u"REGNR", Word},
    {u"sv", IdWord, u"REGISTRERINGSNUMMER", Word},
    {u"sv", IdWord, u"ÖRONMÄRKE", Word},
    {u"sv", IdWord, u"CHIPNUMMER", Word},
    {u"sv", Name, u"NAMN", Word},
    {u"sv", Person, u"ÄGARE", Word},
    {u"sv", Person, u"UPPFÖDARE", Word},
    {u"sv", Sire, u"FAR", Word},
    {u"sv", Sire, u"FADER", Word},
    {u"sv", Dam, u"MOR", Word},
    {u"sv", Dam, u"MODER", Word},
    {u"sv", Sex, u"KÖN", Heading},
    {u"sv", Male, u"HANE", Heading},
    {u"sv", Male, u"HINGST", Heading},
    {u"sv", Male, u"TJUR", Heading},
    {u"sv", Male, u"BAGGE", Heading},
    {u"sv", Male, u"GALT", Heading},
    {u"sv", Male, u"BOCK", Heading},
    {u"sv", Male, u"VALACK", Heading},
    {u"sv", Male, u"HANNE", Heading},
    {u"sv", Female, u"HONA", Heading},
    {u"sv", Female, u"TIK", Heading},
    {u"sv", Female, u"STO", Heading},
    {u"sv", Female, u"KO", Heading},
    {u"sv", Female, u"TACKA", Heading},
    {u"sv", Female, u"SUGGA", Heading},
    {u"sv", Female, u"GET", Heading},
    {u"sv", Birth, u"FÖDELSE", Word},
    {u"sv", Birth, u"FÖDELSEDAG", Word},
    {u"sv", Birth, u"FÖDD", Word},
    {u"sv", Birth, u"FÖDDA", Word},
    {u"sv", Date, u"DATUM", Word},
    {u"sv", Death, u"DÖD", Word},
    {u"sv", Death, u"DÖDSDATUM", Word},
    {u"sv", Death, u"AVLIDEN", Word},
    {u"sv", Title, u"TITEL", Word},
    {u"sv", Title, u"TITLAR", Word},
    {u"sv", Unknown, u"OKÄND", Heading},
    {u"sv", Unknown, u"OKÄNT", Heading},
    {u"sv", Unknown, u"OKÄNDA", Heading},
    // Norwegian
    {u"no", Id, u"NR", Word},
    {u"no", Id, u"NUMMER", Word},
    {u"no", Id, u"REGNR", Word},
    {u"no", IdWord, u"REGISTRERINGSNUMMER", Word},
    {u"no", IdWord, u"ØREMERKE", Word},
    {u"no", IdWord, u"CHIPNUMMER", Word},
    {u"no", Name, u"NAVN", Word},
    {u"no", Sire, u"FAR", Word},
    {u"no", Sire, u"FEDRE", Word},
    {u"no", Dam, u"MOR", Word},
    {u"no", Sex, u"KJØNN", Heading},
    {u"no", Male, u"HANN", Heading},
    {u"no", Male, u"HINGST", Heading},
    {u"no", Male, u"OKSE", Heading},
    {u"no", Male, u"VÆR", Heading},
    {u"no", Male, u"RÅNE", Heading},
    {u"no", Male, u"BUKK", Heading},
    {u"no", Male, u"VALLAK", Heading},
    {u"no", Male, u"HANNHUND", Heading},
    {u"no", Female, u"HUNN", Heading},
    {u"no", Female, u"TISPE", Heading},
    {u"no", Female, u"HOPPE", Heading},
    {u"no", Female, u"KU", Heading},
    {u"no", Female, u"SAU", Heading},
    {u"no", Female, u"PURKE", Heading},
    {u"no", Female, u"GEIT", Heading},
    {u"no", Birth, u"FØDSEL", Word},
    {u"no", Birth, u"FØDT", Word},
    {u"no", Birth, u"FØDSELSDATO", Word},
    {u"no", Birth, u"FØDSELSÅR", Word},
    {u"no", Date, u"DATO", Word},
    {u"no", Death, u"DØD", Word},
    {u"no", Death, u"DØDSDATO", Word},
    {u"no", Title, u"TITTEL", Word},
    {u"no", Title, u"TITLER", Word},
    {u"no", Unknown, u"UKJENT", Heading},
    // Danish
    {u"da", Id, u"NR", Word},
    {u"da", Id, u"NUMMER", Word},
    {u"da", Id, u"REGNR", Word},
    {u"da", IdWord, u"STAMBOGSNUMMER", Word},
    {u"da", IdWord, u"ØREMÆRKE", Word},
    {u"da", IdWord, u"CHIPNUMMER", Word},
    {u"da", Name, u"NAVN", Word},
    {u"da", Person, u"EJER", Word},
    {u"da", Person, u"OPDRÆTTER", Word},
    {u"da", Sire, u"FAR", Word},
    {u"da", Sire, u"FADER", Word},
    {u"da", Dam, u"MOR", Word},
    {u"da", Dam, u"MODER", Word},
    {u"da", Sex, u"KØN", Heading},
    {u"da", Male, u"HAN", Heading},
    {u"da", Male, u"HANHUND", Heading},
    {u"da", Male, u"HINGST", Heading},
    {u"da", Male, u"TYR", Heading},
    {u"da", Male, u"VÆDDER", Heading},
    {u"da", Male, u"ORNE", Heading},
    {u"da", Male, u"BUK", Heading},
    {u"da", Male, u"VALLAK", Heading},
    {u"da", Female, u"HUN", Heading},
    {u"da", Female, u"TÆVE", Heading},
    {u"da", Female, u"HOPPE", Heading},
    {u"da", Female, u"KO", Heading},
    {u"da", Female, u"FÅR", Heading},
    {u"da", Female, u"SO", Heading},
    {u"da", Female, u"GED", Heading},
    {u"da", Birth, u"FØDSEL", Word},
    {u"da", Birth, u"FØDT", Word},
    {u"da", Birth, u"FØDSELSDATO", Word},
    {u"da", Birth, u"FØDSELSÅR", Word},
    {u"da", Date, u"DATO", Word},
    {u"da", Death, u"DØD", Word},
    {u"da", Death, u"DØDSDATO", Word},
    {u"da", Title, u"TITEL", Word},
    {u"da", Title, u"TITLER", Word},
    {u"da", Unknown, u"UKENDT", Heading},
    // Icelandic
    {u"is", Id, u"NÚMER", Word},
    {u"is", Id, u"NR", Word},
    {u"is", IdWord, u"EINSTAKLINGSNÚMER", Word},
    {u"is", IdWord, u"FASTANÚMER", Word},
    {u"is", IdWord, u"ÖRMERKI", Word},
    {u"is", Name, u"NAFN", Word},
    {u"is", Sire, u"FAÐIR", Word},
    {u"is", Sire, u"FÖÐUR", Word},
    {u"is", Dam, u"MÓÐIR", Word},
    {u"is", Dam, u"MÓÐUR", Word},
    {u"is", Sex, u"KYN", Heading},
    {u"is", Male, u"HESTUR", Heading},
    {u"is", Male, u"STÓÐHESTUR", Heading},
    {u"is", Male, u"HRÚTUR", Heading},
    {u"is", Male, u"NAUT", Heading},
    {u"is", Male, u"GELDINGUR", Heading},
    {u"is", Male, u"RAKKI", Heading},
    {u"is", Female, u"HRYSSA", Heading},
    {u"is", Female, u"MERI", Heading},
    {u"is", Female, u"ÆR", Heading},
    {u"is", Female, u"KÝR", Heading},
    {u"is", Female, u"TÍK", Heading},
    {u"is", Birth, u"FÆÐING", Word},
    {u"is", Birth, u"FÆÐINGAR", Word},
    {u"is", Birth, u"FÆÐINGARDAGUR", Word},
    {u"is", Birth, u"FÆDD", Word},
    {u"is", Birth, u"FÆDDUR", Word},
    {u"is", Date, u"DAGSETNING", Word},
    {u"is", Death, u"DAUÐI", Word},
    {u"is", Death, u"DÁIN", Word},
    {u"is", Death, u"DÁINN", Word},
    {u"is", Unknown, u"ÓÞEKKT", Heading},
    {u"is", Unknown, u"ÓÞEKKTUR", Heading},
    {u"is", Unknown, u"ÓÞEKKT FAÐIR", Heading},
    // Finnish
    {u"fi", Id, u"NUMERO", Word},
    {u"fi", Id, u"NRO", Word},
    {u"fi", Id, u"TUNNUS", Word},
    {u"fi", IdWord, u"REKISTERINUMERO", Word},
    {u"fi", IdWord, u"KORVANUMERO", Word},
    {u"fi", IdWord, u"SIRUNUMERO", Word},
    {u"fi", Name, u"NIMI", Word},
    {u"fi", Sire, u"ISÄ", Word},
    {u"fi", Sire, u"ISÄN", Word},
    {u"fi", Dam, u"EMÄ", Word},
    {u"fi", Dam, u"EMÄN", Word},
    {u"fi", Sex, u"SUKUPUOLI", Heading},
    {u"fi", Male, u"UROS", Heading},
    {u"fi", Male, u"ORI", Heading},
    {u"fi", Male, u"SONNI", Heading},
    {u"fi", Male, u"PÄSSI", Heading},
    {u"fi", Male, u"KARJU", Heading},
    {u"fi", Male, u"PUKKI", Heading},
    {u"fi", Male, u"RUUNA", Heading},
    {u"fi", Female, u"NARTTU", Heading},
    {u"fi", Female, u"NAARAS", Heading},
    {u"fi", Female, u"TAMMA", Heading},
    {u"fi", Female, u"LEHMÄ", Heading},
    {u"fi", Female, u"UUHI", Heading},
    {u"fi", Female, u"EMAKKO", Heading},
    {u"fi", Female, u"KUTTU", Heading},
    {u"fi", Female, u"HIEHO", Heading},
    {u"fi", Birth, u"SYNTYMÄ", Word},
    {u"fi", Birth, u"SYNTYNYT", Word},
    {u"fi", Date, u"PVM", Word},
    {u"fi", Date, u"PÄIVÄMÄÄRÄ", Word},
    {u"fi", Date, u"AIKA", Word},
    {u"fi", Date, u"PÄIVÄ", Word},
    {u"fi", Death, u"KUOLLUT", Word},
    {u"fi", Death, u"KUOLINPÄIVÄ", Word},
    {u"fi", Death, u"KUOLINPVM", Word},
    {u"fi", Title, u"TITTELI", Word},
    {u"fi", Title, u"TITTELIT", Word},
    {u"fi", Unknown, u"TUNTEMATON", Heading},
    // Estonian
    {u"et", Id, u"NUMBER", Word},
    {u"et", Id, u"NR", Word},
    {u"et", Id, u"KOOD", Word},
    {u"et", IdWord, u"REGISTRINUMBER", Word},
    {u"et", IdWord, u"KÕRVAMÄRK", Word},
    {u"et", Name, u"NIMI", Word},
    {u"et", Sire, u"ISA", Word},
    {u"et", Dam, u"EMA", Word},
    {u"et", Sex, u"SUGU", Heading},
    {u"et", Male, u"ISANE", Heading},
    {u"et", Male, u"TÄKK", Heading},
    {u"et", Male, u"PULL", Heading},
    {u"et", Male, u"JÄÄR", Heading},
    {u"et", Male, u"KULT", Heading},
    {u"et", Male, u"SIKK", Heading},
    {u"et", Female, u"EMANE", Heading},
    {u"et", Female, u"LITS", Heading},
    {u"et", Female, u"MÄRS", Heading},
    {u"et", Female, u"LEHM", Heading},
    {u"et", Female, u"UTT", Heading},
    {u"et", Female, u"EMIS", Heading},
    {u"et", Female, u"KITS", Heading},
    {u"et", Birth, u"SÜNNI", Word},
    {u"et", Birth, u"SÜND", Word},
    {u"et", Birth, u"SÜNDINUD", Word},
    {u"et", Date, u"KUUPÄEV", Word},
    {u"et", Date, u"AEG", Word},
    {u"et", Death, u"SURM", Word},
    {u"et", Death, u"SURNUD", Word},
    {u"et", Unknown, u"TEADMATA", Heading},
    {u"et", Unknown, u"TUNDMATU", Heading},
    // Latvian
    {u"lv", Id, u"NUMURS", Word},
    {u"lv", Id, u"NR", Word},
    {u"lv", Id, u"KODS", Word},
    {u"lv", IdWord, u"REĢISTRĀCIJAS NUMURS", Word},
    {u"lv", IdWord, u"KROTALIS", Word},
    {u"lv", Name, u"VĀRDS", Word},
    {u"lv", Name, u"NOSAUKUMS", Word},
    {u"lv", Sire, u"TĒVS", Word},
    {u"lv", Sire, u"TĒVA", Word},
    {u"lv", Dam, u"MĀTE", Word},
    {u"lv", Dam, u"MĀTES", Word},
    {u"lv", Sex, u"DZIMUMS", Heading},
    {u"lv", Male, u"TĒVIŅŠ", Heading},
    {u"lv", Male, u"ĒRZELIS", Heading},
    {u"lv", Male, u"BUĻLIS", Heading},
    {u"lv", Male, u"AUNS", Heading},
    {u"lv", Male, u"KUILIS", Heading},
    {u"lv", Male, u"ĀZIS", Heading},
    {u"lv", Female, u"MĀTĪTE", Heading},
    {u"lv", Female, u"ĶĒVE", Heading},
    {u"lv", Female, u"GOVS", Heading},
    {u"lv", Female, u"AITA", Heading},
    {u"lv", Female, u"SIVĒNMĀTE", Heading},
    {u"lv", Female, u"KAZA", Heading},
    {u"lv", Female, u"KUCE", Heading},
    {u"lv", Birth, u"DZIMŠANAS", Word},
    {u"lv", Birth, u"DZIMIS", Word},
    {u"lv", Birth, u"DZIMUSI", Word},
    {u"lv", Date, u"DATUMS", Word},
    {u"lv", Death, u"MIRŠANAS", Word},
    {u"lv", Death, u"MIRIS", Word},
    {u"lv", Unknown, u"NEZINĀMS", Heading},
    {u"lv", Unknown, u"NEZINĀMA", Heading},
    // Lithuanian
    {u"lt", Id, u"NUMERIS", Word},
    {u"lt", Id, u"NR", Word},
    {u"lt", Id, u"KODAS", Word},
    {u"lt", IdWord, u"REGISTRACIJOS NUMERIS", Word},
    {u"lt", IdWord, u"ĮSAGAS", Word},
    {u"lt", Name, u"VARDAS", Word},
    {u"lt", Name, u"PAVADINIMAS", Word},
    {u"lt", Sire, u"TĖVAS", Word},
    {u"lt", Sire, u"TĖVO", Word},
    {u"lt", Dam, u"MOTINA", Word},
    {u"lt", Dam, u"MOTINOS", Word},
    {u"lt", Sex, u"LYTIS", Heading},
    {u"lt", Male, u"PATINAS", Heading},
    {u"lt", Male, u"ERŽILAS", Heading},
    {u"lt", Male, u"BULIUS", Heading},
    {u"lt", Male, u"AVINAS", Heading},
    {u"lt", Male, u"KUILYS", Heading},
    {u"lt", Male, u"OŽYS", Heading},
    {u"lt", Female, u"PATELĖ", Heading},
    {u"lt", Female, u"KUMELĖ", Heading},
    {u"lt", Female, u"KARVĖ", Heading},
    {u"lt", Female, u"AVIS", Heading},
    {u"lt", Female, u"KIAULĖ", Heading},
    {u"lt", Female, u"OŽKA", Heading},
    {u"lt", Female, u"KALĖ", Heading},
    {u"lt", Birth, u"GIMIMO", Word},
    {u"lt", Birth, u"GIMĘS", Word},
    {u"lt", Birth, u"GIMUSI", Word},
    {u"lt", Date, u"DATA", Word},
    {u"lt", Death, u"MIRTIES", Word},
    {u"lt", Death, u"MIRĘS", Word},
    {u"lt", Unknown, u"NEŽINOMAS", Heading},
    {u"lt", Unknown, u"NEŽINOMA", Heading},
    // Polish
    {u"pl", Id, u"NUMER", Word},
    {u"pl", Id, u"NR", Word},
    {u"pl", Id, u"KOD", Word},
    {u"pl", Id, u"IDENTYFIKATOR", Word},
    {u"pl", IdWord, u"KOLCZYK", Word},
    {u"pl", IdWord, u"TATUAŻ", Word},
    {u"pl", IdWord, u"NUMER REJESTRACYJNY", Word},
    {u"pl", Name, u"IMIĘ", Word},
    {u"pl", Name, u"NAZWA", Word},
    {u"pl", Person, u"WŁAŚCICIEL", Word},
    {u"pl", Person, u"HODOWCA", Word},
    {u"pl", Sire, u"OJCIEC", Word},
    {u"pl", Sire, u"OJCA", Word},
    {u"pl", Dam, u"MATKA", Word},
    {u"pl", Dam, u"MATKI", Word},
    {u"pl", Sex, u"PŁEĆ", Heading},
    {u"pl", Male, u"SAMIEC", Heading},
    {u"pl", Male, u"PIES", Heading},
    {u"pl", Male, u"OGIER", Heading},
    {u"pl", Male, u"BUHAJ", Heading},
    {u"pl", Male, u"BYK", Heading},
    {u"pl", Male, u"TRYK", Heading},
    {u"pl", Male, u"KNUR", Heading},
    {u"pl", Male, u"KOZIOŁ", Heading},
    {u"pl", Male, u"WAŁACH", Heading},
    {u"pl", Female, u"SAMICA", Heading},
    {u"pl", Female, u"SUKA", Heading},
    {u"pl", Female, u"KLACZ", Heading},
    {u"pl", Female, u"KROWA", Heading},
    {u"pl", Female, u"OWCA", Heading},
    {u"pl", Female, u"MACIORA", Heading},
    {u"pl", Female, u"LOCHA", Heading},
    {u"pl", Female, u"KOZA", Heading},
    {u"pl", Female, u"JAŁÓWKA", Heading},
    {u"pl", Birth, u"URODZENIA", Word},
    {u"pl", Birth, u"URODZONY", Word},
    {u"pl", Birth, u"URODZONA", Word},
    {u"pl", Birth, u"UR", Word},
    {u"pl", Date, u"DATA", Word},
    {u"pl", Death, u"ŚMIERCI", Word},
    {u"pl", Death, u"PADNIĘCIA", Word},
    {u"pl", Death, u"PADŁ", Word},
    {u"pl", Title, u"TYTUŁ", Word},
    {u"pl", Title, u"TYTUŁY", Word},
    {u"pl", Unknown, u"NIEZNANY", Heading},
    {u"pl", Unknown, u"NIEZNANA", Heading},
    {u"pl", Unknown, u"NIEZNANE", Heading},
    // Czech
    {u"cs", Id, u"ČÍSLO", Word},
    {u"cs", Id, u"KÓD", Word},
    {u"cs", IdWord, u"REGISTRAČNÍ", Word},
    {u"cs", IdWord, u"ČIP", Word},
    {u"cs", IdWord, u"TETOVÁNÍ", Word},
    {u"cs", Name, u"JMÉNO", Word},
    {u"cs", Name, u"NÁZEV", Word},
    {u"cs", Sire, u"OTEC", Word},
    {u"cs", Sire, u"OTCE", Word},
    {u"cs", Dam, u"MATKA", Word},
    {u"cs", Dam, u"MATKY", Word},
    {u"cs", Sex, u"POHLAVÍ", Heading},
    {u"cs", Male, u"SAMEC", Heading},
    {u"cs", Male, u"PES", Heading},
    {u"cs", Male, u"HŘEBEC", Heading},
    {u"cs", Male, u"BÝK", Heading},
    {u"cs", Male, u"BERAN", Heading},
    {u"cs", Male, u"KANEC", Heading},
    {u"cs", Male, u"KOZEL", Heading},
    {u"cs", Male, u"VALACH", Heading},
    {u"cs", Female, u"SAMICE", Heading},
    {u"cs", Female, u"FENA", Heading},
    {u"cs", Female, u"KLISNA", Heading},
    {u"cs", Female, u"KRÁVA", Heading},
    {u"cs", Female, u"OVCE", Heading},
    {u"cs", Female, u"PRASNICE", Heading},
    {u"cs", Female, u"KOZA", Heading},
    {u"cs", Female, u"JALOVICE", Heading},
    {u"cs", Birth, u"NAROZENÍ", Word},
    {u"cs", Birth, u"NAROZEN", Word},
    {u"cs", Birth, u"NAROZENA", Word},
    {u"cs", Birth, u"NAR", Word},
    {u"cs", Date, u"DATUM", Word},
    {u"cs", Death, u"ÚMRTÍ", Word},
    {u"cs", Death, u"UHYNUTÍ", Word},
    {u"cs", Title, u"TITUL", Word},
    {u"cs", Title, u"TITULY", Word},
    {u"cs", Unknown, u"NEZNÁMÝ", Heading},
    {u"cs", Unknown, u"NEZNÁMÁ", Heading},
    {u"cs", Unknown, u"NEZNÁMÉ", Heading},
    // Slovak
    {u"sk", Id, u"ČÍSLO", Word},
    {u"sk", Id, u"KÓD", Word},
    {u"sk", IdWord, u"REGISTRAČNÉ", Word},
    {u"sk", IdWord, u"ČIP", Word},
    {u"sk", Name, u"MENO", Word},
    {u"sk", Name, u"NÁZOV", Word},
    {u"sk", Sire, u"OTEC", Word},
    {u"sk", Sire, u"OTCA", Word},
    {u"sk", Dam, u"MATKA", Word},
    {u"sk", Dam, u"MATKY", Word},
    {u"sk", Sex, u"POHLAVIE", Heading},
    {u"sk", Male, u"SAMEC", Heading},
    {u"sk", Male, u"PES", Heading},
    {u"sk", Male, u"ŽREBEC", Heading},
    {u"sk", Male, u"BÝK", Heading},
    {u"sk", Male, u"BARAN", Heading},
    {u"sk", Male, u"KANEC", Heading},
    {u"sk", Male, u"COP", Heading},
    {u"sk", Male, u"VALACH", Heading},
    {u"sk", Female, u"SAMICA", Heading},
    {u"sk", Female, u"SUKA", Heading},
    {u"sk", Female, u"KOBYLA", Heading},
    {u"sk", Female, u"KRAVA", Heading},
    {u"sk", Female, u"OVCA", Heading},
    {u"sk", Female, u"PRASNICA", Heading},
    {u"sk", Female, u"KOZA", Heading},
    {u"sk", Female, u"JALOVICA", Heading},
    {u"sk", Birth, u"NARODENIA", Word},
    {u"sk", Birth, u"NARODENIE", Word},
    {u"sk", Birth, u"NARODENÝ", Word},
    {u"sk", Birth, u"NARODENÁ", Word},
    {u"sk", Date, u"DÁTUM", Word},
    {u"sk", Death, u"ÚMRTIA", Word},
    {u"sk", Death, u"ÚHYNU", Word},
    {u"sk", Unknown, u"NEZNÁMY", Heading},
    {u"sk", Unknown, u"NEZNÁMA", Heading},
    {u"sk", Unknown, u"NEZNÁME", Heading},
    // Hungarian
    {u"hu", Id, u"SZÁM", Word},
    {u"hu", Id, u"SORSZÁM", Word},
    {u"hu", Id, u"AZONOSÍTÓ", Word},
    {u"hu", IdWord, u"ENAR", Word},
    {u"hu", IdWord, u"FÜLSZÁM", Word},
    {u"hu", IdWord, u"TÖRZSKÖNYVI SZÁM", Word},
    {u"hu", IdWord, u"CHIP", Word},
    {u"hu", Name, u"NÉV", Word},
    {u"hu", Name, u"NEVE", Word},
    {u"hu", Sire, u"APA", Word},
    {u"hu", Sire, u"APJA", Word},
    {u"hu", Dam, u"ANYA", Word},
    {u"hu", Dam, u"ANYJA", Word},
    {u"hu", Sex, u"IVAR", Heading},
    {u"hu", Sex, u"NEM", Heading},
    {u"hu", Male, u"HÍM", Heading},
    {u"hu", Male, u"KAN", Heading},
    {u"hu", Male, u"MÉN", Heading},
    {u"hu", Male, u"BIKA", Heading},
    {u"hu", Male, u"KOS", Heading},
    {u"hu", Male, u"KAN", Heading},
    {u"hu", Male, u"BAK", Heading},
    {u"hu", Neutered, u"HERÉLT", Heading},
    {u"hu", Female, u"NŐSTÉNY", Heading},
    {u"hu", Female, u"SZUKA", Heading},
    {u"hu", Female, u"KANCA", Heading},
    {u"hu", Female, u"TEHÉN", Heading},
    {u"hu", Female, u"ANYAJUH", Heading},
    {u"hu", Female, u"KOCA", Heading},
    {u"hu", Female, u"KECSKE", Heading},
    {u"hu", Female, u"ÜSZŐ", Heading},
    {u"hu", Birth, u"SZÜLETÉS", Word},
    {u"hu", Birth, u"SZÜLETÉSI", Word},
    {u"hu", Birth, u"SZÜL", Word},
    {u"hu", Birth, u"SZÜLETETT", Word},
    {u"hu", Date, u"DÁTUM", Word},
    {u"hu", Date, u"DÁTUMA", Word},
    {u"hu", Date, u"IDEJE", Word},
    {u"hu", Death, u"ELHULLÁS", Word},
    {u"hu", Death, u"HALÁL", Word},
    {u"hu", Death, u"ELHULLOTT", Word},
    {u"hu", Title, u"CÍMEK", Word},
    {u"hu", Unknown, u"ISMERETLEN", Heading},
    // Romanian
    {u"ro", Id, u"NUMĂR", Word},
    {u"ro", Id, u"NR", Word},
    {u"ro", Id, u"COD", Word},
    {u"ro", Id, u"MATRICOL", Word},
    {u"ro", IdWord, u"CROTALIE", Word},
    {u"ro", IdWord, u"REGISTRU", Word},
    {u"ro", Name, u"NUME", Word},
    {u"ro", Name, u"DENUMIRE", Word},
    {u"ro", Sire, u"TATĂ", Word},
    {u"ro", Sire, u"TATĂL", Word},
    {u"ro", Sire, u"TATA", Word},
    {u"ro", Dam, u"MAMĂ", Word},
    {u"ro", Dam, u"MAMA", Word},
    {u"ro", Dam, u"MAMEI", Word},
    {u"ro", Dam, u"MAMA", Word},
    {u"ro", Sex, u"SEX", Heading},
    {u"ro", Sex, u"SEXUL", Heading},
    {u"ro", Male, u"MASCUL", Heading},
    {u"ro", Male, u"ARMĂSAR", Heading},
    {u"ro", Male, u"TAUR", Heading},
    {u"ro", Male, u"BERBEC", Heading},
    {u"ro", Male, u"VIER", Heading},
    {u"ro", Male, u"ȚAP", Heading},
    {u"ro", Neutered, u"CASTRAT", Heading},
    {u"ro", Female, u"FEMELĂ", Heading},
    {u"ro", Female, u"IAPĂ", Heading},
    {u"ro", Female, u"VACĂ", Heading},
    {u"ro", Female, u"OAIE", Heading},
    {u"ro", Female, u"SCROAFĂ", Heading},
    {u"ro", Female, u"CAPRĂ", Heading},
    {u"ro", Female, u"CĂȚEA", Heading},
    {u"ro", Birth, u"NAȘTERII", Word},
    {u"ro", Birth, u"NAȘTERE", Word},
    {u"ro", Birth, u"NĂSCUT", Word},
    {u"ro", Birth, u"NĂSCUTĂ", Word},
    {u"ro", Date, u"DATA", Word},
    {u"ro", Date, u"DATĂ", Word},
    {u"ro", Death, u"DECES", Word},
    {u"ro", Death, u"DECESULUI", Word},
    {u"ro", Death, u"MORȚII", Word},
    {u"ro", Unknown, u"NECUNOSCUT", Heading},
    {u"ro", Unknown, u"NECUNOSCUTĂ", Heading},
    // Slovenian
    {u"sl", Id, u"ŠTEVILKA", Word},
    {u"sl", Id, u"ŠT", Word},
    {u"sl", IdWord, u"UŠESNA ZNAMKA", Word},
    {u"sl", IdWord, u"ČIP", Word},
    {u"sl", Name, u"IME", Word},
    {u"sl", Sire, u"OČE", Word},
    {u"sl", Sire, u"OČETA", Word},
    {u"sl", Dam, u"MATI", Word},
    {u"sl", Dam, u"MATERE", Word},
    {u"sl", Sex, u"SPOL", Heading},
    {u"sl", Male, u"SAMEC", Heading},
    {u"sl", Male, u"PES", Heading},
    {u"sl", Male, u"ŽREBEC", Heading},
    {u"sl", Male, u"BIK", Heading},
    {u"sl", Male, u"OVEN", Heading},
    {u"sl", Male, u"MERJASEC", Heading},
    {u"sl", Male, u"KOZEL", Heading},
    {u"sl", Female, u"SAMICA", Heading},
    {u"sl", Female, u"PSICA", Heading},
    {u"sl", Female, u"KOBILA", Heading},
    {u"sl", Female, u"KRAVA", Heading},
    {u"sl", Female, u"OVCA", Heading},
    {u"sl", Female, u"SVINJA", Heading},
    {u"sl", Female, u"KOZA", Heading},
    {u"sl", Birth, u"ROJSTVA", Word},
    {u"sl", Birth, u"ROJEN", Word},
    {u"sl", Birth, u"ROJENA", Word},
    {u"sl", Date, u"DATUM", Word},
    {u"sl", Death, u"SMRTI", Word},
    {u"sl", Death, u"POGINIL", Word},
    {u"sl", Unknown, u"NEZNAN", Heading},
    {u"sl", Unknown, u"NEZNANA", Heading},
    {u"sl", Unknown, u"NEZNANO", Heading},
    // Croatian and Serbian in Latin letters
    {u"hr", Id, u"BROJ", Word},
    {u"hr", Id, u"BR", Word},
    {u"hr", IdWord, u"UŠNA MARKICA", Word},
    {u"hr", IdWord, u"ČIP", Word},
    {u"hr", Name, u"IME", Word},
    {u"hr", Sire, u"OTAC", Word},
    {u"hr", Sire, u"OCA", Word},
    {u"hr", Dam, u"MAJKA", Word},
    {u"hr", Dam, u"MAJKE", Word},
    {u"hr", Sex, u"SPOL", Heading},
    {u"hr", Sex, u"POL", Heading},
    {u"hr", Male, u"MUŽJAK", Heading},
    {u"hr", Male, u"PAS", Heading},
    {u"hr", Male, u"PASTUH", Heading},
    {u"hr", Male, u"BIK", Heading},
    {u"hr", Male, u"OVAN", Heading},
    {u"hr", Male, u"NERAST", Heading},
    {u"hr", Male, u"JARAC", Heading},
    {u"hr", Female, u"ŽENKA", Heading},
    {u"hr", Female, u"KUJA", Heading},
    {u"hr", Female, u"KOBILA", Heading},
    {u"hr", Female, u"KRAVA", Heading},
    {u"hr", Female, u"OVCA", Heading},
    {u"hr", Female, u"KRMAČA", Heading},
    {u"hr", Female, u"KOZA", Heading},
    {u"hr", Birth, u"ROĐENJA", Word},
    {u"hr", Birth, u"ROĐEN", Word},
    {u"hr", Birth, u"ROĐENA", Word},
    {u"hr", Date, u"DATUM", Word},
    {u"hr", Death, u"SMRTI", Word},
    {u"hr", Death, u"UGINUĆA", Word},
    {u"hr", Unknown, u"NEPOZNAT", Heading},
    {u"hr", Unknown, u"NEPOZNATA", Heading},
    {u"hr", Unknown, u"NEPOZNATO", Heading},
    // Serbian in Cyrillic letters
    {u"sr", Id, u"БРОЈ", Word},
    {u"sr", Id, u"БР", Word},
    {u"sr", Name, u"ИМЕ", Word},
    {u"sr", Sire, u"ОТАЦ", Word},
    {u"sr", Sire, u"ОЦА", Word},
    {u"sr", Dam, u"МАЈКА", Word},
    {u"sr", Dam, u"МАЈКЕ", Word},
    {u"sr", Sex, u"ПОЛ", Heading},
    {u"sr", Male, u"МУЖЈАК", Heading},
    {u"sr", Male, u"ПАС", Heading},
    {u"sr", Male, u"ПАСТУВ", Heading},
    {u"sr", Male, u"БИК", Heading},
    {u"sr", Male, u"ОВАН", Heading},
    {u"sr", Male, u"НЕРАСТ", Heading},
    {u"sr", Male, u"ЈАРАЦ", Heading},
    {u"sr", Female, u"ЖЕНКА", Heading},
    {u"sr", Female, u"КУЈА", Heading},
    {u"sr", Female, u"КОБИЛА", Heading},
    {u"sr", Female, u"КРАВА", Heading},
    {u"sr", Female, u"ОВЦА", Heading},
    {u"sr", Female, u"КРМАЧА", Heading},
    {u"sr", Female, u"КОЗА", Heading},
    {u"sr", Birth, u"РОЂЕЊА", Word},
    {u"sr", Birth, u"РОЂЕН", Word},
    {u"sr", Birth, u"РОЂЕНА", Word},
    {u"sr", Date, u"ДАТУМ", Word},
    {u"sr", Death, u"СМРТИ", Word},
    {u"sr", Death, u"УГИНУЋА", Word},
    {u"sr", Unknown, u"НЕПОЗНАТ", Heading},
    {u"sr", Unknown, u"НЕПОЗНАТА", Heading},
    {u"sr", Unknown, u"НЕПОЗНАТО", Heading},
    // Bulgarian
    {u"bg", Id, u"НОМЕР", Word},
    {u"bg", Id, u"№", Word},
    {u"bg", Id, u"КОД", Word},
    {u"bg", Name, u"ИМЕ", Word},
    {u"bg", Sire, u"БАЩА", Word},
    {u"bg", Dam, u"МАЙКА", Word},
    {u"bg", Sex, u"ПОЛ", Heading},
    {u"bg", Male, u"МЪЖКИ", Heading},
    {u"bg", Male, u"КУЧЕ", Heading},
    {u"bg", Male, u"ЖРЕБЕЦ", Heading},
    {u"bg", Male, u"БИК", Heading},
    {u"bg", Male, u"КОЧ", Heading},
    {u"bg", Male, u"НЕРАЗ", Heading},
    {u"bg", Male, u"ПРЪЧ", Heading},
    {u"bg", Female, u"ЖЕНСКИ", Heading},
    {u"bg", Female, u"КУЧКА", Heading},
    {u"bg", Female, u"КОБИЛА", Heading},
    {u"bg", Female, u"КРАВА", Heading},
    {u"bg", Female, u"ОВЦА", Heading},
    {u"bg", Female, u"СВИНЯ", Heading},
    {u"bg", Female, u"КОЗА", Heading},
    {u"bg", Birth, u"РАЖДАНЕ", Word},
    {u"bg", Birth, u"РОДЕН", Word},
    {u"bg", Birth, u"РОДЕНА", Word},
    {u"bg", Date, u"ДАТА", Word},
    {u"bg", Death, u"СМЪРТ", Word},
    {u"bg", Unknown, u"НЕИЗВЕСТЕН", Heading},
    {u"bg", Unknown, u"НЕИЗВЕСТНА", Heading},
    {u"bg", Unknown, u"НЕИЗВЕСТНО", Heading},
    // Greek
    {u"el", Id, u"ΑΡΙΘΜΟΣ", Word},
    {u"el", Id, u"ΚΩΔΙΚΟΣ", Word},
    {u"el", Id, u"Α/Α", Word},
    {u"el", IdWord, u"ΕΝΩΤΙΟ", Word},
    {u"el", IdWord, u"ΜΗΤΡΩΟ", Word},
    {u"el", Name, u"ΟΝΟΜΑ", Word},
    {u"el", Sire, u"ΠΑΤΕΡΑΣ", Word},
    {u"el", Sire, u"ΠΑΤΡΟΣ", Word},
    {u"el", Dam, u"ΜΗΤΕΡΑ", Word},
    {u"el", Dam, u"ΜΗΤΕΡΑΣ", Word},
    {u"el", Dam, u"ΜΗΤΡΟΣ", Word},
    {u"el", Sex, u"ΦΥΛΟ", Heading},
    {u"el", Male, u"ΑΡΣΕΝΙΚΟ", Heading},
    {u"el", Male, u"ΑΡΣΕΝΙΚΟΣ", Heading},
    {u"el", Male, u"ΑΡΣΕΝΙΚΗ", Heading},
    {u"el", Male, u"ΤΡΑΓΟΣ", Heading},
    {u"el", Male, u"ΚΡΙΟΣ", Heading},
    {u"el", Male, u"ΤΑΥΡΟΣ", Heading},
    {u"el", Male, u"ΚΑΠΡΟΣ", Heading},
    {u"el", Male, u"ΕΠΙΒΗΤΟΡΑΣ", Heading},
    {u"el", Female, u"ΘΗΛΥΚΟ", Heading},
    {u"el", Female, u"ΘΗΛΥΚΟΣ", Heading},
    {u"el", Female, u"ΘΗΛΥΚΗ", Heading},
    {u"el", Female, u"ΓΙΔΑ", Heading},
    {u"el", Female, u"ΠΡΟΒΑΤΙΝΑ", Heading},
    {u"el", Female, u"ΑΓΕΛΑΔΑ", Heading},
    {u"el", Female, u"ΧΟΙΡΟΜΗΤΕΡΑ", Heading},
    {u"el", Female, u"ΦΟΡΑΔΑ", Heading},
    {u"el", Birth, u"ΓΕΝΝΗΣΗΣ", Word},
    {u"el", Birth, u"ΓΕΝΝΗΣΗ", Word},
    {u"el", Date, u"ΗΜΕΡΟΜΗΝΙΑ", Word},
    {u"el", Date, u"ΗΜ", Word},
    {u"el", Death, u"ΘΑΝΑΤΟΥ", Word},
    {u"el", Death, u"ΘΑΝΑΤΟΣ", Word},
    {u"el", Unknown, u"ΑΓΝΩΣΤΟΣ", Heading},
    {u"el", Unknown, u"ΑΓΝΩΣΤΗ", Heading},
    {u"el", Unknown, u"ΑΓΝΩΣΤΟ", Heading},
    // Turkish
    {u"tr", Id, u"NUMARA", Word},
    {u"tr", Id, u"NUMARASI", Word},
    {u"tr", Id, u"KOD", Word},
    {u"tr", Id, u"KİMLİK", Word},
    {u"tr", IdWord, u"KÜPE", Word},
    {u"tr", IdWord, u"KÜPE NO", Word},
    {u"tr", IdWord, u"TESCİL", Word},
    {u"tr", Name, u"AD", Word},
    {u"tr", Name, u"ADI", Word},
    {u"tr", Name, u"İSİM", Word},
    {u"tr", Name, u"İSMİ", Word},
    {u"tr", Sire, u"BABA", Word},
    {u"tr", Sire, u"BABASI", Word},
    {u"tr", Dam, u"ANNE", Word},
    {u"tr", Dam, u"ANNESİ", Word},
    {u"tr", Dam, u"ANA", Word},
    {u"tr", Dam, u"ANASI", Word},
    {u"tr", Sex, u"CİNSİYET", Heading},
    {u"tr", Sex, u"CİNSİYETİ", Heading},
    {u"tr", Male, u"ERKEK", Heading},
    {u"tr", Male, u"AYGIR", Heading},
    {u"tr", Male, u"BOĞA", Heading},
    {u"tr", Male, u"KOÇ", Heading},
    {u"tr", Male, u"TEKE", Heading},
    {u"tr", Male, u"ENEK", Heading},
    {u"tr", Female, u"DİŞİ", Heading},
    {u"tr", Female, u"KISRAK", Heading},
    {u"tr", Female, u"İNEK", Heading},
    {u"tr", Female, u"KOYUN", Heading},
    {u"tr", Female, u"KEÇİ", Heading},
    {u"tr", Female, u"DÜVE", Heading},
    {u"tr", Birth, u"DOĞUM", Word},
    {u"tr", Date, u"TARİH", Word},
    {u"tr", Date, u"TARİHİ", Word},
    {u"tr", Death, u"ÖLÜM", Word},
    {u"tr", Unknown, u"BİLİNMİYOR", Heading},
    {u"tr", Unknown, u"BİLİNMEYEN", Heading},
    {u"tr", Unknown, u"BELİRSİZ", Heading},
    // Russian
    {u"ru", Id, u"НОМЕР", Word},
    {u"ru", Id, u"КОД", Word},
    {u"ru", Id, u"ИДЕНТИФИКАТОР", Word},
    {u"ru", Id, u"ИНВ", Word},
    {u"ru", IdWord, u"БИРКА", Word},
    {u"ru", IdWord, u"ЧИП", Word},
    {u"ru", IdWord, u"КЛЕЙМО", Word},
    {u"ru", IdWord, u"ТАТУИРОВКА", Word},
    {u"ru", Name, u"ИМЯ", Word},
    {u"ru", Name, u"КЛИЧКА", Word},
    {u"ru", Name, u"НАЗВАНИЕ", Word},
    {u"ru", Sire, u"ОТЕЦ", Word},
    {u"ru", Sire, u"ОТЦА", Word},
    {u"ru", Dam, u"МАТЬ", Word},
    {u"ru", Dam, u"МАТЕРИ", Word},
    {u"ru", Sex, u"ПОЛ", Heading},
    {u"ru", Male, u"САМЕЦ", Heading},
    {u"ru", Male, u"КОБЕЛЬ", Heading},
    {u"ru", Male, u"ЖЕРЕБЕЦ", Heading},
    {u"ru", Male, u"БЫК", Heading},
    {u"ru", Male, u"БАРАН", Heading},
    {u"ru", Male, u"ХРЯК", Heading},
    {u"ru", Male, u"КОЗЁЛ", Heading},
    {u"ru", Male, u"МЕРИН", Heading},
    {u"ru", Male, u"КОТ", Heading},
    {u"ru", Female, u"САМКА", Heading},
    {u"ru", Female, u"СУКА", Heading},
    {u"ru", Female, u"КОБЫЛА", Heading},
    {u"ru", Female, u"КОРОВА", Heading},
    {u"ru", Female, u"ОВЦА", Heading},
    {u"ru", Female, u"ОВЦЕМАТКА", Heading},
    {u"ru", Female, u"СВИНОМАТКА", Heading},
    {u"ru", Female, u"КОЗА", Heading},
    {u"ru", Female, u"ТЁЛКА", Heading},
    {u"ru", Female, u"КОШКА", Heading},
    {u"ru", Birth, u"РОЖДЕНИЯ", Word},
    {u"ru", Birth, u"РОДИЛСЯ", Word},
    {u"ru", Birth, u"РОДИЛАСЬ", Word},
    {u"ru", Date, u"ДАТА", Word},
    {u"ru", Death, u"СМЕРТИ", Word},
    {u"ru", Death, u"ГИБЕЛИ", Word},
    {u"ru", Death, u"ВЫБЫТИЯ", Word},
    {u"ru", Title, u"ТИТУЛ", Word},
    {u"ru", Title, u"ТИТУЛЫ", Word},
    {u"ru", Unknown, u"НЕИЗВЕСТЕН", Heading},
    {u"ru", Unknown, u"НЕИЗВЕСТНА", Heading},
    {u"ru", Unknown, u"НЕИЗВЕСТНО", Heading},
    {u"ru", Unknown, u"НЕТ ДАННЫХ", Heading},
    // Ukrainian
    {u"uk", Id, u"НОМЕР", Word},
    {u"uk", Id, u"КОД", Word},
    {u"uk", IdWord, u"БИРКА", Word},
    {u"uk", IdWord, u"ЧІП", Word},
    {u"uk", Name, u"КЛИЧКА", Word},
    {u"uk", Name, u"ІМЯ", Word},
    {u"uk", Name, u"ІМ'Я", Word},
    {u"uk", Name, u"ІМ’Я", Word},
    {u"uk", Name, u"НАЗВА", Word},
    {u"uk", Sire, u"БАТЬКО", Word},
    {u"uk", Sire, u"БАТЬКА", Word},
    {u"uk", Dam, u"МАТИ", Word},
    {u"uk", Dam, u"МАТЕРІ", Word},
    {u"uk", Sex, u"СТАТЬ", Heading},
    {u"uk", Male, u"САМЕЦЬ", Heading},
    {u"uk", Male, u"КОБЕЛЬ", Heading},
    {u"uk", Male, u"ЖЕРЕБЕЦЬ", Heading},
    {u"uk", Male, u"БУГАЙ", Heading},
    {u"uk", Male, u"БАРАН", Heading},
    {u"uk", Male, u"КНУР", Heading},
    {u"uk", Male, u"ЦАП", Heading},
    {u"uk", Male, u"МЕРИН", Heading},
    {u"uk", Female, u"САМКА", Heading},
    {u"uk", Female, u"СУКА", Heading},
    {u"uk", Female, u"КОБИЛА", Heading},
    {u"uk", Female, u"КОРОВА", Heading},
    {u"uk", Female, u"ВІВЦЯ", Heading},
    {u"uk", Female, u"СВИНОМАТКА", Heading},
    {u"uk", Female, u"КОЗА", Heading},
    {u"uk", Female, u"ТЕЛИЦЯ", Heading},
    {u"uk", Birth, u"НАРОДЖЕННЯ", Word},
    {u"uk", Birth, u"НАРОДИВСЯ", Word},
    {u"uk", Date, u"ДАТА", Word},
    {u"uk", Death, u"СМЕРТІ", Word},
    {u"uk", Death, u"ЗАГИБЕЛІ", Word},
    {u"uk", Death, u"ВИБУТТЯ", Word},
    {u"uk", Title, u"ТИТУЛ", Word},
    {u"uk", Title, u"ТИТУЛИ", Word},
    {u"uk", Unknown, u"НЕВІДОМИЙ", Heading},
    {u"uk", Unknown, u"НЕВІДОМА", Heading},
    {u"uk", Unknown, u"НЕВІДОМО", Heading},
    // Arabic
    {u"ar", Id, u"رقم", Word},
    {u"ar", Id, u"الرقم", Word},
    {u"ar", Id, u"المعرف", Word},
    {u"ar", Id, u"الكود", Word},
    {u"ar", Name, u"الاسم", Word},
    {u"ar", Name, u"اسم", Word},
    {u"ar", Sire, u"الأب", Word},
    {u"ar", Sire, u"الاب", Word},
    {u"ar", Sire, u"أب", Word},
    {u"ar", Sire, u"الفحل", Word},
    {u"ar", Dam, u"الأم", Word},
    {u"ar", Dam, u"الام", Word},
    {u"ar", Dam, u"أم", Word},
    {u"ar", Sex, u"الجنس", Heading},
    {u"ar", Sex, u"جنس", Heading},
    {u"ar", Male, u"ذكر", Heading},
    {u"ar", Female, u"أنثى", Heading},
    {u"ar", Female, u"انثى", Heading},
    {u"ar", Birth, u"الميلاد", Word},
    {u"ar", Birth, u"ميلاد", Word},
    {u"ar", Birth, u"الولادة", Word},
    {u"ar", Date, u"تاريخ", Word},
    {u"ar", Death, u"الوفاة", Word},
    {u"ar", Death, u"النفوق", Word},
    {u"ar", Unknown, u"غير معروف", Heading},
    {u"ar", Unknown, u"مجهول", Heading},
    // Hebrew
    {u"he", Id, u"מספר", Word},
    {u"he", Id, u"מזהה", Word},
    {u"he", Name, u"שם", Word},
    {u"he", Sire, u"אב", Word},
    {u"he", Sire, u"האב", Word},
    {u"he", Dam, u"אם", Word},
    {u"he", Dam, u"האם", Word},
    {u"he", Sex, u"מין", Heading},
    {u"he", Male, u"זכר", Heading},
    {u"he", Female, u"נקבה", Heading},
    {u"he", Birth, u"לידה", Word},
    {u"he", Date, u"תאריך", Word},
    {u"he", Death, u"מוות", Word},
    {u"he", Death, u"פטירה", Word},
    {u"he", Unknown, u"לא ידוע", Heading},
    // Hindi
    {u"hi", Id, u"संख्या", Word},
    {u"hi", Id, u"क्रमांक", Word},
    {u"hi", Id, u"आईडी", Word},
    {u"hi", Name, u"नाम", Word},
    {u"hi", Sire, u"पिता", Word},
    {u"hi", Dam, u"माता", Word},
    {u"hi", Dam, u"माँ", Word},
    {u"hi", Sex, u"लिंग", Heading},
    {u"hi", Male, u"नर", Heading},
    {u"hi", Female, u"मादा", Heading},
    {u"hi", Birth, u"जन्म", Word},
    {u"hi", Date, u"तिथि", Word},
    {u"hi", Date, u"तारीख", Word},
    {u"hi", Death, u"मृत्यु", Word},
    {u"hi", Unknown, u"अज्ञात", Heading},
    // Indonesian
    {u"id", Id, u"NOMOR", Word},
    {u"id", Id, u"KODE", Word},
    {u"id", IdWord, u"ANTING", Word},
    {u"id", IdWord, u"ANTING TELINGA", Word},
    {u"id", Name, u"NAMA", Word},
    {u"id", Sire, u"PEJANTAN", Word},
    {u"id", Sire, u"AYAH", Word},
    {u"id", Sire, u"BAPAK", Word},
    {u"id", Dam, u"INDUK", Word},
    {u"id", Dam, u"IBU", Word},
    {u"id", Sex, u"JENIS KELAMIN", Heading},
    {u"id", Sex, u"KELAMIN", Heading},
    {u"id", Male, u"JANTAN", Heading},
    {u"id", Female, u"BETINA", Heading},
    {u"id", Birth, u"LAHIR", Word},
    {u"id", Birth, u"KELAHIRAN", Word},
    {u"id", Date, u"TANGGAL", Word},
    {u"id", Date, u"TGL", Word},
    {u"id", Death, u"MATI", Word},
    {u"id", Death, u"KEMATIAN", Word},
    {u"id", Unknown, u"TIDAK DIKETAHUI", Heading},
    // Thai
    {u"th", Id, u"หมายเลข", Word},
    {u"th", Id, u"รหัส", Word},
    {u"th", Name, u"ชื่อ", Word},
    {u"th", Sire, u"พ่อ", Word},
    {u"th", Sire, u"พ่อพันธุ์", Word},
    {u"th", Dam, u"แม่", Word},
    {u"th", Dam, u"แม่พันธุ์", Word},
    {u"th", Sex, u"เพศ", Heading},
    {u"th", Male, u"ผู้", Heading},
    {u"th", Male, u"ตัวผู้", Heading},
    {u"th", Female, u"เมีย", Heading},
    {u"th", Female, u"ตัวเมีย", Heading},
    {u"th", Birth, u"เกิด", Word},
    {u"th", Birth, u"วันเกิด", Word},
    {u"th", Date, u"วันที่", Word},
    {u"th", Death, u"ตาย", Word},
    {u"th", Unknown, u"ไม่ทราบ", Heading},
    // Vietnamese
    {u"vi", Id, u"MÃ SỐ", Word},
    {u"vi", Id, u"SỐ HIỆU", Word},
    {u"vi", Id, u"SỐ TAI", Word},
    {u"vi", Name, u"TÊN", Word},
    {u"vi", Sire, u"CHA", Word},
    {u"vi", Sire, u"ĐỰC GIỐNG", Word},
    {u"vi", Dam, u"MẸ", Word},
    {u"vi", Dam, u"NÁI", Word},
    {u"vi", Sex, u"GIỚI TÍNH", Heading},
    {u"vi", Male, u"ĐỰC", Heading},
    {u"vi", Female, u"CÁI", Heading},
    {u"vi", Birth, u"SINH", Word},
    {u"vi", Date, u"NGÀY", Word},
    {u"vi", Death, u"CHẾT", Word},
    {u"vi", Unknown, u"KHÔNG RÕ", Heading},
    {u"vi", Unknown, u"KHÔNG BIẾT", Heading},
    // Chinese. A parent's sign begins the heading of its number or name
    {u"zh", Id, u"编号", Word},
    {u"zh", Id, u"个体号", Word},
    {u"zh", Id, u"耳号", Word},
    {u"zh", Id, u"个体编号", Word},
    {u"zh", Id, u"登记号", Word},
    {u"zh", Id, u"編號", Word},
    {u"zh", Id, u"耳標", Word},
    {u"zh", Name, u"名号", Word},
    {u"zh", Name, u"名称", Word},
    {u"zh", Name, u"名字", Word},
    {u"zh", Name, u"姓名", Word},
    {u"zh", Name, u"名稱", Word},
    {u"zh", Sire, u"父", Prefix},
    {u"zh", Dam, u"母", Prefix},
    {u"zh", Sire, u"父号", Word},
    {u"zh", Sire, u"父亲", Word},
    {u"zh", Sire, u"父本", Word},
    {u"zh", Sire, u"父名", Word},
    {u"zh", Dam, u"母号", Word},
    {u"zh", Dam, u"母亲", Word},
    {u"zh", Dam, u"母本", Word},
    {u"zh", Dam, u"母名", Word},
    {u"zh", Sex, u"性别", Heading},
    {u"zh", Sex, u"性別", Heading},
    {u"zh", Male, u"公", Heading},
    {u"zh", Male, u"雄", Heading},
    {u"zh", Male, u"公猪", Heading},
    {u"zh", Male, u"种公", Heading},
    {u"zh", Male, u"公羊", Heading},
    {u"zh", Male, u"公牛", Heading},
    {u"zh", Female, u"母", Heading},
    {u"zh", Female, u"雌", Heading},
    {u"zh", Female, u"母猪", Heading},
    {u"zh", Female, u"母羊", Heading},
    {u"zh", Female, u"母牛", Heading},
    {u"zh", Birth, u"出生", Word},
    {u"zh", Birth, u"出生日期", Word},
    {u"zh", Birth, u"生日", Word},
    {u"zh", Birth, u"出生年份", Word},
    {u"zh", Date, u"日期", Word},
    {u"zh", Death, u"死亡", Word},
    {u"zh", Death, u"死亡日期", Word},
    {u"zh", Unknown, u"未知", Heading},
    {u"zh", Unknown, u"不详", Heading},
    {u"zh", Unknown, u"不明", Heading},
    // Japanese
    {u"ja", Id, u"番号", Word},
    {u"ja", Id, u"個体番号", Word},
    {u"ja", Id, u"登録番号", Word},
    {u"ja", Id, u"血統書番号", Word},
    {u"ja", Id, u"識別番号", Word},
    {u"ja", Name, u"名前", Word},
    {u"ja", Name, u"名号", Word},
    {u"ja", Name, u"犬名", Word},
    {u"ja", Name, u"馬名", Word},
    {u"ja", Name, u"名", Word},
    {u"ja", Sire, u"父", Prefix},
    {u"ja", Dam, u"母", Prefix},
    {u"ja", Sire, u"父親", Word},
    {u"ja", Sire, u"父犬", Word},
    {u"ja", Sire, u"父馬", Word},
    {u"ja", Dam, u"母親", Word},
    {u"ja", Dam, u"母犬", Word},
    {u"ja", Dam, u"母馬", Word},
    {u"ja", Sex, u"性別", Heading},
    {u"ja", Male, u"オス", Heading},
    {u"ja", Male, u"雄", Heading},
    {u"ja", Male, u"牡", Heading},
    {u"ja", Male, u"♂", Heading},
    {u"ja", Female, u"メス", Heading},
    {u"ja", Female, u"雌", Heading},
    {u"ja", Female, u"牝", Heading},
    {u"ja", Female, u"♀", Heading},
    {u"ja", Birth, u"生年月日", Word},
    {u"ja", Birth, u"誕生日", Word},
    {u"ja", Birth, u"生年", Word},
    {u"ja", Birth, u"生まれ", Word},
    {u"ja", Date, u"日付", Word},
    {u"ja", Death, u"死亡", Word},
    {u"ja", Death, u"死亡日", Word},
    {u"ja", Unknown, u"不明", Heading},
    // Korean
    {u"ko", Id, u"번호", Word},
    {u"ko", Id, u"등록번호", Word},
    {u"ko", Id, u"개체번호", Word},
    {u"ko", Name, u"이름", Word},
    {u"ko", Name, u"견명", Word},
    {u"ko", Name, u"명호", Word},
    {u"ko", Name, u"명", Word},
    {u"ko", Sire, u"부", Word},
    {u"ko", Sire, u"부견", Word},
    {u"ko", Sire, u"부친", Word},
    {u"ko", Sire, u"아비", Word},
    {u"ko", Dam, u"모", Word},
    {u"ko", Dam, u"모견", Word},
    {u"ko", Dam, u"모친", Word},
    {u"ko", Dam, u"어미", Word},
    {u"ko", Sex, u"성별", Heading},
    {u"ko", Male, u"수컷", Heading},
    {u"ko", Male, u"수", Heading},
    {u"ko", Female, u"암컷", Heading},
    {u"ko", Female, u"암", Heading},
    {u"ko", Birth, u"생년월일", Word},
    {u"ko", Birth, u"출생일", Word},
    {u"ko", Birth, u"출생", Word},
    {u"ko", Date, u"날짜", Word},
    {u"ko", Date, u"일자", Word},
    {u"ko", Death, u"사망", Word},
    {u"ko", Death, u"폐사", Word},
    {u"ko", Unknown, u"미상", Heading},
    {u"ko", Unknown, u"모름", Heading},
    // Afrikaans
    {u"af", Id, u"NOMMER", Word},
    {u"af", Id, u"NR", Word},
    {u"af", Name, u"NAAM", Word},
    {u"af", Sire, u"VADER", Word},
    {u"af", Dam, u"MOEDER", Word},
    {u"af", Sex, u"GESLAG", Heading},
    {u"af", Male, u"REUN", Heading},
    {u"af", Male, u"HINGS", Heading},
    {u"af", Male, u"BUL", Heading},
    {u"af", Male, u"RAM", Heading},
    {u"af", Male, u"BEER", Heading},
    {u"af", Male, u"BOK", Heading},
    {u"af", Male, u"MANLIK", Heading},
    {u"af", Female, u"TEEF", Heading},
    {u"af", Female, u"MERRIE", Heading},
    {u"af", Female, u"KOEI", Heading},
    {u"af", Female, u"OOI", Heading},
    {u"af", Female, u"SOOG", Heading},
    {u"af", Female, u"VROULIK", Heading},
    {u"af", Birth, u"GEBOORTE", Word},
    {u"af", Birth, u"GEBORE", Word},
    {u"af", Date, u"DATUM", Word},
    {u"af", Death, u"DOOD", Word},
    {u"af", Death, u"OORLEDE", Word},
    {u"af", Unknown, u"ONBEKEND", Heading},
    // Welsh
    {u"cy", Id, u"RHIF", Word},
    {u"cy", Name, u"ENW", Word},
    {u"cy", Sire, u"TAD", Word},
    {u"cy", Dam, u"MAM", Word},
    {u"cy", Sex, u"RHYW", Heading},
    {u"cy", Male, u"GWRYW", Heading},
    {u"cy", Female, u"BENYW", Heading},
    {u"cy", Birth, u"GENI", Word},
    {u"cy", Birth, u"GANWYD", Word},
    {u"cy", Date, u"DYDDIAD", Word},
    {u"cy", Death, u"MARW", Word},
    {u"cy", Death, u"MARWOLAETH", Word},
    {u"cy", Unknown, u"ANHYSBYS", Heading},
};

/// The words of each sex that a species' terminology writes: their initials join the sexes' words as a pair.
struct SSpeciesWords
{
    QStringView animal;
    QStringView male;
    QStringView female;
};

constexpr SSpeciesWords kSpeciesWords[] = {
    {u"DOG", u"DOG", u"BITCH"},       {u"COW", u"BULL", u"COW"},  {u"RABBIT", u"BUCK", u"DOE"},
    {u"HORSE", u"STALLION", u"MARE"}, {u"SHEEP", u"RAM", u"EWE"}, {u"PIG", u"BOAR", u"SOW"},
};

constexpr quint32 Bit(EBioImportConcept meaning)
{
    return quint32(1) << int(meaning);
}

QString Term(EBioTerm term)
{
    return BioTerm(term, EBioTermFlag::UpperCase);
}

/// The user's terminology as rows, each kept as long as the terminology stands.
struct STermRows
{
    QStringList forms;
    QList<SBioImportWord> rows;
};

STermRows TermRows()
{
    const QString animal = Term(EBioTerm::Animal);
    const std::pair<EBioImportConcept, QString> terms[] = {
        {OwnId, animal + " ID"},
        {OwnName, animal},
        {OwnName, "NAME OF " + animal},
        {OwnName, animal + " NAME"},
        {Sire, Term(EBioTerm::Sire)},
        {Dam, Term(EBioTerm::Dam)},
        {Sex, Term(EBioTerm::Sex)},
        {BirthDate, Term(EBioTerm::DateOfBirth)},
        {DeathDate, Term(EBioTerm::DateOfDeath)},
        {Title, Term(EBioTerm::Title)},
        {Suffix, Term(EBioTerm::NameSuffix)},
        {Inbreeding, Term(EBioTerm::Inbreeding)},
    };
    STermRows terminology;
    for (const auto& [meaning, form] : terms)
        terminology.forms << BioImportFolded(form);
    for (qsizetype i = 0; i < std::ssize(terms); ++i) {
        const EBioImportConcept meaning = terms[i].first;
        const bool parent = meaning == Sire || meaning == Dam;
        terminology.rows << SBioImportWord{u"user", meaning, terminology.forms[i], parent ? Plural : Heading};
    }
    return terminology;
}

/// A row as the index keeps it.
struct SEntry
{
    EBioImportConcept meaning;
    EBioImportMatch match;
};

/// Of a word's match, whether it counts among a heading's words.
bool MatchesAsWord(EBioImportMatch match)
{
    return match != Heading && match != Letter;
}

/// A word of the parents, of which English writes the plural with a final S.
bool TakesFinalS(const SEntry& entry)
{
    return entry.match == Plural;
}

/// The vocabulary's rows by their folded forms, the phrases of several words and the prefixes apart.
class CIndex
{
public:
    explicit CIndex(std::span<const SBioImportWord> rows)
    {
        for (const SBioImportWord& row : rows)
            Add(row);
    }
    const QList<SEntry>* Of(const QString& form) const
    {
        const auto found = m_byForm.constFind(form);
        return found == m_byForm.cend() ? nullptr : &*found;
    }
    /// The meanings of the word, as a word matches: also with a final S, or as a prefix. Null for none.
    quint32 WordMeanings(const QString& word) const;
    /// The word is one of the forms that may stand as a part of a word made of words.
    bool IsPart(const QString& part) const { return m_parts.contains(part); }
    const QSet<qsizetype>& PartLengths() const { return m_partLengths; }
    const QList<std::pair<EBioImportConcept, QStringList>>& Phrases() const { return m_phrases; }

private:
    void Add(const SBioImportWord& row)
    {
        const QString form = BioImportFolded(row.form);
        m_byForm[form] << SEntry{row.meaning, row.match};
        if (row.match == Prefix)
            m_prefixes << std::pair(row.meaning, form);
        if (!MatchesAsWord(row.match))
            return;
        if (form.contains(u' ')) {
            m_phrases << std::pair(row.meaning, form.split(u' '));
        } else if (form.size() >= kShortestPart) {
            m_parts.insert(form);
            m_partLengths.insert(form.size());
        }
    }

    static constexpr qsizetype kShortestPart = 2;
    QHash<QString, QList<SEntry>> m_byForm;
    QList<std::pair<EBioImportConcept, QString>> m_prefixes;
    QList<std::pair<EBioImportConcept, QStringList>> m_phrases;
    QSet<QString> m_parts;
    QSet<qsizetype> m_partLengths;
};

quint32 Meanings(const QList<SEntry>* entries, bool (*test)(const SEntry&))
{
    quint32 meanings = 0;
    if (!entries)
        return meanings;
    for (const SEntry& entry : *entries) {
        if (test(entry))
            meanings |= Bit(entry.meaning);
    }
    return meanings;
}

quint32 CIndex::WordMeanings(const QString& word) const
{
    quint32 meanings = Meanings(Of(word), [](const SEntry& entry) { return MatchesAsWord(entry.match); });
    if (word.size() > 1 && word.endsWith(u'S'))
        meanings |= Meanings(Of(word.chopped(1)), TakesFinalS);
    for (const auto& [meaning, prefix] : m_prefixes) {
        if (word.size() > prefix.size() && word.startsWith(prefix))
            meanings |= Bit(meaning);
    }
    return meanings;
}

const CIndex& LanguagesIndex()
{
    static const CIndex index(kWords);
    return index;
}

constexpr EBioTerm kTermsRead[] = {EBioTerm::Animal, EBioTerm::Sire,        EBioTerm::Dam,
                                   EBioTerm::Sex,    EBioTerm::DateOfBirth, EBioTerm::DateOfDeath,
                                   EBioTerm::Title,  EBioTerm::NameSuffix,  EBioTerm::Inbreeding};

/// The terminology's index, made anew where one of the terms that it reads changed.
struct STermIndex
{
    std::array<QString, std::size(kTermsRead)> words;
    std::shared_ptr<const CIndex> index;
    qint64 generation = 0; ///< Counts the indexes made, so that what was classified by an older one is made anew.
};

const STermIndex& TermIndex()
{
    thread_local STermIndex kept;
    const CBioTerminologySettings& terminology = CBioTerminologySettings::Instance();
    bool same = kept.index != nullptr;
    for (std::size_t i = 0; i < std::size(kTermsRead) && same; ++i)
        same = kept.words[i] == terminology.Word(kTermsRead[i]);
    if (!same) {
        for (std::size_t i = 0; i < std::size(kTermsRead); ++i)
            kept.words[i] = terminology.Word(kTermsRead[i]);
        const STermRows rows = TermRows();
        kept.index = std::make_shared<const CIndex>(rows.rows);
        ++kept.generation;
    }
    return kept;
}

using CIndexes = std::array<const CIndex*, 2>;

CIndexes Indexes()
{
    return {&LanguagesIndex(), TermIndex().index.get()};
}

quint32 WordMeanings(const CIndexes& indexes, const QString& word)
{
    quint32 meanings = 0;
    for (const CIndex* index : indexes)
        meanings |= index->WordMeanings(word);
    return meanings;
}

/// The words of a heading, split at what is no letter or digit, between letters and digits, and where a small letter
/// is followed by a capital ("SireName", "TT1").
QStringList SplitWords(QStringView heading)
{
    QStringList words;
    QString word;
    for (qsizetype i = 0; i < heading.size(); ++i) {
        const QChar c = heading[i];
        if (!c.isLetterOrNumber() && c.category() != QChar::Mark_NonSpacing &&
            c.category() != QChar::Mark_SpacingCombining) {
            if (!word.isEmpty())
                words << std::exchange(word, {});
            continue;
        }
        const QChar before = i > 0 ? heading[i - 1] : QChar();
        const bool caseChanges = c.isUpper() && before.isLower();
        const bool digitsChange = !word.isEmpty() && c.isDigit() != before.isDigit() && c.isLetterOrNumber();
        if (!word.isEmpty() && (caseChanges || digitsChange))
            words << std::exchange(word, {});
        word += c;
    }
    if (!word.isEmpty())
        words << word;
    for (QString& each : words)
        each = BioImportFolded(each);
    return words;
}

/// Where the word is made of forms of the vocabulary, as "DAMID" or "Geburtsdatum" are, with a linking S between them
/// as German writes it: those forms, one of them longer than two letters; else nothing.
QStringList PartsOf(const CIndexes& indexes, const QString& word)
{
    constexpr qsizetype kLongestWord = 32;
    constexpr qsizetype kLongPart = 3;
    if (word.size() < 2 * 2 || word.size() > kLongestWord ||
        std::ranges::any_of(word, [](QChar c) { return !c.isLetter(); }))
        return {};
    const auto isPart = [&indexes](const QString& part) {
        return std::ranges::any_of(indexes, [&part](const CIndex* index) { return index->IsPart(part); });
    };
    // From each place that the parts reach, the place that they came from; -1 where none reaches.
    QList<qsizetype> from(word.size() + 1, -1);
    from[0] = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (from[i] < 0)
            continue;
        if (i > 0 && word[i] == u'S' && from[i + 1] < 0)
            from[i + 1] = i;
        for (const CIndex* index : indexes) {
            for (const qsizetype length : index->PartLengths()) {
                if (i + length <= word.size() && from[i + length] < 0 && isPart(word.mid(i, length)))
                    from[i + length] = i;
            }
        }
    }
    if (from[word.size()] < 0)
        return {};
    QStringList parts;
    for (qsizetype end = word.size(); end > 0; end = from[end])
        parts.prepend(word.mid(from[end], end - from[end]));
    if (parts.size() < 2 || std::ranges::none_of(parts, [](const QString& part) { return part.size() >= kLongPart; }))
        return {};
    return parts;
}

bool HoldsPhrase(const QStringList& words, const QStringList& phrase)
{
    for (qsizetype i = 0; i + phrase.size() <= words.size(); ++i) {
        if (std::equal(phrase.begin(), phrase.end(), words.begin() + i))
            return true;
    }
    return false;
}

template<typename Test>
bool AnyEntry(QStringView form, Test test)
{
    const QString folded = BioImportFolded(form);
    for (const CIndex* index : Indexes()) {
        if (const QList<SEntry>* entries = index->Of(folded); entries && std::ranges::any_of(*entries, test))
            return true;
    }
    return false;
}

} // namespace

std::span<const SBioImportWord> BioImportLanguagesVocabulary()
{
    return kWords;
}

QString BioImportFolded(QStringView text)
{
    QString upper = text.toString().toUpper();
    if (std::ranges::all_of(upper, [](QChar c) { return c.unicode() < 0x80; }))
        return upper;
    QString folded;
    for (const QChar c : upper.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    }
    return folded;
}

CBioImportHeading::CBioImportHeading(QStringView heading)
    : m_folded(BioImportFolded(heading.trimmed())), m_words(SplitWords(heading.trimmed()))
{
    const CIndexes indexes = Indexes();
    for (const CIndex* index : indexes) {
        if (const QList<SEntry>* entries = index->Of(m_folded)) {
            for (const SEntry& entry : *entries) {
                m_is |= Bit(entry.meaning);
                m_letter |= entry.match == Letter ? Bit(entry.meaning) : 0;
            }
        }
        for (const auto& [meaning, phrase] : index->Phrases())
            m_holds |= HoldsPhrase(m_words, phrase) ? Bit(meaning) : 0;
    }
    for (const QString& word : std::as_const(m_words)) {
        QList<quint32> parts;
        if (const quint32 meanings = WordMeanings(indexes, word); meanings != 0) {
            parts << meanings;
        } else {
            for (const QString& part : PartsOf(indexes, word))
                parts << WordMeanings(indexes, part);
        }
        for (const quint32 meanings : std::as_const(parts))
            m_holds |= meanings;
        m_wordParts << (parts.isEmpty() ? QList<quint32>{0} : parts);
    }
}

bool CBioImportHeading::Is(EBioImportConcept meaning) const
{
    return m_is & Bit(meaning);
}

bool CBioImportHeading::Holds(EBioImportConcept meaning) const
{
    return m_holds & Bit(meaning);
}

bool CBioImportHeading::NamesSomething() const
{
    return ((m_is | m_holds) & ~Bit(SmallWord)) != 0;
}

bool CBioImportHeading::IsAnimalId() const
{
    return Is(Id) || Is(OwnId);
}

bool CBioImportHeading::IsAnimalName() const
{
    return Is(Name) || Is(OwnName);
}

bool CBioImportHeading::HoldsParentAsWord() const
{
    return Holds(Sire) || Holds(Dam);
}

bool CBioImportHeading::HoldsAnIdWord() const
{
    return (Holds(Id) || Holds(IdWord)) && !Holds(Name) && !HoldsParentAsWord();
}

bool CBioImportHeading::IsRegisteredName() const
{
    return Holds(RegisteredName) && !HoldsParentAsWord();
}

bool CBioImportHeading::HoldsName() const
{
    // "Name Suffix" heads what follows the name, never the name.
    return Holds(Name) && !HoldsParentAsWord() && !Holds(Person) && !IsNameSuffix();
}

bool CBioImportHeading::HoldsParentWord(EBioImportConcept parent) const
{
    return Holds(parent);
}

bool CBioImportHeading::NamesAGrandparent() const
{
    return Holds(Sire) && Holds(Dam);
}

bool CBioImportHeading::IsParent(EBioImportConcept parent, EBioImportConcept qualifier) const
{
    return Is(parent) || (Holds(qualifier) && Holds(parent));
}

bool CBioImportHeading::IsParentByRegistryWords(EBioImportConcept parent) const
{
    return Holds(parent) && (Holds(Id) || Holds(IdWord));
}

bool CBioImportHeading::IsParentsOwnLetter() const
{
    return (m_letter & (Bit(Sire) | Bit(Dam))) && !(m_letter & (Bit(Male) | Bit(Female)));
}

bool CBioImportHeading::IsParentsLetter() const
{
    return m_letter & (Bit(Sire) | Bit(Dam));
}

bool CBioImportHeading::IsSex() const
{
    return Is(Sex);
}

bool CBioImportHeading::IsBirthDate() const
{
    return Is(BirthDate) || Is(Birth) || (Holds(Birth) && (m_words.size() == 1 || Holds(Date) || Holds(Year)));
}

bool CBioImportHeading::IsDeathDate() const
{
    return Is(DeathDate) || Is(Death) || (Holds(Date) && Holds(Death));
}

bool CBioImportHeading::IsIgnore() const
{
    return Is(Ignore);
}

bool CBioImportHeading::IsTitle() const
{
    return Is(Title) || Holds(Title);
}

bool CBioImportHeading::IsNameSuffix() const
{
    return Is(Suffix);
}

bool CBioImportHeading::IsInbreeding() const
{
    return Is(Inbreeding);
}

bool CBioImportHeading::NamesOnlyAParentsName() const
{
    constexpr quint32 kOfAParentsName = Bit(Name) | Bit(SmallWord) | Bit(Sire) | Bit(Dam);
    return std::ranges::all_of(m_wordParts, [](const QList<quint32>& parts) {
        return std::ranges::all_of(parts, [](quint32 meanings) { return (meanings & kOfAParentsName) != 0; });
    });
}

std::shared_ptr<const CBioImportHeading> BioImportHeadingOf(QStringView heading)
{
    constexpr qsizetype kMaxKept = 1 << 18;
    thread_local QHash<QString, std::shared_ptr<const CBioImportHeading>> kept;
    thread_local qint64 keptFor = 0;
    if (const qint64 generation = TermIndex().generation; generation != keptFor) {
        kept.clear();
        keptFor = generation;
    }
    const QString key = heading.toString();
    if (const auto found = kept.constFind(key); found != kept.cend())
        return *found;
    // Once full, the headings kept stay: a table of more columns than that, read again and again, would otherwise
    // clear them before each of its passes came back to them.
    auto made = std::make_shared<const CBioImportHeading>(heading);
    if (kept.size() < kMaxKept)
        kept.insert(key, made);
    return made;
}

bool BioImportIsWordOf(QStringView word, EBioImportConcept meaning)
{
    const auto of = [meaning](const SEntry& entry) { return entry.meaning == meaning && MatchesAsWord(entry.match); };
    const auto plural = [meaning](const SEntry& entry) { return entry.meaning == meaning && TakesFinalS(entry); };
    return AnyEntry(word, of) ||
           (word.size() > 1 && (word.endsWith(u'S') || word.endsWith(u's')) && AnyEntry(word.chopped(1), plural));
}

bool BioImportCellIs(QStringView upperCell, EBioImportConcept meaning)
{
    return AnyEntry(upperCell, [meaning](const SEntry& entry) { return entry.meaning == meaning; });
}

EBioSex BioImportSexOfWord(QStringView upperCell)
{
    EBioSex sex = EBioSex::Unknown;
    AnyEntry(upperCell, [&sex](const SEntry& entry) {
        if (entry.match != Letter && (entry.meaning == Male || entry.meaning == Female || entry.meaning == Spayed))
            sex = entry.meaning == Male ? EBioSex::Male : EBioSex::Female;
        return sex != EBioSex::Unknown;
    });
    return sex;
}

namespace {

// The words of a line rather than of a column's heading, which the classification of a heading does not read: they
// would make words of the headings' compounds ("SUMME" of "SUM").

/// The words that head a line of totals, in the languages of the breeders' tables.
constexpr QStringView kTotalsWords[] = {
    u"TOTAL",  u"TOTALS",   u"GRAND TOTAL", u"SUBTOTAL", u"SUM",     u"COUNT",    u"SUMME", u"GESAMT",
    u"ANZAHL", u"TOTAAL",   u"TOTALT",      u"SUMMA",    u"I ALT",   u"YHTEENSÄ", u"RAZEM", u"SUMA",
    u"CELKEM", u"ÖSSZESEN", u"TOPLAM",      u"ИТОГО",    u"ВСЕГО",   u"合计",     u"合計",  u"SOMME",
    u"TOTALE", u"SOMMA",    u"ΣΥΝΟΛΟ",      u"KOKKU",    u"IŠ VISO", u"KOPĀ",
};

/// The words that head the animals' own columns above their labels, besides the terminology's.
constexpr QStringView kAnimalGroupWords[] = {u"ANIMAL", u"SELF", u"INDIVIDUAL"};

bool IsOneOf(std::span<const QStringView> words, QStringView upperWord)
{
    return std::ranges::find(words, upperWord) != words.end();
}

} // namespace

bool BioImportIsTotalsWord(QStringView upperWord)
{
    return IsOneOf(kTotalsWords, upperWord);
}

bool BioImportIsAnimalGroupWord(QStringView upperWord)
{
    return IsOneOf(kAnimalGroupWords, upperWord);
}

std::pair<QString, QString> BioImportSpeciesSexWords(QStringView upperAnimal)
{
    const auto words = std::ranges::find(kSpeciesWords, upperAnimal, &SSpeciesWords::animal);
    if (words == std::end(kSpeciesWords))
        return {};
    return {words->male.toString(), words->female.toString()};
}
