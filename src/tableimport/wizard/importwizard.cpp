#include "tableimport/wizard/importwizard.h"
#include "foundation/textfiles/csvcell.h"

#include "foundation/application/appinfo.h"
#include "foundation/application/environment.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "foundation/textfiles/codecs.h"
#include "foundation/textfiles/csvrecordreader.h"
#include "foundation/textfiles/textfile.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/lines/keptfile.h"
#include "tableimport/lines/memorybound.h"
#include "tableimport/lines/tablerecords.h"
#include "tableimport/wizard/headingcharset.h"
#include "widgets/choosers/encodingchoosers.h"
#include "widgets/controls/label.h"
#include "widgets/messages/progressdialog.h"

#include <QBuffer>
#include <QScreen>

#include <map>
#include <optional>

namespace {

constexpr qint64 kSampleBytes = 10000;
/// A sample grows beyond kSampleBytes until it holds the titles, the header line and a data line whole, up to this.
constexpr qint64 kMaxSampleBytes = 4 << 20;
/// The header and a data line, and the start of the line that the end of the sample cuts.
constexpr qsizetype kWholeSampleLines = 2;
/// Beyond kMaxSampleBytes, a sample grows only to hold its first lines whole, as long as a line may be in any
/// encoding: the header line loses no column to the end of the sample.
constexpr qint64 kMostLineBytes = 4 * qint64(kCmnMostLineCharacters);
/// Room for a page that shows the sample as a table.
constexpr QSize kWindowSize(1100, 640);
/// A pass over the whole file that takes longer shows its progress.
constexpr int kQuickPassMilliseconds = 1000;
constexpr qint64 kBlockBytes = 1 << 20;
/// Progress through the file counts in these, so that any size fits the bar.
constexpr qint64 kBytesPerStep = 1024;

QString Intro(const QString& paragraph)
{
    return CmnFill(paragraph, CmnGetAppInfo().applicationTitle.toHtmlEscaped()) +
           "<p>NOTE: In most cases you need make no changes, just click <b>Next</b> to proceed.</p>";
}

/// None for a character set that is not available.
QStringList DecodeLines(const SCmnImportSample& sample, const CCmnTextEncoding& encoding)
{
    QBuffer buffer;
    buffer.setData(sample.rawSample);
    buffer.open(QIODevice::ReadOnly);
    CCmnTextFileReader reader;
    QStringList lines = reader.Open(encoding, &buffer).isEmpty() ? reader.ReadAllLines() : QStringList();
    if (sample.fileIsLonger && lines.size() > 1)
        lines.removeLast();
    return lines;
}

/// The bytes hold that many lines, each ended by LF, CR or both, and the start of another.
bool HoldsWholeLines(QByteArrayView bytes, qsizetype lines)
{
    qsizetype ends = 0;
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
        const bool crAlone = bytes[i] == '\r' && bytes[i + 1] != '\n';
        if ((bytes[i] == '\n' || crAlone) && ++ends == lines)
            return true;
    }
    return false;
}

/// A sample of that many bytes of the file, of which `bytes` are the first, is too short to show the table.
bool TooShortASample(const QByteArray& bytes, qint64 size)
{
    if (bytes.size() <= size)
        return false; // the whole file
    if (size < kMaxSampleBytes)
        return !HoldsWholeLines(QByteArrayView(bytes).first(size), kBioImportMaxTitleRecords + kWholeSampleLines);
    return size < kWholeSampleLines * kMostLineBytes &&
           !HoldsWholeLines(QByteArrayView(bytes).first(size), kWholeSampleLines);
}

QString SeparatorTitle(QChar separator)
{
    return separator == u'\t' ? QString("TAB") : CmnFill("\"%1\"", separator);
}

/// Shows the progress of a pass over the file, once it is seen to take longer than a moment, with Cancel.
class CPassProgress
{
public:
    /// Through the file's bytes.
    CPassProgress(QWidget* parent, const QString& label, const QIODevice& file)
        : CPassProgress(parent, label, file.size(), [&file] { return file.pos(); })
    {}
    /// Through the lines that the reader reads, kept or not.
    CPassProgress(QWidget* parent, const QString& label, const CCmnTextFileReader& lines)
        : CPassProgress(parent, label, lines.SourceSize(), [&lines] { return lines.SourcePosition(); })
    {}

