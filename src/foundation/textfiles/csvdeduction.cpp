#include "foundation/textfiles/csvcell.h"
#include "foundation/textfiles/csvformat.h"

#include "foundation/textfiles/csvrecordreader.h"
#include "foundation/textfiles/passquestions.h"
#include "foundation/textfiles/textfile.h"

#include <QMap>
#include <QVarLengthArray>

#include <limits>

#include <algorithm>
#include <memory>

namespace {

/// Fewer fields than this say too little about a format.
constexpr qsizetype kTellingFields = 3;

/// Unprocessed fields by the line on which their record begins.
using CRawRecords = QMap<int, QStringList>;

int Vote(qsizetype inFavour, qsizetype against)
{
    return (inFavour > against) - (inFavour < against);
}

bool MayBeOtherSeparator(QChar character)
{
    return !character.isLetterOrNumber() && !character.isSpace() && character != u'"' && character != u'\'' &&
           character != u',';
}

/// The characters of the first record that could separate its fields.
QList<QChar> OtherSeparatorCandidates(const CCmnCSVFormat& format, const QStringList& lines)
{
    const auto first = std::ranges::find_if(lines, [&](const QString& line) { return !format.IsComment(line); });
    QList<QChar> candidates;
    for (const QChar character : first == lines.end() ? QString() : *first) {
        if (MayBeOtherSeparator(character) && !candidates.contains(character))
            candidates << character;
    }
    return candidates;
}

/// The separator stands between two digits everywhere, as in dates and decimal numbers.
bool JoinsDigits(const QStringList& fields)
{
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QString& before = fields[i - 1];
        const QString& after = fields[i];
        if (before.isEmpty() || after.isEmpty() || !before.back().isDigit() || !after.front().isDigit())
            return false;
    }
    return true;
}

/// What the records of a file show of a format.
struct SRecordCounts
{
    void Add(const QStringList& rawFields)
    {
        if (CmnCSVIsBlankRecord(rawFields) || CmnCSVIsRuleRecord(rawFields))
            return;
        if (records++ == 0)
            fields = rawFields.size();
        else if (rawFields.size() != fields)
            even = false;
        joinsOnlyDigits = joinsOnlyDigits && JoinsDigits(rawFields);
    }

    /// Every record gives the same number of fields, at least two, and not only by cutting numbers or dates.
    bool Even(QChar separator) const
    {
        const bool cutsNumbers = joinsOnlyDigits && QStringView(u",./-:").contains(separator);
        return records >= 2 && even && fields >= 2 && !cutsNumbers;
    }

    qint64 records = 0;
    qsizetype fields = 0;
    bool even = true;
    bool joinsOnlyDigits = true;
};

SRecordCounts CountRecords(CCmnCSVFormat format, QChar separator, QChar quote, const QStringList& lines)
{
    format.separator = separator;
    format.quote = quote;
    SRecordCounts counts;
    for (CCmnCSVRecordReader reader(format, lines); reader.HasMore();)
        counts.Add(reader.ReadRawRecord());
    return counts;
}

/// The candidate under which the records give the same number of fields, and the most of them; nothing where none
/// or several do so alike. TAB and the comma are candidates as well as any other separator of the first record.
std::optional<QChar> EvenSeparator(const CCmnCSVFormat& format, const QStringList& lines, QChar voted)
{
    QList<QChar> candidates = {u'\t', u','};
    candidates += OtherSeparatorCandidates(format, lines);
    QList<QChar> best;
    qsizetype bestFields = 0;
    for (const QChar candidate : candidates) {
        for (const QChar quote : {QChar(u'"'), QChar(u'\'')}) {
            const SRecordCounts counts = CountRecords(format, candidate, quote, lines);
            if (!counts.Even(candidate) || counts.fields < bestFields)
                continue;
            if (counts.fields > bestFields)
                best.clear();
            bestFields = counts.fields;
            if (!best.contains(candidate))
                best << candidate;
        }
    }
    if (best.size() == 1)
        return best.first();
    return best.contains(voted) ? std::optional(voted) : std::nullopt;
}

