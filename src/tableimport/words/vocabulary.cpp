#include "tableimport/words/vocabulary.h"

#include "breeding/terminology.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <span>

namespace {

using enum EBioImportConcept;
using enum EBioImportMatch;

// The rows are read from vocabulary.tsv beside this file, which says what each field holds.
constexpr SBioImportWord kWords[] = {
#include "tableimport/words/vocabularyrows.inc"
};

/// The words of each sex that a species' terminology writes: their initials join the sexes' words as a pair.
struct SSpeciesWords
{
    QStringView animal;
    QStringView male;
    QStringView female;
};

constexpr SSpeciesWords kSpeciesWords[] = {
#include "tableimport/words/specieswordsrows.inc"
};

constexpr quint32 Bit(EBioImportConcept meaning)
{
    static_assert(int(EBioImportConcept::Event) < 32, "every meaning has a bit of its own");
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
    return match != Heading && match != Letter && match != Shown;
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

/// A letter that heads a parent's column alone and is no letter of a sex, as S and D are.
bool IsOwnLetterOfAParent(const CIndexes& indexes, QChar letter)
{
    quint32 meanings = 0;
    for (const CIndex* index : indexes) {
        if (const QList<SEntry>* entries = index->Of(QString(letter))) {
            for (const SEntry& entry : *entries)
                meanings |= entry.match == Letter ? Bit(entry.meaning) : 0;
        }
    }
    return (meanings & (Bit(Sire) | Bit(Dam))) && !(meanings & (Bit(Male) | Bit(Female)));
}

/// The signs of the sexes, ♀ and ♂, which stand as words of their own: "♀ Name" holds the dam's sign.
bool IsSexSign(QChar c)
{
    return c == QChar(0x2640) || c == QChar(0x2642);
}

/// The words of a heading, split at what is no letter or digit, between letters and digits, and where a small letter
/// is followed by a capital ("SireName", "TT1").
QStringList SplitWords(QStringView heading)
{
    QStringList words;
    QString word;
    for (qsizetype i = 0; i < heading.size(); ++i) {
        const QChar c = heading[i];
        if (IsSexSign(c)) {
            if (!word.isEmpty())
                words << std::exchange(word, {});
            words << QString(c);
            continue;
        }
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

/// The heading without a sign of a sex before it, as "♂ Father" writes it; the heading itself where it has none.
QString WithoutSexSign(const QString& folded)
{
    static const QRegularExpression kSexSign(QStringLiteral("^[\u2640\u2642]\\s*"));
    QString without = folded;
    without.remove(kSexSign);
    return without.isEmpty() ? folded : without;
}

/// The meanings of the form as a whole that a longer heading around it keeps: none of a single letter, which stands
/// for something else there ("M (kg)").
quint32 MeaningsInside(const CIndex& index, const QString& form, quint32 kept)
{
    quint32 meanings = 0;
    if (const QList<SEntry>* entries = index.Of(form)) {
        for (const SEntry& entry : *entries)
            meanings |= entry.match == Letter || entry.match == Shown ? 0 : Bit(entry.meaning) & kept;
    }
    return meanings;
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

EBioSex SexOfOneWord(QStringView upperCell)
{
    EBioSex sex = EBioSex::Unknown;
    AnyEntry(upperCell, [&sex](const SEntry& entry) {
        if (entry.match != Letter && (entry.meaning == Male || entry.meaning == Female || entry.meaning == Spayed ||
                                      entry.meaning == NeuteredMale))
            sex = entry.meaning == Male || entry.meaning == NeuteredMale ? EBioSex::Male : EBioSex::Female;
        return sex != EBioSex::Unknown;
    });
    return sex;
}

bool IsNeuteringWord(QStringView upperWord)
{
    return AnyEntry(upperWord, [](const SEntry& entry) {
        return entry.match != Letter &&
               (entry.meaning == Neutered || entry.meaning == Spayed || entry.meaning == NeuteredMale);
    });
}

/// A sex's word beside a word of neutering keeps that sex, in either order: "Macho castrado", "Castrated Stallion".
EBioSex SexBesideNeutering(QStringView upperCell)
{
    const QList<QStringView> words = upperCell.split(u' ', Qt::SkipEmptyParts);
    if (words.size() != 2)
        return EBioSex::Unknown;
    for (const qsizetype sexWord : {0, 1}) {
        if (const EBioSex sex = SexOfOneWord(words[sexWord]);
            sex != EBioSex::Unknown && !IsNeuteringWord(words[sexWord]) && IsNeuteringWord(words[1 - sexWord]))
            return sex;
    }
    return EBioSex::Unknown;
}

EBioSex SexOfWord(QStringView upperCell)
{
    const EBioSex sex = SexOfOneWord(upperCell);
    return sex != EBioSex::Unknown ? sex : SexBesideNeutering(upperCell);
}

} // namespace

std::span<const SBioImportWord> BioImportLanguagesVocabulary()
{
    return kWords;
}

QString BioImportWithoutNoteInBrackets(const QString& text)
{
    static const QRegularExpression kInBrackets(QStringLiteral("\\s*[(\\[][^()\\[\\]]*[)\\]]$"));
    QString without = text;
    without.remove(kInBrackets);
    return without;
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
    // With a unit or a code in brackets after it, as "부(KPN)" writes it, the heading is what stands before them; after
    // a sign of a sex, only a parent, as "♂ Name" is no name of the animals.
    QString inBrackets = BioImportWithoutNoteInBrackets(m_folded);
    inBrackets = inBrackets.isEmpty() ? m_folded : inBrackets;
    const QString afterSign = WithoutSexSign(inBrackets);
    // As databases join a heading's words, "sex_code" is the heading "Sex Code".
    const QString spaced = BioImportFolded(m_words.join(' '));
    for (const CIndex* index : indexes) {
        if (const QList<SEntry>* entries = index->Of(m_folded)) {
            for (const SEntry& entry : *entries) {
                (entry.match == Shown ? m_shown : m_is) |= Bit(entry.meaning);
                m_letter |= entry.match == Letter ? Bit(entry.meaning) : 0;
            }
        }
        if (inBrackets != m_folded)
            m_is |= MeaningsInside(*index, inBrackets, ~quint32(0));
        if (spaced != m_folded)
            m_is |= MeaningsInside(*index, spaced, ~quint32(0));
        if (afterSign != inBrackets)
            m_is |= MeaningsInside(*index, afterSign, Bit(Sire) | Bit(Dam));
        for (const auto& [meaning, phrase] : index->Phrases())
            m_holds |= HoldsPhrase(m_words, phrase) ? Bit(meaning) : 0;
    }
    // Two parents' letters, as wide exports head the grandparents: SS is the sire's sire, DS the dam's sire.
    m_parentsLetters = m_folded.size() == 2 && std::ranges::all_of(m_folded, [&indexes](QChar letter) {
                           return IsOwnLetterOfAParent(indexes, letter);
                       });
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

bool CBioImportHeading::NamesWhereCellsShow(EBioImportConcept meaning) const
{
    return m_shown & Bit(meaning);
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
    return (Holds(Sire) && Holds(Dam)) || m_parentsLetters;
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
    return Is(BirthDate) || Is(Birth) || (Holds(Birth) && (WordsOfMeaning() == 1 || Holds(Date) || Holds(Year)));
}

bool CBioImportHeading::IsDeathDate() const
{
    return Is(DeathDate) || Is(Death) || (Holds(Date) && Holds(Death));
}

bool CBioImportHeading::NamesAnotherEvent() const
{
    return Holds(Death) || Holds(Event) || IsDeathDate();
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

qsizetype CBioImportHeading::WordsOfMeaning() const
{
    return std::ranges::count_if(m_wordParts, [](const QList<quint32>& parts) {
        return std::ranges::any_of(parts,
                                   [](quint32 meanings) { return (meanings & ~Bit(SmallWord)) != 0 || !meanings; });
    });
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
    // A column of sexes writes a few words again and again.
    constexpr qsizetype kMaxKept = 1 << 12;
    thread_local QHash<QString, EBioSex> kept;
    const QString key = upperCell.toString();
    if (const auto found = kept.constFind(key); found != kept.cend())
        return *found;
    const EBioSex sex = SexOfWord(upperCell);
    if (kept.size() < kMaxKept)
        kept.insert(key, sex);
    return sex;
}

namespace {

// The words of a line rather than of a column's heading, from linewords.tsv beside this file.

enum class ELineWord : quint8 {
    Totals,      ///< Heads a line of totals: Total, Count, Summe.
    AnimalGroup, ///< Heads the animals' own columns in a line of groups above their labels.
};

struct SLineWord
{
    QStringView language;
    ELineWord meaning;
    QStringView form;
};

using enum ELineWord;

constexpr SLineWord kLineWords[] = {
#include "tableimport/words/linewordsrows.inc"
};

bool IsLineWord(ELineWord meaning, QStringView upperWord)
{
    return std::ranges::any_of(
        kLineWords, [&](const SLineWord& word) { return word.meaning == meaning && word.form == upperWord; });
}

} // namespace

bool BioImportIsTotalsWord(QStringView upperWord)
{
    return IsLineWord(Totals, upperWord);
}

bool BioImportIsAnimalGroupWord(QStringView upperWord)
{
    return IsLineWord(AnimalGroup, upperWord);
}

std::pair<QString, QString> BioImportSpeciesSexWords(QStringView upperAnimal)
{
    const auto words = std::ranges::find(kSpeciesWords, upperAnimal, &SSpeciesWords::animal);
    if (words == std::end(kSpeciesWords))
        return {};
    return {words->male.toString(), words->female.toString()};
}