    /// False once the user has cancelled.
    bool GoOn()
    {
        m_window.SetProgress(int(m_position() / kBytesPerStep));
        m_window.ProcessEvents();
        return !m_window.WasCancelled();
    }

private:
    CPassProgress(QWidget* parent, const QString& label, qint64 size, std::function<qint64()> position)
        : m_window(parent), m_position(std::move(position))
    {
        m_window.Initialize("Import CSV");
        m_window.setLabelText(label);
        m_window.setMinimumDuration(kQuickPassMilliseconds);
        m_window.SetMaximumAndReset(int(size / kBytesPerStep + 1));
    }

    CCmnProgressDialog m_window;
    std::function<qint64()> m_position;
};

} // namespace

/// The input file read whole from the bytes kept, once for each choice that is to be checked: for the encoding its
/// bytes, for a format its records. A pass that the user cancels is not kept, so that it is tried again when the page
/// is entered again.
class CCmnImportWholeFile
{
public:
    void SetFile(CBioImportKeptFile* file) { m_file = file; }

    struct SEncoding
    {
        CCmnTextEncoding encoding;
        QString note;
    };

    SEncoding Encoding(const SCmnImportSample& sample, QWidget* parent)
    {
        if (!m_encoding) {
            CCmnTextEncodingScan scan;
            scan.Add(sample.rawSample);
            if (sample.fileIsLonger && m_file && !ScanRest(scan, sample.rawSample.size(), parent))
                return {DeducedFromTheSample(sample), kCancelledNote};
            m_encoding = {scan.Result(), EncodingNote(scan)};
            TakeTheCharsetOfTheHeadings(scan, sample);
        }
        return *m_encoding;
    }

    /// Nothing when the user cancels.
    std::optional<SCmnCSVSurvey> Survey(const CCmnTextEncoding& encoding, const CCmnCSVFormat& deduced,
                                        const QStringList& sampleLines, QWidget* parent)
    {
        const QString key = encoding.ToString() + '|' + deduced.ToText();
        m_memoryRanOut.clear();
        if (const auto found = m_surveys.find(key); found == m_surveys.end()) {
            m_readError.clear();
            std::optional<SCmnCSVSurvey> survey =
                m_file ? SurveyFile(encoding, deduced, sampleLines, parent) : SurveyLines(deduced, sampleLines);
            if (!survey)
                return {};
            m_surveys.emplace(key, std::pair(*survey, m_readError));
        }
        m_readError = m_surveys.at(key).second;
        return m_surveys.at(key).first;
    }

    /// Where the sample holds fewer records than the search for the header line reads, or none, as where the pages
    /// were not shown: places the decision's header line as the whole file's first records under the encoding show.
    void PlaceHeaderLine(SBioImportHeaderDecision& decision, const CCmnTextEncoding& encoding,
                         const CCmnCSVFormat& format, const SCmnImportSample& sample) const
    {
        const QStringList& lines = sample.sampleLines;
        if (!m_file || (!sample.fileIsLonger && !lines.isEmpty()) || BioImportHoldsTheHeaderSearch(format, lines))
            return;
        const CBioImportKeptPosition kept(*m_file);
        CCmnTextFileReader reader;
        if (m_file->OpenLines(reader, encoding).isEmpty())
            BioImportPlaceHeaderLine(decision, format, reader);
    }

    /// Why the last survey could not read the file to its end, which refuses the file; empty while all is well.
    const QString& ReadError() const { return m_readError; }
    /// That the memory ran out during the last survey, which then gave nothing; empty where it did not.
    const QString& MemoryRanOut() const { return m_memoryRanOut; }

    static constexpr char kCancelledNote[] =
        "Reading the whole file was cancelled, so these choices rest on its first 10,000 bytes.";

private:
    static constexpr char kRestsOnTheSample[] = "so these choices rest on its first 10,000 bytes";