/// How many times the separator stands, outside the quotes, in the first record and in all but at most one in ten of
/// the records, and at least once in each; 0 when the records do not show that.
qsizetype ProvenSeparatorCount(CCmnCSVFormat format, QChar separator, QChar quote, const QStringList& lines)
{
    format.separator = separator;
    format.quote = quote;
    qsizetype records = 0;
    qsizetype alike = 0;
    qsizetype count = 0;
    bool joinsOnlyDigits = true;
    for (CCmnCSVRecordReader reader(format, lines); reader.HasMore();) {
        const QStringList fields = reader.ReadRawRecord();
        if ((fields.size() == 1 && fields.first().isEmpty()) || CmnCSVIsRuleRecord(fields))
            continue;
        if (fields.size() < 2)
            return 0;
        if (records++ == 0)
            count = fields.size() - 1;
        alike += fields.size() - 1 == count;
        joinsOnlyDigits = joinsOnlyDigits && JoinsDigits(fields);
    }
    constexpr qsizetype kOneIn = 10;
    const bool proven = records >= 2 && alike * kOneIn >= records * (kOneIn - 1) && !joinsOnlyDigits;
    return proven ? count : 0;
}

/// For lines that gave neither TAB nor comma a vote: the one character that they prove to be the separator, with
/// either quote. Where two are proven, the one that stands more often; nothing on a tie.
std::optional<QChar> OtherSeparator(const CCmnCSVFormat& format, const QStringList& lines)
{
    std::optional<QChar> best;
    qsizetype bestCount = 0;
    for (const QChar candidate : OtherSeparatorCandidates(format, lines)) {
        const qsizetype count = std::max(ProvenSeparatorCount(format, candidate, u'"', lines),
                                         ProvenSeparatorCount(format, candidate, u'\'', lines));
        if (count > 0 && count == bestCount)
            best.reset();
        else if (count > bestCount)
            best = candidate;
        bestCount = std::max(bestCount, count);
    }
    return best;
}

QChar VotedSeparator(const CCmnCSVFormat& format, const QStringList& lines)
{
    int votesForTab = 0;
    bool voted = false;
    for (const QString& line : lines) {
        const qsizetype tabs = line.count(u'\t');
        const qsizetype commas = line.count(u',');
        if (!format.IsComment(line) && std::max(tabs, commas) + 1 >= kTellingFields) {
            votesForTab += Vote(tabs, commas);
            voted = voted || tabs != commas;
        }
    }
    if (!voted)
        return OtherSeparator(format, lines).value_or(u',');
    return votesForTab > 0 ? u'\t' : u',';
}

/// The candidate under which the lines give one and the same number of fields wins; where none or several do, the
/// votes decide.
QChar DeduceSeparator(const CCmnCSVFormat& format, const QStringList& lines)
{
    const QChar voted = VotedSeparator(format, lines);
    return EvenSeparator(format, lines, voted).value_or(voted);
}

CRawRecords TellingRecords(CCmnCSVFormat format, QChar quote, const QStringList& lines)
{
    format.quote = quote;
    format.backslashEscapes = true; // this finds the ends of fields with doubled quotes as well
    CRawRecords result;
    for (CCmnCSVRecordReader records(format, lines); records.HasMore();) {
        if (const QStringList fields = records.ReadRawRecord(); fields.size() >= kTellingFields)
            result.insert(records.LineNumber(), fields);
    }
    return result;
}

/// The field in quotes, without the blanks that may follow its closing quote; empty where it is not in quotes.
QStringView EnclosedField(const QString& field, QChar quote)
{
    QStringView text(field);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text.size() >= 2 && text.startsWith(quote) && text.endsWith(quote) ? text : QStringView();
}

qsizetype CountEnclosed(const QStringList& fields, QChar quote)
{
    return std::count_if(fields.begin(), fields.end(), [&](const QString& field) {
        // Apostrophes on different lines are far more likely to belong to names ('t Hart, Jones') than to be quotes.
        const bool apostrophesOfNames = quote == u'\'' && field.contains(u'\n');
        return !EnclosedField(field, quote).isEmpty() && !apostrophesOfNames;
    });
}

QChar DeduceQuote(const CCmnCSVFormat& format, const QStringList& lines)
{
    const CRawRecords bySingle = TellingRecords(format, u'\'', lines);
    const CRawRecords byDouble = TellingRecords(format, u'"', lines);
    int votesForDouble = 0;
    for (int line = 1; line <= lines.size(); ++line)
        votesForDouble += Vote(CountEnclosed(byDouble.value(line), u'"'), CountEnclosed(bySingle.value(line), u'\''));
    if (votesForDouble == 0)
        return {};
    return votesForDouble > 0 ? u'"' : u'\'';
}

bool UsesBackslashEscapes(const CCmnCSVFormat& format, const QStringList& lines)
{
    SCmnCSVEscapeEvidence evidence;
    for (const QStringList& fields : TellingRecords(format, format.quote, lines))
        evidence.Add(fields, format.quote);
    return evidence.backslashed >= evidence.doubled;
}

