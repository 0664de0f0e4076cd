#include "tableimport/columns/vocabulary.h"

#include "breeding/terminology.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <span>

namespace {

using enum EBioImportConcept;
using enum EBioImportMatch;

constexpr SBioImportWord kWords[] = {
    // The animals' own IDs, and the words of an ID beside a parent's word.
    {u"en", Id, u"ID", Inside},
    {u"en", Id, u"NO", Inside},
    {u"en", Id, u"NUM", Inside},
    {u"en", Id, u"KEY", Inside},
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
    {u"en", Name, u"NAME", Inside},
    {u"en", OwnName, u"NAME", Heading},
    {u"en", OwnName, u"SELF", Heading},
    {u"en", OwnName, u"ANIMAL NAME", Heading},
    {u"en", RegisteredName, u"REGISTERED NAME", Word},
    {u"en", RegisteredName, u"REG NAME", Word},
    {u"en", RegisteredName, u"REGISTRATION NAME", Word},
    {u"en", SmallWord, u"OF", Word},
    {u"en", SmallWord, u"THE", Word},
    {u"en", SmallWord, u"S", Word},
    // Parents.
    {u"en", Sire, u"SIRE", Inside},
    {u"en", Sire, u"FATHER", Inside},
    {u"en", Sire, u"S", Letter},
    {u"en", Sire, u"F", Letter},
    {u"en", Dam, u"DAM", Inside},
    {u"en", Dam, u"MOTHER", Inside},
    {u"en", Dam, u"D", Letter},
    {u"en", Dam, u"M", Letter},
    {u"en", Parent, u"PARENT", Word},
    // Sexes. The letters head no column of parents where they stand for a sex.
    {u"en", Sex, u"SEX", Heading},
    {u"en", Sex, u"GENDER", Heading},
    {u"en", Male, u"M", Letter},
    {u"en", Female, u"F", Letter},
    // The words of breeders for an animal of each sex, of any species, young, castrated or spayed ones too: castrated
    // males are males, spayed females females.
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
    {u"en", Male, u"NEUTER", Heading},
    {u"en", Male, u"NEUTERED", Heading},
    {u"en", Male, u"CASTRATE", Heading},
    {u"en", Male, u"CASTRATED", Heading},
    {u"en", Female, u"SPAY", Heading},
    {u"en", Female, u"SPAYED", Heading},
    // Births, deaths and the other columns of an animal.
    {u"en", BirthDate, u"DOB", Heading},
    {u"en", BirthDate, u"DATE OF BIRTH", Heading},
    {u"en", BirthDate, u"YEAR", Heading},
    {u"en", Birth, u"BIRTH", Inside},
    {u"en", Birth, u"BORN", Inside},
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
    {u"en", Date, u"DATE", Inside},
    {u"en", DeathDate, u"DOD", Heading},
    {u"en", DeathDate, u"DATE OF DEATH", Heading},
    {u"en", Death, u"DEATH", Inside},
    {u"en", Death, u"DIED", Inside},
    {u"en", Title, u"TITLE", Inside},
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
    // Other languages.
    {u"de", Unknown, u"UNBEKANNT", Heading},
    {u"fr", Unknown, u"INCONNU", Heading},
    {u"fr", Unknown, u"INCONNUE", Heading},
    {u"nl", Unknown, u"ONBEKEND", Heading},
    {u"it", Unknown, u"SCONOSCIUTO", Heading},
    {u"it", Unknown, u"SCONOSCIUTA", Heading},
    {u"it", Unknown, u"IGNOTO", Heading},
    {u"es", Unknown, u"DESCONOCIDO", Heading},
    {u"es", Unknown, u"DESCONOCIDA", Heading},
    {u"sv", Unknown, u"OKÄND", Heading},
    {u"no", Unknown, u"UKJENT", Heading},
    {u"da", Unknown, u"UKENDT", Heading},
    {u"fi", Unknown, u"TUNTEMATON", Heading},
    {u"pl", Unknown, u"NIEZNANY", Heading},
    {u"pl", Unknown, u"NIEZNANA", Heading},
    {u"cs", Unknown, u"NEZNÁMÝ", Heading},
    {u"cs", Unknown, u"NEZNÁMÁ", Heading},
    {u"hu", Unknown, u"ISMERETLEN", Heading},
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
        terminology.rows << SBioImportWord{u"user", meaning, terminology.forms[i], parent ? Inside : Heading};
    }
    return terminology;
}

/// A row as the index keeps it.
struct SEntry
{
    EBioImportConcept meaning;
    EBioImportMatch match;
};

