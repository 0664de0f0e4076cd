#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <ostream>
#include <span>

/// A cell of a user field: as the table writes it, and what it means (a number where it is one).
struct SCorpusValue
{
    QString written;
    QVariant meant;
};

/// One animal as a table of the corpus means it.
struct SCorpusAnimal
{
    QString id;   ///< As its own row writes it, or as its first mention does where it has no row.
    QString name; ///< Empty where the table gives none.
    int sire = 0; ///< The position in SCorpusTable::animals, counted from 1; 0 for unknown.
    int dam = 0;
    char sex = '?'; ///< 'M', 'F' or '?'.
    QDate born;
    QList<SCorpusValue> fields; ///< One for each of SCorpusTable::userFields.
};

/// A table of the corpus and what it means.
struct SCorpusTable
{
    QByteArray bytes;
    /// In the order of the numbers that the import gives them: the animals of the rows in the order of the file, then
    /// those that only their offspring's rows name, in the order of their first mention.
    QList<SCorpusAnimal> animals;
    QStringList userFields; ///< The labels that the user fields get.
    bool hasNames = false;  ///< Where it has none, each animal's name is its ID.
    /// The IDs are not simply the numbers 1, 2, 3, ... of the animals, and so must be kept in a field of their own.
    bool idsNeedAField = false;
    /// Each is a regular expression that one message must match, and each message must match one.
    QStringList messages;
    /// Each is a regular expression that the Columns page's text must match.
    QStringList pageNotes;
    /// Likewise for the Character Encoding and the Column Formatting pages.
    QStringList encodingNotes;
    QStringList formatNotes;
    // Where the cells that are hard to read stand.
    QList<int> hardLines;         ///< Counted from 1.
    QList<qsizetype> hardOffsets; ///< The bytes before each of those lines.
};

enum class ECorpusIds {
    Numbers,
    Registration, ///< Such as DE-10347/47.
    Names,        ///< The call names, which the table has no other column for.
    Serial,       ///< Whole numbers from 1001 on, as a database numbers its rows.
    ZeroPadded,   ///< Six digits, 000001, 000002, ..., as a herd numbers its animals.
    VisualTags,   ///< The year of birth in two digits and a serial number, 08-0001, as a flock tags its sheep.
    EarNotches,   ///< The litter and the pig's number within it, 12-3, as a pig herd notches its ears.
    FlockNumbers, ///< A country's letters and a flock's running number, UK123456, as an official tag reads.
    PenLetters,   ///< A pen's letter and a number within it, A-17.
    NameCodes,    ///< Letters of the animal's name and a number, BELLA01, as a small breeder makes them up.
};

enum class ECorpusQuoting {
    None,
    Needed,    ///< Where a cell holds the separator, a quote or a line break; inner quotes doubled.
    Backslash, ///< Likewise, inner quotes and backslashes escaped with a backslash.
    Always,    ///< Every cell, escaped with a backslash, as the program's own export writes them.
    Texts,     ///< Every cell but numbers, inner quotes doubled, as statistics programs write them.
    // A database's dump: \N for every empty cell, and backslash escapes.
    DumpEscapes,      ///< \\, \t, \n and \r.
    DumpBeforeBreaks, ///< \\, and a backslash before a TAB or a line feed that belongs to the cell.
};

/// How one kind of real tool writes a table, and the hard cells that it holds.
struct SCorpusLayout
{
    const char* name;
    const char* charset = "UTF-8"; ///< Or "UTF-16LE", "windows-1252", "macintosh", "windows-1250", "windows-1251".
    bool byteOrderMark = false;
    const char* lineEnd = "\n";
    char separator = ',';
    const char* afterSeparator = ""; ///< Such as a space after each separator.
    const char* firstLine = "";      ///< A line before the header, such as "sep=;"; empty for none.
    ECorpusQuoting quoting = ECorpusQuoting::Needed;
    bool header = false;
    /// "Header:content|...", the contents being id, name, sire, dam (their IDs), sirename, damname, keptsirename and
    /// keptdamname (the parents' names, kept as fields), titledsire and titleddam (the parents' names after their
    /// titles, kept as fields), siresire, siredam, damsire and damdam (the grandparents' IDs, kept as fields), titles,
    /// sex, born, colour, weight, score, breeder, notes, inbreeding, recno (the row's number, kept as a field), index
    /// (the row's number from 0, which has no heading and is not imported), localid (a code of each row, M00001, kept
    /// as a field), and empty for a trailing separator.
    const char* columns = "";
    const char* datePattern = "MM/dd/yyyy"; ///< As QDate::toString takes it.
    int firstYear = 2000;                   ///< The births run over the twenty years from this one.
    const char* unknownParent = "";
    /// As the Null ID box shows the words for unknown parents, where not unknownParent alone.
    const char* nullId = nullptr;
    bool unknownSiresOnly = false; ///< An unknown dam is an empty cell, and only an unknown sire unknownParent.
    const char* male = "M";
    const char* female = "F";
    const char* unknownSex = "";
    /// Sex words, separated by '|', that no parent's row writes, such as those of young or gelded animals: each
    /// followed by "=M" or "=F" where it tells the sex, as Gelding does; the others tell none, and they are to be
    /// reported.
    const char* otherSexWords = "";
    ECorpusIds ids = ECorpusIds::Numbers;
    /// The names that the animals are called by, each followed by the row's number; empty for English ones. The
    /// accented names of the hard cells are then taken from them too.
    std::span<const char16_t* const> callNames = {};
    /// The character set of the rows from the hard cells after the sample on, where the others are UTF-8.
    const char* lateCharset = "windows-1252";
    /// Where the accented names of the hard cells are others than the call names.
    std::span<const char16_t* const> hardNames = {};
    /// Written after each parent's ID, as ".0" where a program writes a column of whole numbers that has a missing
    /// value as decimals.
    const char* parentIdFraction = "";
    /// Lines above the header, as a report writes its title, and lines after the animals, as it writes its totals:
    /// separated by '|', their cells by ','. Each line is filled with empty cells to the width of the table; an empty
    /// part is an empty line. In the footer, %1 stands for the number of rows.
    const char* titleLines = "";
    const char* footerLines = "";
    int minRows = 0;               ///< The table has at least as many rows of animals.
    int namedEvery = 1;            ///< Only every so many rows give a name, as a zoo names a few of its animals.
    unsigned long long twists = 0; ///< ECorpusTwist flags: the hard cells.
    bool alsoInSample = false;     ///< The hard cells stand also just after the first screenful, within the sample.
    /// A regular expression that the question at Finish on automatic matches, which is answered with Import Anyway;
    /// empty where Finish is to ask nothing.
    const char* question = "";
    /// The IDs and the parents' IDs written as ="000101", as programs write them for a spreadsheet to keep their
    /// leading zeros.
    bool spreadsheetTexts = false;
};

