#include "tableimport/wizard/columnspage.h"

#include "foundation/application/appinfo.h"
#include "foundation/application/environment.h"
#include "foundation/dates/date.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "tableimport/decide/linking/parentnamecolumns.h"
#include "tableimport/decide/record/columnsrecord.h"
#include "tableimport/lines/memorybound.h"
#include "tableimport/tell/bothparentscell.h"
#include "tableimport/tell/finishquestion.h"
#include "tableimport/tell/pagenotes.h"
#include "tableimport/wizard/columnstable.h"
#include "widgets/choosers/datecontrols.h"
#include "widgets/controls/buttons.h"
#include "widgets/controls/label.h"
#include "widgets/exchange/exchange.h"
#include "widgets/layouts/boxlayout.h"
#include "widgets/messages/busycursor.h"
#include "widgets/messages/messagebox.h"

#include <QScopedValueRollback>
#include <QTimer>
#include <QWizard>

namespace {

constexpr int kSexWordsChars = 18;
constexpr int kNullIdChars = 16;
constexpr int kDateFormatChars = 24;
/// After the last change under Customize, before the table is read for the columns shown.
constexpr int kEditsSettleMilliseconds = 400;
constexpr int kLinksPollMilliseconds = 50;
constexpr char kReadingTheLinks[] =
    "The rows that the import leaves out, fills from their litters or links by name are being read...";

} // namespace

CBioAutomaticOrCustomImportColsPage::CBioAutomaticOrCustomImportColsPage(
    CBioAutomaticOrCustomImportCols* choice, const QStringList* headerLabels, const QList<QStringList>* sampleRows,
    SBioImportTable table, std::optional<SBioImportDecision>* record, std::optional<SBioImportDecision>* edited,
    QWidget* parent)
    : TCmnValuePage("Columns", "CBioAutomaticOrCustomImportColsPage.html", choice, parent)
{
    const QString intro =
        CmnFill("<p>%1 has deduced the input columns as shown below. If you need to make changes, click "
                "<b>Customize</b>. Note the input columns must match the structure of your import file.</p>",
                CmnGetAppInfo().applicationTitle.toHtmlEscaped());
    SetPanel(new CBioAutomaticOrCustomImportColsPanel(intro, HelpPage(), choice, headerLabels, sampleRows,
                                                      std::move(table), record, edited, PageLayout(), this));
    FinalizeLayout();
}

template<class Control>
Control* CBioAutomaticOrCustomImportColsPanel::WithHelp(Control* control, const QString& helpId)
{
    ApplyWhatsThis(control, helpId);
    return control;
}

CBioAutomaticOrCustomImportColsPanel::CBioAutomaticOrCustomImportColsPanel(
    const QString& intro, const QString& helpPage, CBioAutomaticOrCustomImportCols* choice,
    const QStringList* headerLabels, const QList<QStringList>* sampleRows, SBioImportTable table,
    std::optional<SBioImportDecision>* record, std::optional<SBioImportDecision>* edited, QBoxLayout* hostLayout,
    QWidget* page)
    : TCmnChoicePanel(intro, helpPage, choice, hostLayout, page), m_headerLabels(headerLabels),
      m_sampleRows(sampleRows), m_wholeTable(std::move(table)), m_lastDeduction(record ? *record : m_ownDeduction),
      m_editedRecord(edited ? *edited : m_ownEdited), m_page(page)
{
    m_editsSettle = new QTimer(this);
    m_editsSettle->setSingleShot(true);
    m_editsSettle->setInterval(kEditsSettleMilliseconds);
    connect(m_editsSettle, &QTimer::timeout, this, [this] {
        // A change made while the rows are read is recorded once they are.
        if (m_readingColumns)
            return m_editsSettle->start();
        // Not while another page of the wizard shows, whose choices the rows may depend on.
        if (m_table->isVisible()) {
            RecordTheColumns(ColumnsShown());
            ReadTheLinksOfTheNotes();
        }
        ShowNote();
    });
    // Return is to end the editing of a label, not the wizard.
    auto* eater = new CCmnKeyEventEater(this);
    page->installEventFilter(eater);
    m_table = WithHelp(new CBioImportColsTable(eater), "TableWidget");
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &CBioAutomaticOrCustomImportColsPanel::UpdateButtons);
    m_noteLabel = new CCmnLabel;
    m_noteLabel->setWordWrap(true);
    // It quotes cells of the file, which may look like markup.
    m_noteLabel->setTextFormat(Qt::PlainText);
    m_noteLabel->hide();
    // Only the user's edits commit; the table's own fills do not.
    connect(m_table->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this] { OnEdited(); });
    CreateWidgets(CmnBoxLayout(ECmnLayoutFlag::Vertical, m_noteLabel, SCmnLayoutHint{1}, m_table, CreateCommandRow(),
                               CreateOptionsRow()));
    m_linksPoll = new QTimer(this);
    m_linksPoll->setInterval(kLinksPollMilliseconds);
    connect(m_linksPoll, &QTimer::timeout, this, [this] {
        if (m_linksApart.Ended())
            StopReadingTheLinks();
    });
}