/// The vocabulary's rows by their folded forms, the phrases of several words apart.
class CIndex
{
public:
    explicit CIndex(std::span<const SBioImportWord> rows)
    {
        for (const SBioImportWord& row : rows)
            Add(row);
    }
    void Add(const SBioImportWord& row)
    {
        const QString form = BioImportFolded(row.form);
        m_byForm[form] << SEntry{row.meaning, row.match};
        if (row.match == Inside)
            m_inside << std::pair(row.meaning, form);
        if (row.match == Prefix)
            m_prefixes << std::pair(row.meaning, form);
        if (row.match != Heading && row.match != Letter && form.contains(u' '))
            m_phrases << std::pair(row.meaning, form.split(u' '));
    }
    const QList<SEntry>* Of(const QString& form) const
    {
        const auto found = m_byForm.constFind(form);
        return found == m_byForm.cend() ? nullptr : &*found;
    }
    const QList<std::pair<EBioImportConcept, QString>>& InsideForms() const { return m_inside; }
    const QList<std::pair<EBioImportConcept, QString>>& Prefixes() const { return m_prefixes; }
    const QList<std::pair<EBioImportConcept, QStringList>>& Phrases() const { return m_phrases; }

private:
    QHash<QString, QList<SEntry>> m_byForm;
    QList<std::pair<EBioImportConcept, QString>> m_inside;
    QList<std::pair<EBioImportConcept, QString>> m_prefixes;
    QList<std::pair<EBioImportConcept, QStringList>> m_phrases;
};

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

/// Of a word's match, whether it counts among a heading's words.
bool MatchesAsWord(EBioImportMatch match)
{
    return match != Heading && match != Letter;
}

/// A word of the parents, of which English writes the plural with a final S.
bool TakesFinalS(const SEntry& entry)
{
    return entry.match == Plural || (entry.match == Inside && (entry.meaning == Sire || entry.meaning == Dam));
}

/// The words of a heading, split at what is no letter or digit, and where a small letter is followed by a capital.
QStringList SplitWords(QStringView heading)
{
    QStringList words;
    QString word;
    for (qsizetype i = 0; i < heading.size(); ++i) {
        const QChar c = heading[i];
        if (!c.isLetterOrNumber()) {
            if (!word.isEmpty())
                words << std::exchange(word, {});
            continue;
        }
        if (!word.isEmpty() && c.isUpper() && heading[i - 1].isLower())
            words << std::exchange(word, {});
        word += c;
    }
    if (!word.isEmpty())
        words << word;
    for (QString& each : words)
        each = BioImportFolded(each);
    return words;
}

bool HoldsPhrase(const QStringList& words, const QStringList& phrase)
{
    for (qsizetype i = 0; i + phrase.size() <= words.size(); ++i) {
        if (std::equal(phrase.begin(), phrase.end(), words.begin() + i))
            return true;
    }
    return false;
}

/// Of one index: which meanings the heading is, holds and holds anywhere.
void Classify(const CIndex& index, const QString& folded, const QStringList& words, quint32& is, quint32& holds,
              quint32& inside, quint32& letter)
{
    if (const QList<SEntry>* entries = index.Of(folded)) {
        for (const SEntry& entry : *entries) {
            is |= Bit(entry.meaning);
            letter |= entry.match == Letter ? Bit(entry.meaning) : 0;
        }
    }
    for (const QString& word : words) {
        if (const QList<SEntry>* entries = index.Of(word)) {
            for (const SEntry& entry : *entries)
                holds |= MatchesAsWord(entry.match) ? Bit(entry.meaning) : 0;
        }
        if (word.size() > 1 && word.endsWith(u'S')) {
            if (const QList<SEntry>* entries = index.Of(word.chopped(1))) {
                for (const SEntry& entry : *entries)
                    holds |= TakesFinalS(entry) ? Bit(entry.meaning) : 0;
            }
        }
        for (const auto& [meaning, prefix] : index.Prefixes())
            holds |= word.startsWith(prefix) ? Bit(meaning) : 0;
    }
    for (const auto& [meaning, phrase] : index.Phrases())
        holds |= HoldsPhrase(words, phrase) ? Bit(meaning) : 0;
    for (const auto& [meaning, form] : index.InsideForms())
        inside |= folded.contains(form) ? Bit(meaning) : 0;
}