bool LooksLikeHeader(const QStringList& fields)
{
    const auto isWord = [](const QString& field) { return field.front().isLetter() && !field.contains(u' '); };
    return !fields.contains(QString()) && std::count_if(fields.begin(), fields.end(), isWord) >= fields.size() / 2;
}

void DeduceHeader(CCmnCSVFormat& format, const QStringList& lines)
{
    for (CCmnCSVRecordReader records(format, lines); records.HasMore();) {
        // A blank line above the header, as a spreadsheet may save, hides nothing.
        if (const QStringList fields = records.ReadRecord(); !CmnCSVIsBlankRecord(fields)) {
            format.header = LooksLikeHeader(fields);
            return;
        }
    }
}

/// Hands the lines of one reader to several record readers, each at its own pace, and keeps those that one of them
/// may still need.
class CLineWindow
{
public:
    explicit CLineWindow(CCmnTextFileReader& reader) : m_reader(reader) {}

    /// The line at the cursor, and the cursor moved past it; false at the end of the lines.
    bool Get(CCmnLineQueue::SCursor& cursor, QString& line)
    {
        while (cursor.line >= m_lines.Back().line && m_reader.HasMore()) {
            m_newest = m_reader.ReadLine();
            m_charactersRead += m_newest.size() + 1;
            m_lines.Append(QString(m_newest)); // shared where the window holds no other line
        }
        if (cursor.line >= m_lines.Back().line)
            return false;
        // The readers mostly ask for the newest line in turn, which each then shares rather than copies.
        const bool newest = cursor.line == m_lines.Back().line - 1;
        const QStringView held = m_lines.Next(cursor);
        line = newest ? m_newest : held.toString();
        return true;
    }

    /// Of the lines read so far, the line ends counted as one each.
    qint64 CharactersRead() const { return m_charactersRead; }

    void ForgetBefore(const CCmnLineQueue::SCursor& cursor) { m_lines.DropBefore(cursor); }

    /// Ends the lines, as where the reading chosen found a record too long.
    void EndWithError(const QString& error) { m_reader.EndWithError(error); }

private:
    CCmnTextFileReader& m_reader;
    CCmnLineQueue m_lines;
    QString m_newest; ///< the last line held
    qint64 m_charactersRead = 0;
};

bool IsWholeNumber(QString cell, QChar quote)
{
    cell = CmnCSVCellText(cell);
    if (cell.size() >= 2 && cell.startsWith(quote) && cell.endsWith(quote))
        cell = CmnCSVCellText(cell.sliced(1, cell.size() - 2));
    bool number = false;
    cell.toLongLong(&number);
    return number;
}

/// The raw fields at the end that are empty, but for the first field.
int TrailingEmptyFields(const QStringList& rawFields)
{
    int count = 0;
    while (count < rawFields.size() - 1 && CmnCSVTrimmed(rawFields[rawFields.size() - 1 - count]).isEmpty())
        ++count;
    return count;
}

/// What the backslashes of a file of TABs show: a database's batch output writes \t, \n, \r, \0 and \\ for what
/// its fields hold and nothing in quotes, where a table typed by hand holds a backslash before other characters, as
/// in "C:\x".
struct SBatchEscapes
{
    void Add(const QStringList& rawFields)
    {
        for (const QString& field : rawFields) {
            stray = stray || field.startsWith(u'"');
            for (qsizetype i = field.indexOf(u'\\'); i >= 0 && !stray; i = field.indexOf(u'\\', i + 2)) {
                const QChar escaped = i + 1 < field.size() ? field[i + 1] : QChar();
                stray = !QStringView(u"tnr0\\").contains(escaped);
                ++escapes;
            }
        }
    }
    /// Escapes, and no other backslash nor a field in quotes.
    bool Written() const { return escapes > 0 && !stray; }

    qint64 escapes = 0;
    bool stray = false;
};

/// One format that the whole file is read under, and what its records show.
class CCandidate
{
public:
    CCandidate(const CCmnCSVFormat& format, CLineWindow& window)
        : m_format(format), m_reader(format, [this, &window](QString& line) { return window.Get(m_cursor, line); })
    {}

    bool HasMore() { return m_reader.HasMore(); }