QPushButton* CBioAutomaticOrCustomImportColsPanel::NewCommandButton(const QString& caption, const QString& helpId,
                                                                    const std::function<void()>& command)
{
    auto* button = WithHelp(new CCmnPushButton(caption), helpId);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, command] {
        command();
        UpdateButtons();
        OnEdited();
    });
    return button;
}

QLayout* CBioAutomaticOrCustomImportColsPanel::CreateCommandRow()
{
    QPushButton* addButton = NewCommandButton("Add Column", "AddCol", [this] { m_table->AddColumn(); });
    m_deleteButton = NewCommandButton("Delete Column", "DeleteCol", [this] { m_table->DeleteColumn(); });
    m_leftButton = NewCommandButton("Move Column Left", "LeftCol", [this] { m_table->MoveColumn(-1); });
    m_rightButton = NewCommandButton("Move Column Right", "RightCol", [this] { m_table->MoveColumn(+1); });
    m_caseSensitiveBox = WithHelp(new CCmnCheckBox("Case Sensitive IDs"), "CaseSensitiveIDs");
    m_nullIdEdit = WithHelp(new CCmnLineEdit, "NullID");
    m_nullIdEdit->SetMaximumChars(kNullIdChars);
    m_idFieldBox = WithHelp(new CCmnCheckBox("Create ID field"), "AddIDField");

    for (QCheckBox* box : {m_caseSensitiveBox, m_idFieldBox})
        connect(box, &QCheckBox::toggled, this, [this] { OnEdited(); });
    connect(m_nullIdEdit, &QLineEdit::textChanged, this, [this] { OnEdited(); });

    QBoxLayout* row = CmnBoxLayout(ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::TrailingStretch, addButton,
                                   m_deleteButton, m_leftButton, m_rightButton);
    CmnAddHintsToBoxLayout(row, m_caseSensitiveBox, CmnNewBuddyLabel("Null ID:", m_nullIdEdit), m_nullIdEdit,
                           m_idFieldBox);
    return row;
}

QLayout* CBioAutomaticOrCustomImportColsPanel::CreateOptionsRow()
{
    m_maleEdit = WithHelp(new CCmnLineEdit, "MaleWords");
    m_femaleEdit = WithHelp(new CCmnLineEdit, "FemaleWords");
    for (CCmnLineEdit* edit : {m_maleEdit, m_femaleEdit})
        edit->SetMinimumChars(kSexWordsChars);
    m_dateFormatBox = WithHelp(CmnFillDateFormatComboBox(CCmnDate::InputFormats()), "DateFormat");
    m_dateFormatBox->setMinimumContentsLength(kDateFormatChars);
    m_dateFormatBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_lineNumberFieldBox = WithHelp(new CCmnCheckBox("Create line number field"), "AddLineNumberField");
    for (CCmnLineEdit* edit : {m_maleEdit, m_femaleEdit})
        connect(edit, &QLineEdit::textChanged, this, [this] { OnEdited(); });
    connect(m_dateFormatBox, &QComboBox::currentIndexChanged, this, [this] { OnEdited(); });

    // Without a trailing stretch, the sex words take the room of the row, since those that the sires and dams prove
    // follow the terminology's.
    return CmnBoxLayout(ECmnLayoutFlag::Horizontal, CmnNewBuddyLabel("Male sex:", m_maleEdit), m_maleEdit,
                        CmnNewBuddyLabel("Female sex:", m_femaleEdit), m_femaleEdit,
                        CmnNewBuddyLabel("Date format:", m_dateFormatBox), m_dateFormatBox, m_lineNumberFieldBox);
}

