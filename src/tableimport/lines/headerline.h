#pragma once
// Whether a table has a header line, which one, and its line of groups.

#include <QList>
#include <QStringList>

class CCmnCSVFormat;
class CCmnTextFileReader;

/// Why a table has a header line, or has none. The first rules that apply decide, in this order: numbered records,
/// then the headings of a line, then the first line's words.
enum class EBioImportHeaderRule : quint8 {
    /// Every record begins with a whole number, as an export without its header line writes the record numbers.
    RecordsAreNumbered,
    /// A line of groups, each a word of the animal, a parent or a grandparent, stands above the headings.
    GroupLine,
    /// A line heads the IDs or the names and a parent in words of letters, and is not shaped as a row of the table.
    HeadingWords,
    /// A line's headings find the sire and the dam, below lines that are all shaped as titles.
    HeadingsFindTheParents,
    /// The first line is mostly words, as the CSV format guessed, and its cells recur in the same columns below.
    FirstLineRecursBelow,
    /// The first line finds the parents only by letters such as S and D, and is shaped as a row of the table.
    FirstLineIsARow,
    /// The first line is mostly words, as the CSV format guessed.
    FirstLineOfWords,
    /// The first line is not mostly words, as the CSV format guessed.
    FirstLineNotWords,
    /// Not deduced: the format that the user chose says.
    Chosen,
};

/// Of the first records of a table that are not blank: the header line's position among them, and the rule that
/// found it, one of GroupLine, HeadingWords and HeadingsFindTheParents.
struct SBioImportHeaderLine
{
    qsizetype record = 0;
    EBioImportHeaderRule rule = EBioImportHeaderRule::HeadingWords;
    bool operator==(const SBioImportHeaderLine&) const = default;
};

/// A line of groups above the header line, and whether its groups are read with the labels. Where they cannot be, as
/// no label repeats under the groups, which columns the groups head is a guess, to be asked about. Line 0 for none.
struct SBioImportGroupLine
{
    int line = 0;
    QStringList groups;
    bool read = false;
    bool operator==(const SBioImportGroupLine&) const = default;
};

/// Whether a table has a header line, why, and where it stands: the lines above it that hold a title and no animals,
/// the group line among them, and the header line's own cells. Lines are counted from 1; 0 for none.
struct SBioImportHeaderDecision
{
    bool header = false;
    EBioImportHeaderRule rule = EBioImportHeaderRule::FirstLineNotWords;
    int line = 0;
    QStringList cells; ///< Of the header line, as the table's records give them.
    QList<int> titleLines;
    SBioImportGroupLine groupLine;
    bool operator==(const SBioImportHeaderDecision&) const = default;
};

/// Every record of the lines begins with a whole number, as an export without its header line writes the record
/// numbers; there are two records at least.
bool BioImportRecordsAreNumbered(const CCmnCSVFormat& format, const QStringList& lines);

/// The lines hold as many records that are not blank as the search for the header line reads, and the start of one
/// more, so that the last of those is whole: what a table's first lines must hold for its header line to be found.
bool BioImportHoldsTheHeaderSearch(const CCmnCSVFormat& format, const QStringList& lines);

/// Decides, from the first records of the lines, whether the table has a header line: `format.header` is the CSV
/// format's own guess from the first line's words, and `numbered` whether every record of the table begins with a
/// whole number. Where it has one, the decision says where it stands as the format with a header reads the lines.
SBioImportHeaderDecision BioImportDecideHeader(const CCmnCSVFormat& format, const QStringList& lines, bool numbered);

/// Where the header line stands as `format` reads the lines, with or without a header as it says: the decision of
/// a format that the user chose.
SBioImportHeaderDecision BioImportChosenHeader(const CCmnCSVFormat& format, const QStringList& lines);

/// Where the first lines of a table that the decision was made from hold fewer records than the search for the header
/// line reads (BioImportHoldsTheHeaderSearch): places its header line, the titles above it and the line of groups
/// anew, as the format with a header reads the whole table from `reader`, which is at its start.
void BioImportPlaceHeaderLine(SBioImportHeaderDecision& decision, const CCmnCSVFormat& format,
                              CCmnTextFileReader& reader);
