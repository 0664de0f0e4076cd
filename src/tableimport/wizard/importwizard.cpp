#include "tableimport/wizard/importwizard.h"

#include "foundation/application/appinfo.h"
#include "foundation/text/fill.h"
#include "foundation/textfiles/csvrecordreader.h"
#include "foundation/textfiles/textfile.h"

#include <QBuffer>
#include <QScreen>

namespace {

constexpr qint64 kSampleBytes = 10000;
/// Room for a page that shows the sample as a table.
constexpr QSize kWindowSize(1100, 640);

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

/// A first record that begins with 1, followed by records that go on with 2, 3, ..., is the first of numbered
/// records, as a table written without its header line has them, however much it looks like a header.
bool HeaderIsFirstRecord(const CCmnCSVFormat& format, const QStringList& lines)
{
    qint64 records = 0;
    for (CCmnCSVRecordReader reader(format, lines); reader.HasMore();) {
        const QStringList cells = reader.ReadRecord();
        if (!CmnCSVIsBlankRecord(cells) && cells.first() != QString::number(++records))
            return false;
    }
    return records > 1;
}

CCmnCSVFormat DeduceFormat(const QStringList& lines, QChar comment)
{
    CCmnCSVFormat format;
    CmnCSVDeduceFormat(format, lines, comment);
    format.header = format.header && !HeaderIsFirstRecord(format, lines);
    return format;
}

class CCmnImportTextEncodingPanel : public CCmnImportExportTextEncodingBasePanel
{
public:
    CCmnImportTextEncodingPanel(const QString& intro, const QString& helpPage, CCmnImportExportTextEncodingBase* choice,
                                SCmnImportSample& sample, QBoxLayout* hostLayout)
        : CCmnImportExportTextEncodingBasePanel(intro, helpPage, choice, hostLayout), m_sample(sample)
    {}

    bool DoDataExchange(CCmnDataExchange* dx) override
    {
        if (dx->IsLoading()) {
            CCmnTextEncoding deduced;
            deduced.FromByteArray(m_sample.rawSample);
            Choice().SetDeduced(deduced);
        }
        const bool accepted = CCmnImportExportTextEncodingBasePanel::DoDataExchange(dx);
        if (dx->IsSaving())
            m_sample.sampleLines = DecodeLines(m_sample, Choice().Chosen());
        return accepted;
    }

private:
    SCmnImportSample& m_sample;
};

class CCmnImportCSVFormatPanel : public CCmnImportExportCSVFormatBasePanel
{
public:
    CCmnImportCSVFormatPanel(const QString& intro, const QString& helpPage, ECmnCSVPanelFlags flags,
                             CCmnImportExportCSVFormatBase* choice, SCmnImportSample& sample, QBoxLayout* hostLayout)
        : CCmnImportExportCSVFormatBasePanel(intro, helpPage, flags | ECmnCSVPanelFlag::Import, choice, hostLayout),
          m_sample(sample)
    {}

    bool DoDataExchange(CCmnDataExchange* dx) override
    {
        if (dx->IsLoading())
            Choice().SetDeduced(DeduceFormat(m_sample.sampleLines, Choice().deduced.comment));
        const bool accepted = CCmnImportExportCSVFormatBasePanel::DoDataExchange(dx);
        if (dx->IsSaving()) {
            m_sample.headerLabels = Choice().Chosen().HeaderFields(m_sample.sampleLines);
            m_sample.sampleRows = Choice().Chosen().ReadRows(m_sample.sampleLines);
        }
        return accepted;
    }

private:
    SCmnImportSample& m_sample;
};

class CCmnImportTextEncodingPage : public TCmnValuePage<CCmnImportExportTextEncodingBase>
{
public:
    CCmnImportTextEncodingPage(CCmnImportExportTextEncodingBase* choice, SCmnImportSample& sample)
        : TCmnValuePage("Character Encoding", "CCmnImportTextEncodingPage.html", choice)
    {
        const QString intro = Intro("<p>%1 has deduced the encoding of your input file as shown. If you need to alter "
                                    "these, click <b>Customize</b>.</p>");
        SetPanel(new CCmnImportTextEncodingPanel(intro, HelpPage(), choice, sample, PageLayout()));
        FinalizeLayout();
    }
};

class CCmnImportCSVFormatPage : public TCmnValuePage<CCmnImportExportCSVFormatBase>
{
public:
    CCmnImportCSVFormatPage(ECmnCSVPanelFlags flags, CCmnImportExportCSVFormatBase* choice, SCmnImportSample& sample)
        : TCmnValuePage("Column Formatting", "CCmnImportCSVFormatPage.html", choice)
    {
        const QString intro = Intro("<p>%1 has deduced the column formatting of the input data as shown below. To use "
                                    "custom settings instead, click <b>Customize</b> &amp; make changes.</p>");
        SetPanel(new CCmnImportCSVFormatPanel(intro, HelpPage(), flags, choice, sample, PageLayout()));
        FinalizeLayout();
    }
};

} // namespace

CCmnImportCSVWizard::CCmnImportCSVWizard(const QString& fileName, ECmnCSVPanelFlags formatPageFlags, QWidget* parent,
                                         Qt::WindowFlags flags)
    : CCmnImportExportCSVWizardBase(fileName, parent, flags)
{
    AddPageEx(new CCmnImportTextEncodingPage(&encodingChoice, m_sample));
    AddPageEx(new CCmnImportCSVFormatPage(formatPageFlags, &formatChoice, m_sample));
    setWindowTitle("Import CSV");
    resize(kWindowSize.boundedTo(screen()->availableSize()));
}

void CCmnImportCSVWizard::ReadSample(QIODevice& file)
{
    const QByteArray bytes = file.peek(kSampleBytes + 1);
    m_sample.rawSample = bytes.left(kSampleBytes);
    m_sample.fileIsLonger = bytes.size() > kSampleBytes;
    m_file = &file;
}

void CCmnImportCSVWizard::ForEachRow(const std::function<void(const QStringList&)>& visit) const
{
    const qint64 start = m_file->pos();
    CCmnTextFileReader reader;
    if (m_file->seek(0) && reader.Open(encodingChoice.Chosen(), m_file).isEmpty()) {
        const CCmnCSVFormat& format = formatChoice.Chosen();
        CCmnCSVRecordReader records(format, reader);
        bool headerAhead = format.header;
        while (records.HasMore()) {
            const QStringList cells = records.ReadRecord();
            if (!CmnCSVIsBlankRecord(cells) && !std::exchange(headerAhead, false))
                visit(cells);
        }
    }
    m_file->seek(start);
}

void CCmnImportCSVWizard::InitializeWizard()
{
    PresetChoices(PageStateValue(kEncodingKey), PageStateValue(kFormatKey));
    CCmnImportExportCSVWizardBase::InitializeWizard();
}