enum ECorpusTwist : unsigned long long {
    kCommaInCell = 1 << 0,
    kDecimalComma = 1 << 1,
    kAccents = 1 << 2,
    kWideCharacters = 1 << 3, ///< Characters with a zero byte in UTF-16: U+0100 and U+4E00.
    kInnerQuotes = 1 << 4,
    kLateTextId = 1 << 5,
    kIdsDifferingInCase = 1 << 6, ///< Also in accents' case and in leading zeros.
    kRepeatedName = 1 << 7,
    kNumberNames = 1 << 8, ///< Names that are numbers, and also the IDs of other animals.
    kCommentRow = 1 << 9,
    kCarriageReturnInCell = 1 << 10, ///< Also a line feed alone, in a file whose lines end with both.
    kGapInIds = 1 << 11,             ///< Animals deleted from the register that the table was exported from.
    kNamesDifferingInCase = 1 << 12,
    kParentSpelledOtherwise = 1 << 13, ///< A parent named before its own row, in another case.
    kUnreadableDates = 1 << 14,        ///< Dates of birth that no date format reads, which are to be reported.
    kLateLineFeeds = 1 << 15, ///< From the late rows on, lines end with a line feed alone, as if appended elsewhere.
    kParentsWithoutRows = 1 << 16, ///< Parents that the table names by their IDs but holds no row of.
    kUnknownSexes = 1 << 17,
    kRepeatedHeader = 1 << 18, ///< The header line again among the animals, as where two tables were pasted together.
    kEmptyRows = 1 << 19,      ///< Hundreds of lines of empty cells among the animals, as a spreadsheet writes them.
    kBackslashesAndBreaks = 1 << 20, ///< Backslashes, TABs and line breaks in names and notes.
    // Lines of two character sets in a UTF-8 file.
    kLateEightBitRows = 1 << 21,         ///< The rows from the late block on are written in Windows-1252.
    kStrayEightBitBytes = 1 << 22,       ///< Accented names throughout, three Windows-1252 letters and a cut sequence.
    kOtherSexWords = 1 << 23,            ///< SCorpusLayout::otherSexWords in rows that are nobody's parent.
    kHeaderWordsInNames = 1 << 24,       ///< Names that hold the header words' letters, in the first rows too.
    kNumberWrittenTwoWays = 1 << 25,     ///< The number of an early row again with leading zeros, the sire of a pup.
    kStrayBytesInUnicodeLines = 1 << 26, ///< Lines of accented UTF-8 names, each with a Windows-1252 letter too.
    /// As a dairy herd bred by insemination: every calf by one of many outside bulls without rows, each the sire of a
    /// few percent of the calves.
    kOutsideSires = 1 << 27,
    /// A sire without a row of his own written by his name, Rex, among whole-number IDs: the sire of many pups.
    kSireByNameAmongNumbers = 1 << 28,
    /// Founders whose parents are written "Unknown Sire" and "Unknown Dam", or "Sire unknown" for the sire alone.
    kUnknownParentPhrases = 1 << 29,
    /// An animal written as its own sire, or its own dam.
    kOwnParents = 1 << 30,
    /// No-break and other Unicode spaces around IDs, parents and names, as pasted from a web page.
    kUnicodeSpaces = 1u << 31,
    /// An outside stud without a row, and two parents that have rows, written by their names alone beside an empty cell
    /// of their IDs.
    kParentsByNameAlone = 1ull << 32,
    /// Rows that repeat the IDs of founders, as where two exports were pasted together, each by a sire that no other
    /// row names and the table holds no row of: the import keeps the first rows of those IDs.
    kRepeatedIds = 1ull << 33,
    /// From the late block on, the dates of birth in other forms than the layout's: the year first, a month's name,
    /// the East Asian year, month and day marks and a Japanese era, and the layout's own order with other separators
    /// and two digits of the year; one of an era long past is not read.
    kDatesInOtherForms = 1ull << 34,
};

/// The layouts of real tools, one row each.
std::span<const SCorpusLayout> CorpusLayouts();

/// Writes a table of the layout, long enough that its hard cells lie beyond the first 10,000 bytes.
SCorpusTable WriteCorpusTable(const SCorpusLayout& layout);

/// The lines that fit on a screen, and the bytes that the import's first look takes.
constexpr int kCorpusScreenfulLines = 40;
constexpr qsizetype kCorpusSampleBytes = 10000;

/// For the names of failing tests.
inline void PrintTo(const SCorpusLayout& layout, std::ostream* stream)
{
    *stream << layout.name;
}