template<typename Test>
bool AnyEntry(QStringView form, Test test)
{
    const QString folded = BioImportFolded(form);
    for (const CIndex* index : {&LanguagesIndex(), TermIndex().index.get()}) {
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
    Classify(LanguagesIndex(), m_folded, m_words, m_is, m_holds, m_inside, m_letter);
    Classify(*TermIndex().index, m_folded, m_words, m_is, m_holds, m_inside, m_letter);
}

bool CBioImportHeading::Is(EBioImportConcept meaning) const
{
    return m_is & Bit(meaning);
}

bool CBioImportHeading::Holds(EBioImportConcept meaning) const
{
    return m_holds & Bit(meaning);
}

bool CBioImportHeading::HoldsInside(EBioImportConcept meaning) const
{
    return m_inside & Bit(meaning);
}

bool CBioImportHeading::IsAnimalId() const
{
    return Is(Id) || Is(OwnId);
}

bool CBioImportHeading::IsAnimalName() const
{
    return Is(OwnName);
}

bool CBioImportHeading::HoldsParentAsWord() const
{
    return Holds(Sire) || Holds(Dam);
}

bool CBioImportHeading::HoldsAnIdWord() const
{
    return (Holds(Id) || Holds(IdWord)) && !m_words.contains(u"NAME") && !HoldsParentAsWord();
}

bool CBioImportHeading::IsRegisteredName() const
{
    return Holds(RegisteredName) && !HoldsParentAsWord();
}

bool CBioImportHeading::HoldsName() const
{
    return m_words.contains(u"NAME") && !HoldsParentAsWord();
}

bool CBioImportHeading::HoldsParentWord(EBioImportConcept parent) const
{
    return HoldsInside(parent);
}

bool CBioImportHeading::NamesAGrandparent() const
{
    return HoldsInside(Sire) && HoldsInside(Dam);
}

bool CBioImportHeading::IsParent(EBioImportConcept parent, EBioImportConcept qualifier) const
{
    return Is(parent) || (HoldsInside(qualifier) && HoldsInside(parent));
}

bool CBioImportHeading::IsParentByRegistryWords(EBioImportConcept parent) const
{
    return Holds(parent) && (Holds(Id) || Holds(IdWord));
}

bool CBioImportHeading::IsParentsOwnLetter() const
{
    return (m_letter & (Bit(Sire) | Bit(Dam))) && !(m_letter & (Bit(Male) | Bit(Female)));
}

bool CBioImportHeading::IsSex() const
{
    return Is(Sex);
}

bool CBioImportHeading::IsBirthDate() const
{
    return Is(BirthDate) || Is(Birth) || (HoldsInside(Date) && HoldsInside(Birth)) ||
           (Holds(Birth) && (m_words.size() == 1 || Holds(Date)));
}

bool CBioImportHeading::IsDeathDate() const
{
    return Is(DeathDate) || Is(Death) || (HoldsInside(Date) && HoldsInside(Death));
}

bool CBioImportHeading::IsIgnore() const
{
    return Is(Ignore);
}

bool CBioImportHeading::IsTitle() const
{
    return Is(Title) || HoldsInside(Title);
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
    return std::ranges::all_of(m_words, [](const QString& word) {
        static constexpr QStringView kName = u"NAME";
        const auto isParent = [](QStringView w) {
            return BioImportIsWordOf(w, EBioImportConcept::Sire) || BioImportIsWordOf(w, EBioImportConcept::Dam);
        };
        return word == kName || BioImportIsWordOf(word, SmallWord) || isParent(word) ||
               (word.endsWith(kName) && isParent(QStringView(word).chopped(kName.size())));
    });
}

std::shared_ptr<const CBioImportHeading> BioImportHeadingOf(QStringView heading)
{
    constexpr qsizetype kMaxKept = 1 << 16;
    thread_local QHash<QString, std::shared_ptr<const CBioImportHeading>> kept;
    thread_local qint64 keptFor = 0;
    if (const qint64 generation = TermIndex().generation; generation != keptFor || kept.size() >= kMaxKept) {
        kept.clear();
        keptFor = generation;
    }
    const QString key = heading.toString();
    auto found = kept.find(key);
    if (found == kept.end())
        found = kept.insert(key, std::make_shared<const CBioImportHeading>(heading));
    return *found;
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
        if (entry.match != Letter && (entry.meaning == Male || entry.meaning == Female))
            sex = entry.meaning == Male ? EBioSex::Male : EBioSex::Female;
        return sex != EBioSex::Unknown;
    });
    return sex;
}

std::pair<QString, QString> BioImportSpeciesSexWords(QStringView upperAnimal)
{
    const auto words = std::ranges::find(kSpeciesWords, upperAnimal, &SSpeciesWords::animal);
    if (words == std::end(kSpeciesWords))
        return {};
    return {words->male.toString(), words->female.toString()};
}