    static CCmnTextEncoding DeducedFromTheSample(const SCmnImportSample& sample)
    {
        CCmnTextEncoding encoding;
        encoding.FromByteArray(sample.rawSample);
        return encoding;
    }

    /// Where the letters were too few to tell the set, and the file is read as Windows-1252.
    void TakeTheCharsetOfTheHeadings(const CCmnTextEncodingScan& scan, const SCmnImportSample& sample)
    {
        const qint64 line = scan.FirstLineNotUtf8();
        if (line == 0 || scan.ReadByItsLetters() || m_encoding->encoding.charset != "windows-1252")
            return;
        if (const std::optional<SCmnLettersCharset> headings = BioImportCharsetOfTheHeadings(sample.rawSample)) {
            m_encoding->encoding.charset = headings->charset;
            m_encoding->note = CmnFill("Line %1 holds characters that are not UTF-8, and the headings are words of the "
                                       "breeders' languages only in %2 letters, so the file is read as %3.",
                                       CmnThousandsText64(line), headings->script, CmnCharsetTitle(headings->charset));
        }
    }

    static QString EncodingNote(const CCmnTextEncodingScan& scan)
    {
        const qint64 line = scan.FirstLineNotUtf8();
        if (line == 0)
            return {};
        const QTextCodec* codec = CmnTextCodecForEncodingName(scan.Result().charset);
        if (const auto* mixed = dynamic_cast<const CCmnMixedUtf8Codec*>(codec))
            return MixedNote(scan.LineCharsets(), CmnCharsetTitle(QString::fromLatin1(mixed->Other().name())));
        const std::optional<SCmnLettersCharset> letters = scan.ReadByItsLetters();
        if (letters && letters->script == kCmnDosScript)
            return CmnFill("Line %1 holds characters that are not UTF-8. Read as Windows-1252, some words would hold "
                           "signs or letters of the other case, where %2 spells every word in the letters of a "
                           "Western language, so the file is read as %2.",
                           CmnThousandsText64(line), CmnCharsetTitle(letters->charset));
        if (letters)
            return CmnFill("Line %1 holds characters that are not UTF-8, and the letters of the whole file are %2, "
                           "so it is read as %3.",
                           CmnThousandsText64(line), letters->script, CmnCharsetTitle(letters->charset));
        return CmnFill("Line %1 holds characters that are not UTF-8, so the file is read as %2.",
                       CmnThousandsText64(line), CmnCharsetTitle(scan.Result().charset));
    }

    /// How many lines are UTF-8 throughout and how many are not, naming the first of the fewer.
    static QString MixedNote(const SCmnLineCharsets& lines, const QString& other)
    {
        const bool fewerUtf8 = lines.utf8Lines < lines.otherLines;
        const QString first = CmnFill(", the first of these on line %1",
                                      CmnThousandsText64(fewerUtf8 ? lines.firstUtf8Line : lines.firstOtherLine));
        return CmnFill("The file mixes two character sets. Of its lines with characters beyond ASCII, %1 %2 UTF-8 "
                       "throughout%3, and in %4 the bytes that are no UTF-8 are read as %5%6.",
                       CmnThousandsText64(lines.utf8Lines), lines.utf8Lines == 1 ? "is" : "are",
                       fewerUtf8 ? first : QString(), CmnThousandsText64(lines.otherLines), other,
                       fewerUtf8 ? QString() : first);
    }

    bool ScanRest(CCmnTextEncodingScan& scan, qint64 from, QWidget* parent)
    {
        const CBioImportKeptPosition kept(*m_file);
        CPassProgress progress(parent, "Reading the character set of the whole file...", *m_file);
        if (!m_file->seek(from))
            return true;
        for (QByteArray block; !(block = m_file->read(kBlockBytes)).isEmpty();) {
            scan.Add(block);
            if (!progress.GoOn())
                return false;
        }
        return true;
    }