bool CBioAutomaticOrCustomImportColsPanel::DoDataExchange(CCmnDataExchange* dx)
{
    if (dx->IsLoading())
        Choice().SetDeduced(Deduce());
    else if (!m_memoryRanOut.isEmpty())
        return Refuse(dx, m_memoryRanOut);
    else if (!IsCustom() && !(Validate(dx, Choice().deduced, true) && ConfirmThePedigree()))
        return false;
    // The import needs the memory of that reading, and reads the lines kept once it has ended.
    if (dx->IsSaving())
        StopReadingTheLinks();
    const bool exchanged = TCmnChoicePanel::DoDataExchange(dx) && (dx->IsLoading() || FitsInMemory(dx));
    if (dx->IsLoading()) {
        ReadTheLinksOfTheNotes();
        ShowNote();
    } else if (exchanged)
        RecordTheColumnsChosen();
    return exchanged;
}

bool CBioAutomaticOrCustomImportColsPanel::FitsInMemory(CCmnDataExchange* dx) const
{
    const QString refusal =
        m_lastDeduction ? BioImportMemoryRefusal(m_lastDeduction->size, CmnFreeMemoryBytes()) : QString();
    return refusal.isEmpty() || Refuse(dx, refusal);
}

bool CBioAutomaticOrCustomImportColsPanel::Refuse(CCmnDataExchange* dx, const QString& refusal) const
{
    return dx->FailNoSelect("<p>" + refusal.toHtmlEscaped() + "</p>", {}, {}, {}, m_table);
}

void CBioAutomaticOrCustomImportColsPanel::OnCustomStateChanged(bool custom)
{
    TCmnChoicePanel::OnCustomStateChanged(custom);
    // Automatic's reading goes on while the columns shown are automatic's; that of changed columns ends with them.
    if (m_linksFor == &m_editedRecord)
        StopReadingTheLinks();
    ReadTheLinksOfTheNotes();
    OnEdited();
}

void CBioAutomaticOrCustomImportColsPanel::ReadTheLinksOfTheNotes()
{
    if (!IsCustom() || ShowsWhatAutomaticFound())
        ReadTheLinksInTheBackground(m_lastDeduction);
    else if (RecordedFor(ColumnsShown()))
        ReadTheLinksInTheBackground(m_editedRecord);
}

void CBioAutomaticOrCustomImportColsPanel::ReadTheLinksInTheBackground(std::optional<SBioImportDecision>& linked)
{
    if (m_linksApart.Running() || !linked || !linked->linksToRead || !m_wholeTable.rowsApart)
        return;
    FBioImportReadRows rows = m_wholeTable.rowsApart();
    if (!rows)
        return;
    const SBioImportDecision& record = *linked;
    m_linksFor = &linked;
    m_linksApart.Start([rows = std::move(rows), cols = record.cols, skipped = record.skipped, aside = record.linesAside,
                        dump = m_wholeTable.isDump && m_wholeTable.isDump()](const std::function<bool()>& goOn) {
        const auto eachRow = [&](const std::function<void(const QStringList&, int line)>& visit) {
            return rows(visit, goOn);
        };
        return CBioImportParentLinksReading::ReadAndLink(eachRow, cols, dump, skipped, aside, goOn);
    });
    m_linksPoll->start();
    StopWithTheWizard();
}