    void ReadRecord()
    {
        const QStringList fields = m_reader.ReadRawRecord();
        if (CmnCSVIsBlankRecord(fields) || CmnCSVIsRuleRecord(fields))
            return;
        counts.Add(fields);
        if (!counts.even && firstUnevenLine == 0)
            firstUnevenLine = m_reader.LineNumber();
        evidence.Add(fields, m_format.quote.isNull() ? QChar(u'"') : m_format.quote);
        if (fields.size() >= kTellingFields)
            doubleQuoteVotes += Vote(CountEnclosed(fields, u'"'), CountEnclosed(fields, u'\''));
        trailing = std::min(trailing, TrailingEmptyFields(fields));
        if (m_format.databaseEscapes) {
            nullMarkers +=
                std::ranges::count_if(fields, [](const QString& f) { return CmnCSVTrimmed(f) == kCmnCSVDatabaseNull; });
            batchEscapes.Add(fields);
        }
        numbered = numbered && IsWholeNumber(fields.first(), m_format.quote.isNull() ? QChar(u'"') : m_format.quote);
    }

    qint64 LinesTaken() const { return m_cursor.line; }
    const CCmnLineQueue::SCursor& Cursor() const { return m_cursor; }
    /// Its reading ended at a record too long for any file.
    const QString& Error() const { return m_reader.Error(); }
    const CCmnCSVFormat& Format() const { return m_format; }
    bool Even() const { return counts.Even(m_format.separator) && Error().isEmpty(); }

    SRecordCounts counts;
    SCmnCSVEscapeEvidence evidence;
    int firstUnevenLine = 0;
    int trailing = std::numeric_limits<int>::max();
    bool numbered = true;
    qint64 nullMarkers = 0;     ///< counted with database escapes only
    SBatchEscapes batchEscapes; ///< so too
    /// As the sample's lines vote for the double quote, over the whole file: lines with more cells in double quotes
    /// than in single ones, less the lines with fewer.
    qint64 doubleQuoteVotes = 0;

private:
    CCmnCSVFormat m_format;
    CCmnLineQueue::SCursor m_cursor; ///< of the next line that its reader takes
    CCmnCSVRecordReader m_reader;
};

using CCandidates = std::vector<std::unique_ptr<CCandidate>>;

/// The deduced format and its other escapes, then the deduced escapes under each other separator of the first line.
CCandidates NewCandidates(const CCmnCSVFormat& deduced, const QStringList& sampleLines, CLineWindow& window)
{
    CCandidates candidates;
    for (const bool backslashEscapes : {deduced.backslashEscapes, !deduced.backslashEscapes}) {
        CCmnCSVFormat format = deduced;
        format.backslashEscapes = backslashEscapes;
        candidates.push_back(std::make_unique<CCandidate>(format, window));
    }
    const auto first = std::ranges::find_if(sampleLines, [&](const QString& line) { return !deduced.IsComment(line); });
    const QString firstLine = first == sampleLines.end() ? QString() : *first;
    QList<QChar> separators = {u'\t', u','};
    separators += OtherSeparatorCandidates(deduced, sampleLines);
    for (const QChar separator : separators) {
        if (separator != deduced.separator && firstLine.contains(separator)) {
            CCmnCSVFormat format = deduced;
            format.separator = separator;
            candidates.push_back(std::make_unique<CCandidate>(format, window));
        }
    }
    if (deduced.separator == u'\t') {
        CCmnCSVFormat dump = deduced;
        dump.quote = QChar();
        dump.databaseEscapes = true;
        candidates.push_back(std::make_unique<CCandidate>(dump, window));
    }
    return candidates;
}

/// Reads a record of the candidate that lags most, so that the window holds few lines; false when all are done.
bool ReadOneRecord(CCandidates& candidates, CLineWindow& window)
{
    CCandidate* lagging = nullptr;
    // A candidate that has no more records never has any again, and needs no more lines.
    QVarLengthArray<const CCandidate*, 8> reading;
    for (const auto& candidate : candidates) {
        if (!candidate->HasMore())
            continue;
        reading.push_back(candidate.get());
        if (!lagging || candidate->LinesTaken() < lagging->LinesTaken())
            lagging = candidate.get();
    }
    if (!lagging)
        return false;
    lagging->ReadRecord();
    // Once each has taken a line, it is let go of, so that the window is mostly empty when the next is read.
    const auto needed = std::ranges::min(reading, {}, &CCandidate::LinesTaken);
    window.ForgetBefore(needed->Cursor());
    return true;
}

/// Of the deduced separator: the escapes under which the records alone give the same number of fields, else those
/// that the quotes within fields show, else the deduced ones.
const CCandidate& ChooseEscapes(const CCandidates& candidates)
{
    const CCandidate& deduced = *candidates[0];
    const CCandidate& other = *candidates[1];
    if (deduced.Error().isEmpty() != other.Error().isEmpty())
        return deduced.Error().isEmpty() ? deduced : other;
    if (deduced.Even() != other.Even())
        return deduced.Even() ? deduced : other;
    const SCmnCSVEscapeEvidence& evidence = deduced.evidence;
    const bool backslashes = deduced.Format().backslashEscapes;
    const qint64 lead = backslashes ? evidence.doubled - evidence.backslashed : evidence.backslashed - evidence.doubled;
    return lead > 0 ? other : deduced;
}