    std::optional<SCmnCSVSurvey> SurveyFile(const CCmnTextEncoding& encoding, const CCmnCSVFormat& deduced,
                                            const QStringList& sampleLines, QWidget* parent)
    {
        const CBioImportKeptPosition kept(*m_file);
        CCmnTextFileReader reader;
        if (!m_file->OpenLines(reader, encoding).isEmpty())
            return SurveyLines(deduced, sampleLines);
        CPassProgress progress(parent, "Reading the columns of the whole file...", reader);
        std::optional<SCmnCSVSurvey> survey;
        // A line of millions of characters, or a quote that never closes, is held in several copies.
        if (CmnRanOutOfMemory([&] {
                survey = CmnCSVSurvey(deduced, sampleLines, reader, [&progress] { return progress.GoOn(); });
            })) {
            m_memoryRanOut = BioImportMemoryRanOutMessage(reader.LinesRead(), kRestsOnTheSample);
            return {};
        }
        m_readError = reader.Error();
        return survey;
    }

    static std::optional<SCmnCSVSurvey> SurveyLines(const CCmnCSVFormat& deduced, const QStringList& lines)
    {
        CCmnTextFileReader reader;
        reader.OpenText(ECmnLineEnding::LF, lines.join(u'\n'));
        return CmnCSVSurvey(deduced, lines, reader);
    }

    CBioImportKeptFile* m_file = nullptr;
    std::optional<SEncoding> m_encoding;
    /// Each with the error that ended its reading.
    std::map<QString, std::pair<SCmnCSVSurvey, QString>> m_surveys;
    QString m_readError;
    QString m_memoryRanOut;
};

namespace {

/// What the whole file changed of the format that its sample gave, and a title above its header, in plain words.
QString FormatNote(const CCmnCSVFormat& sample, const CCmnCSVFormat& whole, const SCmnCSVSurvey& survey,
                   const SBioImportHeaderDecision& header)
{
    QList<int> titleLines = header.titleLines;
    const SBioImportGroupLine& groups = header.groupLine;
    QStringList notes;
    if (groups.read && titleLines.removeOne(groups.line))
        notes << CmnFill("Line %1 groups the column labels below it under %2, and each label is read with its group.",
                         groups.line, BioImportQuotedGroups(groups));
    if (titleLines.size() == 1)
        notes << CmnFill("Line %1 holds a title above the column labels, and no animal.", titleLines.first());
    else if (titleLines.size() > 1)
        notes << CmnFill("Lines %1 to %2 hold a title above the column labels, and no animals.", titleLines.first(),
                         titleLines.last());
    if (whole.separator != sample.separator)
        notes << CmnFill("The whole file gives each line the same number of cells with %1 between them, not %2.",
                         SeparatorTitle(whole.separator), SeparatorTitle(sample.separator));
    if (whole.quote != sample.quote)
        notes << "Cells are in double quotes further on in the file, and the quotes are read as such.";
    if (whole.backslashEscapes != sample.backslashEscapes)
        notes << (whole.backslashEscapes ? "Quotes within cells are escaped with \\ further on in the file."
                                         : "Quotes within cells are doubled further on in the file.");
    if (whole.databaseEscapes)
        notes << "The file writes \\N for missing values, as databases dump their tables, so the backslash escapes in "
                 "its cells are read as what they stand for: \\t a TAB, \\n a line break, \\\\ a backslash. A TAB "
                 "or line end after a backslash stays in its cell.";
    if (whole.header != sample.header)
        notes << (whole.header ? "The whole file shows that its first line holds the column labels."
                               : "The whole file shows that its first line holds an animal, not column labels.");
    if (survey.trailingEmptyFields == 1)
        notes << "Every line ends with the separator, which adds no column.";
    else if (survey.trailingEmptyFields > 1)
        notes << CmnFill("Every line ends with %1 separators, which add no columns.", survey.trailingEmptyFields);
    return notes.join(' ');
}

/// Of the empty cells that the separators ending every line give, but never the first cell.
void DropTrailingEmptyCells(QStringList& cells, int count)
{
    for (; count > 0 && cells.size() > 1 && cells.last().isEmpty(); --count)
        cells.removeLast();
}

/// Hands each record that holds a row's cells to the visitor, without the empty cells after the separators that end
/// every line.
void VisitRows(CBioImportTableRecords& records, int trailingEmptyCells,
               const std::function<void(const QStringList&, int line)>& visit)
{
    while (records.HasMore()) {
        QStringList cells = records.ReadRecord();
        if (!records.HoldsCells())
            continue;
        DropTrailingEmptyCells(cells, trailingEmptyCells);
        visit(cells, records.LineNumber());
    }
}

/// A note below a page's controls, hidden while it is empty.
CCmnLabel* NewNoteLabel(QBoxLayout* hostLayout)
{
    auto* label = new CCmnLabel;
    label->setWordWrap(true);
    label->hide();
    hostLayout->addWidget(label);
    return label;
}

void ShowNote(CCmnLabel* label, const QString& note)
{
    label->setText(note);
    label->setVisible(!note.isEmpty());
}

/// Runs a page's step on the sample; the message that the memory ran out in it, naming the sample's bytes, or empty.
template<class Step>
QString WithinMemory(const SCmnImportSample& sample, Step&& step)
{
    return BioImportSampleStepWithinMemory(CmnCountText64(sample.rawSample.size(), "byte", "bytes"),
                                           std::forward<Step>(step));
}

/// False, and says why, where the memory ran out.
bool RefuseWhereMemoryRanOut(CCmnDataExchange* dx, const QString& ranOut)
{
    return ranOut.isEmpty() || dx->FailNoSelect("<p>" + ranOut.toHtmlEscaped() + "</p>", {}, {}, {}, nullptr);
}

class CCmnImportTextEncodingPanel : public CCmnImportExportTextEncodingBasePanel
{
public:
    CCmnImportTextEncodingPanel(const QString& intro, const QString& helpPage, CCmnImportExportTextEncodingBase* choice,
                                SCmnImportSample& sample, CCmnImportWholeFile& wholeFile, QBoxLayout* hostLayout)
        : CCmnImportExportTextEncodingBasePanel(intro, helpPage, choice, hostLayout), m_sample(sample),
          m_wholeFile(wholeFile), m_note(NewNoteLabel(hostLayout))
    {
        CmnAddMixedCharsets(CharsetBox());
    }