void CBioAutomaticOrCustomImportColsPanel::StopReadingTheLinks()
{
    if (!m_linksApart.Running())
        return;
    m_linksPoll->stop();
    std::optional<SBioImportRowsLinked> linked = m_linksApart.Stop();
    if (linked && *m_linksFor)
        BioImportTakeRowsLinked(**m_linksFor, std::move(*linked));
    ShowNote();
}

void CBioAutomaticOrCustomImportColsPanel::StopWithTheWizard()
{
    auto* wizard = qobject_cast<QWizard*>(m_page->window());
    if (m_watchesTheWizard || !wizard)
        return;
    m_watchesTheWizard = true;
    connect(wizard, &QWizard::currentIdChanged, this, [this, wizard] {
        if (wizard->currentPage() != m_page)
            StopReadingTheLinks();
    });
    connect(wizard, &QDialog::finished, this, [this] { StopReadingTheLinks(); });
}

bool CBioAutomaticOrCustomImportColsPanel::ConfirmThePedigree() const
{
    const QString question = m_lastDeduction ? BioImportFinishQuestion(*m_lastDeduction) : QString();
    return question.isEmpty() || CmnAskTwoButtons(QMessageBox::Warning, QMessageBox::No, Window(), {}, question, {},
                                                  "&Import Anyway", "&Back to Columns") == QMessageBox::Yes;
}

bool CBioAutomaticOrCustomImportColsPanel::Validate(CCmnDataExchange* dx, const CBioImportCols& cols, bool deduced)
{
    QString refusal = cols.Validate();
    if (refusal.isEmpty())
        return true;
    if (const QString both = BioImportBothParentsInOneCellText(cols, *m_headerLabels, *m_sampleRows); !both.isEmpty())
        refusal = both;
    const QString remedy =
        deduced ? "<p>To import the file, click <b>Customize</b> and choose the field of each column.</p>" : QString();
    const QString notTaken = deduced && m_lastDeduction ? BioImportHeadingsNotTakenText(*m_lastDeduction) : QString();
    return dx->FailNoSelect("<p>" + refusal.toHtmlEscaped() + "</p>" + notTaken + remedy, {}, {}, {}, m_table);
}

CBioImportCols CBioAutomaticOrCustomImportColsPanel::Deduce()
{
    const QString key = m_wholeTable.key ? m_wholeTable.key() : QString();
    const bool known = m_lastDeduction && m_lastDeduction->whole && m_wholeTable.key && m_lastDeduction->key == key;
    if (!known) {
        StopReadingTheLinks();
        m_lastDeduction.reset();
        m_editedRecord.reset();
        m_notRead.reset();
        m_lastDeduction = DecideWithinMemory();
    }
    return m_lastDeduction ? m_lastDeduction->cols : CBioImportCols();
}

std::optional<SBioImportDecision> CBioAutomaticOrCustomImportColsPanel::DecideWithinMemory()
{
    m_memoryRanOut.clear();
    m_rowsRead = 0;
    std::optional<SBioImportDecision> decision;
    if (!CmnRanOutOfMemory(
            [&] { decision = BioImportDecide(*m_headerLabels, *m_sampleRows, RowsUnderBusyCursor(), Window()); }))
        return decision;
    decision.reset();
    m_memoryRanOut = BioImportMemoryRanOutMessage(m_rowsRead, "so these choices rest on its first rows");
    const QString sample = CmnCountText64(m_sampleRows->size(), "row", "rows");
    if (const QString ranOut = BioImportSampleStepWithinMemory(
            sample, [&] { decision = BioImportDecide(*m_headerLabels, *m_sampleRows, {}, Window()); });
        !ranOut.isEmpty()) {
        m_memoryRanOut = ranOut;
        return {};
    }
    decision->whole = false;
    return decision;
}