/// Where the deduced separator gives records of different lengths, the separator under which they all give the same
/// number of fields, the most of them.
const CCandidate& ChooseSeparator(const CCandidates& candidates, const CCandidate& deduced)
{
    const CCandidate* best = &deduced;
    if (deduced.Even())
        return deduced;
    for (auto it = candidates.begin() + 2; it != candidates.end(); ++it) {
        const CCandidate& candidate = **it;
        if (candidate.Format().databaseEscapes)
            continue;
        if (candidate.Even() && (!best->Even() || candidate.counts.fields > best->counts.fields))
            best = &candidate;
    }
    return *best;
}

/// A file of TABs that writes \N for a missing value is a database's dump, whose fields hold backslash escapes; so is
/// one whose backslashes are all a database's escapes, as a batch output writes them with NULL for a missing value.
const CCandidate* DatabaseDump(const CCandidates& candidates)
{
    const auto dump = std::ranges::find_if(candidates, [](const auto& c) { return c->Format().databaseEscapes; });
    if (dump == candidates.end())
        return nullptr;
    return (*dump)->nullMarkers > 0 || (*dump)->batchEscapes.Written() ? dump->get() : nullptr;
}

const CCandidate& ChooseReading(const CCandidates& candidates)
{
    if (const CCandidate* dump = DatabaseDump(candidates))
        return *dump;
    return ChooseSeparator(candidates, ChooseEscapes(candidates));
}

} // namespace

void SCmnCSVEscapeEvidence::Add(const QStringList& rawFields, QChar quote)
{
    for (const QString& field : rawFields) {
        const QStringView enclosed = EnclosedField(field, quote);
        if (enclosed.size() < 3)
            continue;
        const QStringView inner = enclosed.sliced(1, enclosed.size() - 2);
        qsizetype backslashes = 0;
        for (qsizetype i = 0; i < inner.size(); ++i) {
            if (inner[i] != quote) {
                backslashes = inner[i] == u'\\' ? backslashes + 1 : 0;
                continue;
            }
            qsizetype run = 1;
            while (i + run < inner.size() && inner[i + run] == quote)
                ++run;
            if (run >= 2)
                ++doubled;
            else if (backslashes % 2 == 1)
                ++backslashed;
            i += run - 1;
            backslashes = 0;
        }
    }
}

std::optional<SCmnCSVSurvey> CmnCSVSurvey(const CCmnCSVFormat& deduced, const QStringList& sampleLines,
                                          CCmnTextFileReader& lines, const std::function<bool()>& goOn)
{
    CLineWindow window(lines);
    CCandidates candidates = NewCandidates(deduced, sampleLines, window);
    constexpr int kRecordsPerQuestion = 1000;
    for (CCmnPassQuestions questions(kRecordsPerQuestion); ReadOneRecord(candidates, window);) {
        if (questions.Due(window.CharactersRead()) && goOn && !goOn())
            return {};
    }

    const CCandidate& chosen = ChooseReading(candidates);
    if (!chosen.Error().isEmpty())
        window.EndWithError(chosen.Error());
    SCmnCSVSurvey survey{chosen.Format(), chosen.counts.records > 0 ? chosen.trailing : 0,
                         chosen.numbered && chosen.counts.records > 0, chosen.firstUnevenLine};
    // A quote that opens cells past the sample is read as a quote, as it would be had the sample shown it.
    if (survey.format.quote.isNull() && !survey.format.databaseEscapes && chosen.doubleQuoteVotes > 0)
        survey.format.quote = u'"';
    if (survey.format != deduced)
        DeduceHeader(survey.format, sampleLines);
    return survey;
}

void CmnCSVDeduceFormat(CCmnCSVFormat& format, const QStringList& lines, QChar comment)
{
    format.comment = comment;
    const std::optional<QChar> named = lines.isEmpty() ? std::nullopt : CmnCSVNamedSeparator(lines.first());
    format.separator = named ? *named : DeduceSeparator(format, lines);
    format.quote = DeduceQuote(format, lines);
    if (!format.quote.isNull())
        format.backslashEscapes = UsesBackslashEscapes(format, lines);
    DeduceHeader(format, lines);
    format.stripSpaces = true;
}