    bool DoDataExchange(CCmnDataExchange* dx) override
    {
        if (dx->IsLoading()) {
            CCmnImportWholeFile::SEncoding deduced;
            m_memoryRanOut = WithinMemory(m_sample, [&] { deduced = m_wholeFile.Encoding(m_sample, Window()); });
            Choice().SetDeduced(deduced.encoding);
            ShowNote(m_note, m_memoryRanOut.isEmpty() ? deduced.note : m_memoryRanOut);
        }
        const bool accepted = CCmnImportExportTextEncodingBasePanel::DoDataExchange(dx);
        if (accepted && dx->IsSaving()) {
            QString ranOut = m_memoryRanOut;
            if (ranOut.isEmpty())
                ranOut =
                    WithinMemory(m_sample, [this] { m_sample.sampleLines = DecodeLines(m_sample, Choice().Chosen()); });
            if (!ranOut.isEmpty())
                ShowNote(m_note, ranOut);
            return RefuseWhereMemoryRanOut(dx, ranOut);
        }
        return accepted;
    }

protected:
    void EnableCustomCtrls(bool enable) override
    {
        CCmnImportExportTextEncodingBasePanel::EnableCustomCtrls(enable);
        m_note->setEnabled(true);
    }

private:
    SCmnImportSample& m_sample;
    CCmnImportWholeFile& m_wholeFile;
    CCmnLabel* m_note;
    QString m_memoryRanOut; ///< In the deduction as the page was entered.
};

class CCmnImportCSVFormatPanel : public CCmnImportExportCSVFormatBasePanel
{
public:
    CCmnImportCSVFormatPanel(const QString& intro, const QString& helpPage, ECmnCSVPanelFlags flags,
                             CCmnImportExportCSVFormatBase* choice, const CCmnImportExportTextEncodingBase& encoding,
                             SCmnImportSample& sample, CCmnImportWholeFile& wholeFile, QBoxLayout* hostLayout)
        : CCmnImportExportCSVFormatBasePanel(intro, helpPage, flags | ECmnCSVPanelFlag::Import, choice, hostLayout),
          m_encoding(encoding), m_sample(sample), m_wholeFile(wholeFile), m_note(NewNoteLabel(hostLayout))
    {}