SBioImportTable CBioAutomaticOrCustomImportColsPanel::RowsUnderBusyCursor()
{
    SBioImportTable table = m_wholeTable;
    if (table.rows) {
        table.rows = [this, rows = m_wholeTable.rows](const CBioImportRowVisitor& visit, QWidget* window) {
            const CCmnBusyCursor busy;
            m_rowsRead = 0;
            const auto counted = [this, &visit](const QStringList& cells, int line) {
                ++m_rowsRead;
                visit(cells, line);
            };
            return rows(counted, window);
        };
    }
    return table;
}

void CBioAutomaticOrCustomImportColsPanel::ShowNote()
{
    QStringList lines = m_lastDeduction ? BioImportDecisionNotes(*m_lastDeduction) : QStringList();
    // A reading that ran out of memory was not cancelled: the first note, which says it was, gives way to the memory's.
    if (!m_memoryRanOut.isEmpty() && !lines.isEmpty())
        lines.removeFirst();
    if (!ShowsWhatAutomaticFound())
        lines = NotesUnderCustomize(lines);
    if (!m_memoryRanOut.isEmpty())
        lines.prepend(m_memoryRanOut);
    lines << ReadingNote(m_lastDeduction);
    m_noteLabel->setText(lines.join('\n'));
    m_noteLabel->setVisible(!lines.isEmpty());
}

QStringList CBioAutomaticOrCustomImportColsPanel::NotesUnderCustomize(QStringList automatics) const
{
    const CBioImportCols shown = ColumnsShown();
    if (RecordedFor(shown)) {
        QStringList notes = BioImportDecisionNotes(*m_editedRecord) << ReadingNote(m_editedRecord);
        if (!notes.isEmpty())
            notes.prepend("What the import will do with your columns under Customize:");
        return notes;
    }
    if (!automatics.isEmpty())
        automatics.prepend("What automatic found, before your changes under Customize:");
    if (m_notRead && m_notRead->first == shown)
        automatics.prepend(m_notRead->second);
    return automatics;
}

QStringList CBioAutomaticOrCustomImportColsPanel::ReadingNote(const std::optional<SBioImportDecision>& record) const
{
    if (m_linksApart.Running() && m_linksFor == &record)
        return {kReadingTheLinks};
    return {};
}

void CBioAutomaticOrCustomImportColsPanel::OnEdited()
{
    // The rows read for the columns before the change are not those of the columns now.
    if (m_linksFor == &m_editedRecord)
        StopReadingTheLinks();
    m_editsSettle->start();
    ShowNote();
}

CBioImportCols CBioAutomaticOrCustomImportColsPanel::ColumnsShown() const
{
    CBioImportCols cols = Choice().custom;
    cols.columns = m_table->Columns();
    BioImportMarkParentNames(cols);
    CCmnDataExchange save(ECmnExchangeDirection::Save, Window());
    ExchangeOptions(&save, cols);
    return cols;
}

bool CBioAutomaticOrCustomImportColsPanel::RecordedFor(const CBioImportCols& cols) const
{
    return m_editedRecord && m_editedRecord->cols == cols;
}

void CBioAutomaticOrCustomImportColsPanel::RecordTheColumns(const CBioImportCols& cols)
{
    if (!IsCustom() || RecordedFor(cols) || (m_notRead && m_notRead->first == cols) || !m_lastDeduction ||
        !m_lastDeduction->whole || ShowsWhatAutomaticFound() || !cols.Validate().isEmpty())
        return;
    StopReadingTheLinks();
    m_editedRecord.reset();
    m_notRead.reset();
    std::optional<SBioImportDecision> record;
    const QScopedValueRollback reading(m_readingColumns, true);
    const bool ranOut = CmnRanOutOfMemory([&] {
        const CCmnBusyCursor busy;
        record = BioImportRecordOfColumns(*m_lastDeduction, m_wholeTable, cols, Window());
    });
    if (ranOut || !record) {
        m_notRead.emplace(cols, ranOut ? "The memory ran out while the file was read for your columns under "
                                         "Customize, so the import will take its rows by them itself."
                                       : "Reading the file for your columns under Customize was cancelled, so the "
                                         "import will take its rows by them itself.");
        return;
    }
    m_editedRecord = std::move(record);
}

