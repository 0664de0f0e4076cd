#include "app/sampledialog.h"

#include "foundation/text/fill.h"
#include "foundation/textfiles/textfile.h"
#include "widgets/controls/label.h"
#include "widgets/layouts/geometry.h"

#include <QDir>
#include <QGridLayout>

namespace {

constexpr int kMinPercent = 10;

/// The name patterns of a QDir ignore case.
QStringList FilesIn(const QString& folder, const QString& pattern)
{
    QStringList paths = QDir(folder).entryList({pattern}, QDir::Files);
    for (QString& path : paths)
        path.prepend(folder + '/');
    return paths;
}

QHash<QString, QString> ReadConfig(const QString& folder)
{
    QHash<QString, QString> config{
        {"TITLE", "Examples"}, {"LABEL", "Select an example"}, {"WIDTHPERCENT", "50"}, {"HEIGHTPERCENT", "50"}};
    for (const QString& path : FilesIn(folder, "config.txt")) {
        for (const QString& line : CmnReadTextFileLines(path)) {
            if (line.contains('='))
                config[line.section('=', 0, 0).trimmed().toUpper()] = line.section('=', 1).trimmed();
        }
    }
    return config;
}

int PercentOf(int length, const QString& percent)
{
    return length * std::clamp(percent.toInt(), kMinPercent, 100) / 100;
}

/// Whether the line is the first with this keyword; if so, `value` receives the rest of it.
bool TakeFirst(const QString& line, const QString& keyword, QString& value)
{
    if (!value.isEmpty() || !line.startsWith(keyword, Qt::CaseInsensitive))
        return false;
    value = line.mid(keyword.size()).trimmed();
    return true;
}

} // namespace

CCmnInbuiltSampleSelectDialog::CCmnInbuiltSampleSelectDialog(const QString& folder, QWidget* parent)
    : CCmnDialogEx(parent), m_folder(folder), m_list(new CCmnListWidget), m_description(new CCmnTextEdit)
{
    const QHash<QString, QString> config = ReadConfig(folder);
    ReadSamples();
    CreateControls(config["LABEL"]);
    setWindowTitle(config["TITLE"]);
    m_list->setCurrentRow(0);

    const QSize screen = CmnAvailableScreenSize();
    resize(PercentOf(screen.width(), config["WIDTHPERCENT"]), PercentOf(screen.height(), config["HEIGHTPERCENT"]));
}

CCmnInbuiltSampleSelectDialog::SSample CCmnInbuiltSampleSelectDialog::ParseSample(const QStringList& lines)
{
    SSample sample;
    for (const QString& line : lines) {
        if (TakeFirst(line, "NAME ", sample.name) || TakeFirst(line, "DATA ", sample.dataFile) ||
            TakeFirst(line, "SORT ", sample.sortKey))
            continue;
        sample.description += sample.description.isEmpty() ? line : '\n' + line;
    }
    if (sample.sortKey.isEmpty())
        sample.sortKey = sample.name;
    return sample;
}

void CCmnInbuiltSampleSelectDialog::ReadSamples()
{
    for (const QString& path : FilesIn(m_folder, "*.info")) {
        const SSample sample = ParseSample(CmnReadTextFileLines(path));
        if (!sample.name.isEmpty() && !sample.dataFile.isEmpty())
            m_samples.append(sample);
    }
    std::ranges::stable_sort(m_samples, std::less(), &SSample::sortKey);
}

void CCmnInbuiltSampleSelectDialog::CreateControls(const QString& label)
{
    for (const SSample& sample : std::as_const(m_samples))
        m_list->addItem(sample.name);
    m_list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_description->setReadOnly(true);
    m_description->setWordWrapMode(QTextOption::WordWrap);

    auto* grid = new QGridLayout;
    grid->addWidget(CmnNewBuddyLabel(CmnFill("%1:", label), m_list), 0, 0);
    grid->addWidget(m_list, 1, 0);
    grid->addWidget(m_description, 1, 1);
    grid->setColumnStretch(1, 1);
    DialogLayout()->addLayout(grid);
    SetInitialFocus(m_list);

    connect(m_list, &QListWidget::currentRowChanged, this,
            &CCmnInbuiltSampleSelectDialog::Slot_currentRowChanged_ListWidget);
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            &CCmnInbuiltSampleSelectDialog::Slot_itemDoubleClicked_ListWidget);
}

void CCmnInbuiltSampleSelectDialog::Slot_currentRowChanged_ListWidget(int row)
{
    m_description->setHtml(m_samples.value(row).description);
}

bool CCmnInbuiltSampleSelectDialog::DoDataExchange(CCmnDataExchange* dx)
{
    if (dx->IsSaving()) {
        const QString dataFile = m_samples.value(m_list->currentRow()).dataFile;
        m_chosenPath = dataFile.isEmpty() ? QString() : m_folder + '/' + dataFile;
    }
    return MixinDoDataExchange(dx);
}