    bool DoDataExchange(CCmnDataExchange* dx) override
    {
        if (dx->IsLoading())
            Choice().SetDeduced(DeduceWithinMemory());
        if (const QString refusal = dx->IsValidating() ? Refusal() : QString(); !refusal.isEmpty())
            return dx->FailNoSelect(refusal, {}, {}, {}, nullptr);
        const bool accepted = CCmnImportExportCSVFormatBasePanel::DoDataExchange(dx);
        if (accepted && dx->IsSaving())
            return RefuseWhereMemoryRanOut(dx, WithinMemory(m_sample, [this] { ReadTheSample(); }));
        return accepted;
    }

protected:
    void EnableCustomCtrls(bool enable) override
    {
        CCmnImportExportCSVFormatBasePanel::EnableCustomCtrls(enable);
        m_note->setEnabled(true);
    }

private:
    /// Why the file goes no further than this page, as HTML; empty where it may.
    QString Refusal() const
    {
        if (!m_wholeFile.ReadError().isEmpty())
            return CmnFill("<p>The file cannot be imported: %1.</p>", m_wholeFile.ReadError().toHtmlEscaped());
        for (const QString& ranOut : {m_wholeFile.MemoryRanOut(), m_memoryRanOut}) {
            if (!ranOut.isEmpty())
                return "<p>" + ranOut.toHtmlEscaped() + "</p>";
        }
        return {};
    }

    /// The sample's labels and rows, as the format chosen reads them.
    void ReadTheSample()
    {
        const CCmnCSVFormat& chosen = Choice().Chosen();
        m_sample.trailingEmptyCells = chosen == Choice().deduced ? m_trailingEmptyCells : 0;
        m_sample.header = chosen == Choice().deduced ? m_deducedHeader : ChosenHeader(chosen);
        const QStringList table = BioImportLinesBelowTitle(m_sample.header, m_sample.sampleLines);
        m_sample.headerLabels = BioImportHeaderLabels(chosen, m_sample.header, m_sample.sampleLines);
        m_sample.sampleRows = chosen.ReadRows(table);
        BioImportSpellCells(chosen, m_sample.headerLabels);
        for (QStringList& row : m_sample.sampleRows)
            BioImportSpellCells(chosen, row);
        m_sample.sampleRows.removeIf(CmnCSVIsRuleRecord);
        if (chosen.header)
            DropRepeatedHeaders();
        DropTrailingCells();
    }

    /// Where the memory runs out in the deduction, the format that is preset, with the page's note saying so.
    CCmnCSVFormat DeduceWithinMemory()
    {
        CCmnCSVFormat format;
        m_memoryRanOut = WithinMemory(m_sample, [&] { format = Deduce(); });
        if (!m_memoryRanOut.isEmpty())
            ShowNote(m_note, m_memoryRanOut);
        return format;
    }