void CBioAutomaticOrCustomImportColsPanel::RecordTheColumnsChosen()
{
    m_editsSettle->stop();
    if (!IsCustom() || !m_lastDeduction)
        return;
    const CBioImportCols& cols = Choice().custom;
    if (ShowsWhatAutomaticFound()) {
        // Automatic's record holds for them; only the labels of the columns that fill no field may differ.
        m_editedRecord.reset();
        if (cols.sexticks == m_lastDeduction->cols.sexticks) {
            m_editedRecord = *m_lastDeduction;
            m_editedRecord->cols = cols;
        }
        return;
    }
    RecordTheColumns(cols);
    ShowNote();
}

bool CBioAutomaticOrCustomImportColsPanel::ShowsWhatAutomaticFound() const
{
    if (!IsCustom())
        return true;
    const CBioImportCols& found = Choice().deduced;
    // Every column but a user field reads back with the label "N/A".
    const auto alike = [](const CBioImportCols::CElt& shown, const CBioImportCols::CElt& deduced) {
        return shown.kind == deduced.kind && shown.dataType == deduced.dataType &&
               (shown.kind != EBioImportColKind::UserField || shown.label == deduced.label);
    };
    return std::ranges::equal(m_table->Columns(), found.columns, alike) &&
           m_caseSensitiveBox->isChecked() == found.cs && m_idFieldBox->isChecked() == found.addidfield &&
           m_nullIdEdit->text().trimmed() == found.nullid && m_maleEdit->text().trimmed() == found.male &&
           m_femaleEdit->text().trimmed() == found.female &&
           m_dateFormatBox->currentData().toString() == found.dateformat;
}

bool CBioAutomaticOrCustomImportColsPanel::ExchangeValue(CCmnDataExchange* dx, CBioImportCols& cols)
{
    if (dx->IsLoading()) {
        m_table->Load(cols.columns, *m_headerLabels, *m_sampleRows);
        return ExchangeOptions(dx, cols);
    }
    cols.columns = m_table->Columns();
    BioImportMarkParentNames(cols);
    return Validate(dx, cols, false) && ExchangeOptions(dx, cols);
}

bool CBioAutomaticOrCustomImportColsPanel::ExchangeOptions(CCmnDataExchange* dx, CBioImportCols& cols) const
{
    return CmnExchangeCheckBox(dx, cols.cs, m_caseSensitiveBox) &&
           CmnExchangeCheckBox(dx, cols.addidfield, m_idFieldBox) &&
           CmnExchangeCheckBox(dx, cols.addlinenumberfield, m_lineNumberFieldBox) &&
           CmnExchangeLineEdit(dx, cols.nullid, m_nullIdEdit, ECmnExchangeFlag::Trim) &&
           CmnExchangeLineEdit(dx, cols.male, m_maleEdit, ECmnExchangeFlag::Trim) &&
           CmnExchangeLineEdit(dx, cols.female, m_femaleEdit, ECmnExchangeFlag::Trim) &&
           CmnExchangeComboBoxText(dx, cols.dateformat, m_dateFormatBox, ECmnExchangeFlag::ByItemData);
}

void CBioAutomaticOrCustomImportColsPanel::EnableCustomCtrls(bool enable)
{
    TCmnChoicePanel::EnableCustomCtrls(enable);
    m_noteLabel->setEnabled(true);
    // The deduced columns are there to be checked, also those beyond the first screenful.
    m_table->setEnabled(true);
    m_table->SetReadOnly(!enable);
    UpdateButtons();
}

void CBioAutomaticOrCustomImportColsPanel::UpdateButtons()
{
    const int selected = IsCustom() ? m_table->SelectedColumn() : -1;
    m_deleteButton->setEnabled(selected >= 0);
    m_leftButton->setEnabled(selected > 0);
    m_rightButton->setEnabled(selected >= 0 && selected < m_table->columnCount() - 1);
}