    /// The sample's format, then the whole file's, each with its header line.
    CCmnCSVFormat Deduce()
    {
        const QStringList& lines = m_sample.sampleLines;
        CCmnCSVFormat sample;
        CmnCSVDeduceFormat(sample, lines, Choice().deduced.comment);
        const std::optional<SCmnCSVSurvey> survey = m_wholeFile.Survey(m_encoding.Chosen(), sample, lines, Window());
        m_trailingEmptyCells = survey ? survey->trailingEmptyFields : 0;
        m_deducedHeader = BioImportDecideHeader(sample, lines, BioImportRecordsAreNumbered(sample, lines));
        m_wholeFile.PlaceHeaderLine(m_deducedHeader, m_encoding.Chosen(), sample, m_sample);
        sample.header = m_deducedHeader.header;
        if (!survey) {
            const QString& ranOut = m_wholeFile.MemoryRanOut();
            ShowNote(m_note, ranOut.isEmpty() ? QString(CCmnImportWholeFile::kCancelledNote) : ranOut);
            return sample;
        }
        CCmnCSVFormat whole = survey->format;
        m_deducedHeader = BioImportDecideHeader(whole, lines, survey->numbered);
        m_wholeFile.PlaceHeaderLine(m_deducedHeader, m_encoding.Chosen(), whole, m_sample);
        whole.header = m_deducedHeader.header;
        ShowNote(m_note, FormatNote(sample, whole, *survey, m_deducedHeader));
        return whole;
    }

    SBioImportHeaderDecision ChosenHeader(const CCmnCSVFormat& format) const
    {
        SBioImportHeaderDecision decision = BioImportChosenHeader(format, m_sample.sampleLines);
        m_wholeFile.PlaceHeaderLine(decision, m_encoding.Chosen(), format, m_sample);
        return decision;
    }

    void DropRepeatedHeaders()
    {
        const QStringList& header = m_sample.header.cells;
        const QStringList added = BioImportArrangeBlocks(header, m_sample.sampleRows);
        m_sample.headerLabels = BioImportLabelsWithBlocks(m_sample.headerLabels, header.size(), added);
        m_sample.sampleRows.removeIf([&](const QStringList& row) { return CmnCSVRepeatsHeader(header, row); });
    }

    void DropTrailingCells()
    {
        DropTrailingEmptyCells(m_sample.headerLabels, m_sample.trailingEmptyCells);
        for (QStringList& row : m_sample.sampleRows)
            DropTrailingEmptyCells(row, m_sample.trailingEmptyCells);
    }

    const CCmnImportExportTextEncodingBase& m_encoding;
    SCmnImportSample& m_sample;
    CCmnImportWholeFile& m_wholeFile;
    CCmnLabel* m_note;
    int m_trailingEmptyCells = 0;
    SBioImportHeaderDecision m_deducedHeader; ///< Of the format deduced.
    QString m_memoryRanOut;                   ///< In the last deduction from the sample.
};

class CCmnImportTextEncodingPage : public TCmnValuePage<CCmnImportExportTextEncodingBase>
{
public:
    CCmnImportTextEncodingPage(CCmnImportExportTextEncodingBase* choice, SCmnImportSample& sample,
                               CCmnImportWholeFile& wholeFile)
        : TCmnValuePage("Character Encoding", "CCmnImportTextEncodingPage.html", choice)
    {
        const QString intro = Intro("<p>%1 has deduced the encoding of your input file as shown. If you need to alter "
                                    "these, click <b>Customize</b>.</p>");
        SetPanel(new CCmnImportTextEncodingPanel(intro, HelpPage(), choice, sample, wholeFile, PageLayout()));
        FinalizeLayout();
    }
};

class CCmnImportCSVFormatPage : public TCmnValuePage<CCmnImportExportCSVFormatBase>
{
public:
    CCmnImportCSVFormatPage(ECmnCSVPanelFlags flags, CCmnImportExportCSVFormatBase* choice,
                            const CCmnImportExportTextEncodingBase& encoding, SCmnImportSample& sample,
                            CCmnImportWholeFile& wholeFile)
        : TCmnValuePage("Column Formatting", "CCmnImportCSVFormatPage.html", choice)
    {
        const QString intro = Intro("<p>%1 has deduced the column formatting of the input data as shown below. To use "
                                    "custom settings instead, click <b>Customize</b> &amp; make changes.</p>");
        SetPanel(
            new CCmnImportCSVFormatPanel(intro, HelpPage(), flags, choice, encoding, sample, wholeFile, PageLayout()));
        FinalizeLayout();
    }
};

} // namespace

CCmnImportCSVWizard::CCmnImportCSVWizard(const QString& fileName, ECmnCSVPanelFlags formatPageFlags, QWidget* parent,
                                         Qt::WindowFlags flags)
    : CCmnImportExportCSVWizardBase(fileName, parent, flags), m_wholeFile(std::make_unique<CCmnImportWholeFile>())
{
    AddPageEx(new CCmnImportTextEncodingPage(&encodingChoice, m_sample, *m_wholeFile));
    AddPageEx(new CCmnImportCSVFormatPage(formatPageFlags, &formatChoice, encodingChoice, m_sample, *m_wholeFile));
    setWindowTitle("Import CSV");
    resize(kWindowSize.boundedTo(screen()->availableSize()));
}

CCmnImportCSVWizard::~CCmnImportCSVWizard() = default;

void CCmnImportCSVWizard::ReadSample(QIODevice& file)
{
    m_file = std::make_unique<CBioImportKeptFile>(file);
    qint64 size = kSampleBytes;
    QByteArray bytes = m_file->peek(size + 1);
    while (TooShortASample(bytes, size)) {
        size = std::min(2 * size, size < kMaxSampleBytes ? kMaxSampleBytes : kWholeSampleLines * kMostLineBytes);
        bytes = m_file->peek(size + 1);
    }
    m_sample.rawSample = bytes.left(size);
    m_sample.fileIsLonger = bytes.size() > size;
    m_wholeFile->SetFile(m_file.get());
}

bool CCmnImportCSVWizard::ForEachRow(const std::function<void(const QStringList&, int line)>& visit,
                                     QWidget* progressParent) const
{
    const CBioImportKeptPosition kept(*m_file);
    CCmnTextFileReader reader;
    if (!m_file->OpenLines(reader, encodingChoice.Chosen()).isEmpty())
        return true;
    std::optional<CPassProgress> progress;
    if (progressParent)
        progress.emplace(progressParent, "Reading the cells of the whole file...", reader);
    const CCmnCSVFormat& format = formatChoice.Chosen();
    CBioImportTableRecords records(format, reader, m_sample.header,
                                   [&progress] { return !progress || progress->GoOn(); });
    VisitRows(records, m_sample.trailingEmptyCells, visit);
    m_labelsOfBlocks = records.AddedLabels();
    m_linesAside = records.Aside();
    for (SBioImportCommentLine& comment : m_linesAside.comments)
        DropTrailingEmptyCells(comment.cells, m_sample.trailingEmptyCells);
    return !records.Cancelled();
}

FBioImportReadRows CCmnImportCSVWizard::RowsApart() const
{
    std::shared_ptr<CCmnKeptLines> lines = m_file->WholeLines(encodingChoice.Chosen());
    if (!lines)
        return {};
    return [lines = std::move(lines), format = formatChoice.Chosen(), header = m_sample.header,
            trailingEmptyCells = m_sample.trailingEmptyCells](const auto& visit, const std::function<bool()>& goOn) {
        CCmnTextFileReader reader;
        if (!reader.OpenKept(lines).isEmpty())
            return true;
        CBioImportTableRecords records(format, reader, header, goOn);
        VisitRows(records, trailingEmptyCells, visit);
        return !records.Cancelled();
    };
}

void CCmnImportCSVWizard::DecideWithoutThePages()
{
    const CCmnCSVFormat& format = formatChoice.Chosen();
    m_sample.header = BioImportChosenHeader(format, m_sample.sampleLines);
    m_wholeFile->PlaceHeaderLine(m_sample.header, encodingChoice.Chosen(), format, m_sample);
}

QString CCmnImportCSVWizard::OpenLinesForTheImport(CCmnTextFileReader& reader)
{
    return m_file->OpenLastLines(reader, encodingChoice.Chosen());
}

QString CCmnImportCSVWizard::RowsKey() const
{
    return encodingChoice.Chosen().ToString() + '|' + formatChoice.Chosen().ToText();
}

void CCmnImportCSVWizard::InitializeWizard()
{
    PresetChoices(PageStateValue(kEncodingKey), PageStateValue(kFormatKey));
    CCmnImportExportCSVWizardBase::InitializeWizard();
}
