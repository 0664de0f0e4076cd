#include "tableimport/wizard/columnspage.h"

#include "breeding/terminology.h"
#include "foundation/application/appinfo.h"
#include "foundation/application/environment.h"
#include "foundation/dates/date.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "tableimport/columns/dateformat.h"
#include "tableimport/columns/headerwords.h"
#include "tableimport/columns/survey.h"
#include "tableimport/importmemory.h"
#include "tableimport/wizard/columnstable.h"
#include "widgets/choosers/datecontrols.h"
#include "widgets/controls/buttons.h"
#include "widgets/controls/label.h"
#include "widgets/exchange/exchange.h"
#include "widgets/layouts/boxlayout.h"
#include "widgets/messages/busycursor.h"
#include "widgets/messages/messagebox.h"

namespace {

constexpr int kSexWordsChars = 18;
constexpr int kNullIdChars = 16;
constexpr int kDateFormatChars = 24;

} // namespace

CBioAutomaticOrCustomImportColsPage::CBioAutomaticOrCustomImportColsPage(CBioAutomaticOrCustomImportCols* choice,
                                                                         const QStringList* headerLabels,
                                                                         const QList<QStringList>* sampleRows,
                                                                         SBioImportTable table, QWidget* parent)
    : TCmnValuePage("Columns", "CBioAutomaticOrCustomImportColsPage.html", choice, parent)
{
    const QString intro =
        CmnFill("<p>%1 has deduced the input columns as shown below. If you need to make changes, click "
                "<b>Customize</b>. Note the input columns must match the structure of your import file.</p>",
                CmnGetAppInfo().applicationTitle.toHtmlEscaped());
    SetPanel(new CBioAutomaticOrCustomImportColsPanel(intro, HelpPage(), choice, headerLabels, sampleRows,
                                                      std::move(table), PageLayout(), this));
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
    QBoxLayout* hostLayout, QWidget* page)
    : TCmnChoicePanel(intro, helpPage, choice, hostLayout, page), m_headerLabels(headerLabels),
      m_sampleRows(sampleRows), m_wholeTable(std::move(table))
{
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
    connect(m_table->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this] { ShowNote(); });
    CreateWidgets(CmnBoxLayout(ECmnLayoutFlag::Vertical, m_noteLabel, SCmnLayoutHint{1}, m_table, CreateCommandRow(),
                               CreateOptionsRow()));
}

QPushButton* CBioAutomaticOrCustomImportColsPanel::NewCommandButton(const QString& caption, const QString& helpId,
                                                                    const std::function<void()>& command)
{
    auto* button = WithHelp(new CCmnPushButton(caption), helpId);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, command] {
        command();
        UpdateButtons();
        ShowNote();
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
        connect(box, &QCheckBox::toggled, this, [this] { ShowNote(); });
    connect(m_nullIdEdit, &QLineEdit::textChanged, this, [this] { ShowNote(); });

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
        connect(edit, &QLineEdit::textChanged, this, [this] { ShowNote(); });
    connect(m_dateFormatBox, &QComboBox::currentIndexChanged, this, [this] { ShowNote(); });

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
    else if (!IsCustom() && !(Validate(dx, Choice().deduced, true) && ConfirmThePedigree()))
        return false;
    const bool exchanged = TCmnChoicePanel::DoDataExchange(dx) && (dx->IsLoading() || FitsInMemory(dx));
    if (dx->IsLoading())
        ShowNote();
    return exchanged;
}

bool CBioAutomaticOrCustomImportColsPanel::FitsInMemory(CCmnDataExchange* dx) const
{
    if (!m_lastDeduction)
        return true;
    const QString refusal = BioImportMemoryRefusal(m_lastDeduction->size, CmnFreeMemoryBytes());
    return refusal.isEmpty() || dx->FailNoSelect("<p>" + refusal.toHtmlEscaped() + "</p>", {}, {}, {}, m_table);
}

void CBioAutomaticOrCustomImportColsPanel::OnCustomStateChanged(bool custom)
{
    TCmnChoicePanel::OnCustomStateChanged(custom);
    ShowNote();
}

bool CBioAutomaticOrCustomImportColsPanel::ConfirmThePedigree() const
{
    if (!m_lastDeduction || !m_lastDeduction->whole)
        return true;
    const SBioImportLinkNames names = BioImportLinkNames(Choice().deduced, *m_headerLabels);
    const SBioImportContradictions& contradictions = m_lastDeduction->contradictions;
    QStringList reasons = BioImportContradictionTexts(contradictions, names, false);
    QStringList remedies = BioImportContradictionRemedies(contradictions, names);
    if (const QStringList parents = ParentsWithoutRowsQuestion(names); !parents.isEmpty()) {
        // Counted beside the others, where the question asks for another reason.
        if (reasons.isEmpty())
            reasons = BioImportContradictionTexts(contradictions, names, false, true);
        reasons.prepend(parents.first());
        remedies = parents.mid(1) + remedies;
    }
    for (const QStringList& guess :
         {AnimalZeroQuestion(names), ParentsByPlaceQuestion(names), ParentsByOneSexQuestion(names), GroupsQuestion()}) {
        if (!guess.isEmpty()) {
            reasons.prepend(guess.first());
            remedies = guess.mid(1) + remedies;
        }
    }
    if (reasons.isEmpty())
        return true;
    for (QString& reason : reasons)
        reason = reason.toHtmlEscaped();
    const QString question =
        "<p>" + (reasons + remedies).join("</p><p>") + "</p><p>Do you want to import the file anyway?</p>";
    return CmnAskTwoButtons(QMessageBox::Warning, QMessageBox::No, Window(), {}, question, {}, "&Import Anyway",
                            "&Back to Columns") == QMessageBox::Yes;
}

/// Most parents without a row of their own suggest that the parent cells name the animals otherwise than the IDs; so
/// do several of them, most of those without a row, that name rows of another column.
QStringList CBioAutomaticOrCustomImportColsPanel::ParentsWithoutRowsQuestion(const SBioImportLinkNames& names) const
{
    constexpr qsizetype kLeastInAnotherColumn = 5;
    const SBioImportParentCount& parents = m_lastDeduction->parents;
    const qsizetype ofNoRow = parents.all - parents.ofRows;
    const std::optional<SBioImportOtherParentsColumn>& other = m_lastDeduction->otherColumnOfParents;
    const bool inAnotherColumn = other && other->parents >= kLeastInAnotherColumn && 2 * other->parents > ofNoRow;
    if (2 * ofNoRow <= parents.all && !inAnotherColumn)
        return {};
    const QString animal = BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase);
    QStringList lines = {
        CmnFill(ofNoRow == 1 ? "1 of the %2 parents in '%3' and '%4' is in no row of '%5', so a %6 without a row of "
                               "its own would be made for it."
                             : "%1 of the %2 parents in '%3' and '%4' are in no row of '%5', so a %6 without a row of "
                               "its own would be made for each.",
                CmnThousandsText64(ofNoRow), CmnThousandsText64(parents.all), names.sire, names.dam, names.id, animal),
        CmnFill("The import reads each parent by its ID as '%1' writes it, or by its name where another column "
                "writes the names so. A parent written in another form, such as a name with the ID in brackets, is to "
                "be corrected in the table.",
                names.id.toHtmlEscaped())};
    if (other) {
        lines << CmnFill("Some of the parents are in '%1': to link the %2 by that column, click <b>Customize</b> and "
                         "make it the ID column.",
                         BioImportColumnName(*m_headerLabels, other->position).toHtmlEscaped(),
                         BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase | EBioTermFlag::Plural));
    } else {
        lines
            << "Where the table holds no rows of the parents, as a list of litters does, it can be imported as it is.";
    }
    return lines;
}

QStringList CBioAutomaticOrCustomImportColsPanel::ParentsByPlaceQuestion(const SBioImportLinkNames& names) const
{
    if (!m_lastDeduction->parentsByPlace)
        return {};
    const EBioTermFlags plural = EBioTermFlag::Plural | EBioTermFlag::LowerCase;
    const QString sires = BioTerm(EBioTerm::Sire, plural);
    const QString dams = BioTerm(EBioTerm::Dam, plural);
    const bool sexes = m_lastDeduction->cols.Find(EBioImportColKind::Sex);
    return {CmnFill("'%1' is taken for the %2 and '%3' for the %4 by their places alone: neither their headings nor "
                    "the sexes of the rows that they name tell which of the two holds the %2%5.",
                    names.sire, sires, names.dam, dams,
                    sexes ? CmnFill(", and the sexes in '%1' are read by the same guess",
                                    BioImportColumnName(*m_headerLabels,
                                                        m_lastDeduction->cols.Position(EBioImportColKind::Sex)))
                          : QString()),
            CmnFill("If '%1' holds the %2, click <b>Customize</b> and swap the fields of the two columns.",
                    names.dam.toHtmlEscaped(), sires)};
}

QStringList CBioAutomaticOrCustomImportColsPanel::ParentsByOneSexQuestion(const SBioImportLinkNames& names) const
{
    const qsizetype sex = m_lastDeduction->cols.Position(EBioImportColKind::Sex);
    if (!m_lastDeduction->parentsByOneSex || sex < 0)
        return {};
    const EBioTermFlags plural = EBioTermFlag::Plural | EBioTermFlag::LowerCase;
    const QString sires = BioTerm(EBioTerm::Sire, plural);
    const QString sexes = BioImportColumnName(*m_headerLabels, sex);
    return {CmnFill("'%1' is taken for the %2 and '%3' for the %4 against their places, by the sex word that the rows "
                    "of one of them write: the rows that the other names write no sex word, and the sexes in '%5' are "
                    "read by the same guess, so a word for males may stand for females there, as M for mares.",
                    names.sire, sires, names.dam, BioTerm(EBioTerm::Dam, plural), sexes),
            CmnFill("If '%1' holds the %2, click <b>Customize</b>, swap the fields of the two columns, and write the "
                    "file's words for the sexes under Male sex and Female sex.",
                    names.dam.toHtmlEscaped(), sires)};
}

/// Which columns the groups above the labels head is a guess where no label repeats under them.
QStringList CBioAutomaticOrCustomImportColsPanel::GroupsQuestion() const
{
    if (!m_wholeTable.groupLine)
        return {};
    const SBioImportGroupLine groups = m_wholeTable.groupLine();
    if (groups.line == 0 || groups.read)
        return {};
    QStringList quoted;
    for (const QString& group : groups.groups)
        quoted << '\'' + group + '\'';
    return {CmnFill("Line %1 groups the column labels below it under %2, but no label repeats under the groups, so "
                    "they were not read with them.",
                    groups.line, BioImportListed(quoted)),
            "To choose the field of each column yourself, click <b>Customize</b>."};
}

QStringList CBioAutomaticOrCustomImportColsPanel::AnimalZeroQuestion(const SBioImportLinkNames& names) const
{
    const std::optional<SBioImportAnimalZero>& zero = m_lastDeduction->animalZero;
    if (!zero)
        return {};
    const QString animal = BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase);
    const QString row = zero->line > 0 ? CmnFill("Line %1 is", zero->line) : QString("A row is");
    QString naming;
    if (zero->rowsNamingIt > 0) {
        const QString line =
            zero->firstLineNamingIt > 0
                ? CmnFill(zero->rowsNamingIt == 1 ? " (line %1)" : " (first on line %1)", zero->firstLineNamingIt)
                : QString();
        naming = CmnFill(zero->rowsNamingIt == 1 ? ", and the 1 row that names 0 as its %2 or %3%4 would have no such "
                                                   "parent"
                                                 : ", and the %1 rows that name 0 as their %2 or %3%4 would have no "
                                                   "such parent",
                         CmnThousandsText64(zero->rowsNamingIt), BioTerm(EBioTerm::Sire, EBioTermFlag::LowerCase),
                         BioTerm(EBioTerm::Dam, EBioTermFlag::LowerCase), line);
    }
    const QString leftOut = zero->line > 0 ? CmnFill("line %1", zero->line) : QString("the row of 0");
    return {
        CmnFill("%1 a %2 whose ID in '%3' is 0, which stands for no %2 where the IDs are whole numbers, so that row "
                "would be left out%4.",
                row, animal, names.id, naming),
        CmnFill("If 0 is a %1 of the table, click <b>Customize</b> and make the type of '%2', '%3' and '%4' Text: "
                "then 0 is a %1 like any other. Import Anyway leaves %5 out, and takes 0 for no parent.",
                animal, names.id.toHtmlEscaped(), names.sire.toHtmlEscaped(), names.dam.toHtmlEscaped(), leftOut)};
}

bool CBioAutomaticOrCustomImportColsPanel::Validate(CCmnDataExchange* dx, const CBioImportCols& cols, bool deduced)
{
    const QString refusal = cols.Validate();
    if (refusal.isEmpty())
        return true;
    const QString remedy =
        deduced ? "<p>To import the file, click <b>Customize</b> and choose the field of each column.</p>" : QString();
    const QString notTaken = deduced ? HeadingsNotTaken(cols) : QString();
    return dx->FailNoSelect("<p>" + refusal.toHtmlEscaped() + "</p>" + notTaken + remedy, {}, {}, {}, m_table);
}

QString CBioAutomaticOrCustomImportColsPanel::HeadingsNotTaken(const CBioImportCols& cols) const
{
    using enum EBioImportColKind;
    const auto missing =
        std::ranges::find_if(kBioImportIdKinds, [&cols](EBioImportColKind kind) { return !cols.Find(kind); });
    if (missing == std::end(kBioImportIdKinds) || m_headerLabels->isEmpty())
        return {};
    const QStringList reasons = BioImportHeadingsNotTaken(*m_headerLabels, *m_sampleRows, *missing);
    if (reasons.isEmpty())
        return {};
    const QString what = *missing == AnimalId ? "the IDs"
                                              : "the " + BioTerm(*missing == SireId ? EBioTerm::Sire : EBioTerm::Dam,
                                                                 EBioTermFlag::Plural | EBioTermFlag::LowerCase);
    return "<p>" + CmnFill("No heading was taken for %1: %2.", what, BioImportListed(reasons)).toHtmlEscaped() + "</p>";
}

CBioImportCols CBioAutomaticOrCustomImportColsPanel::Deduce()
{
    const QString key = m_wholeTable.key ? m_wholeTable.key() : QString();
    const bool known = m_lastDeduction && m_lastDeduction->whole && m_wholeTable.key && m_lastDeduction->key == key;
    if (!known)
        m_lastDeduction = DeduceFromTable(key);
    return m_lastDeduction->cols;
}

CBioAutomaticOrCustomImportColsPanel::SDeduction
CBioAutomaticOrCustomImportColsPanel::DeduceFromTable(const QString& key)
{
    // The user's own date format where the table's dates allow it.
    const QString preferredDateFormat = CBioImportCols().dateformat;
    CBioImportDateCells sampleDates;
    std::ranges::for_each(*m_sampleRows, [&sampleDates](const QStringList& row) { sampleDates.Add(row); });
    CBioImportCols deduced;
    deduced.Deduce(*m_headerLabels, *m_sampleRows, sampleDates.Format(preferredDateFormat).pattern);

    const bool dump = m_wholeTable.isDump && m_wholeTable.isDump();
    SDeduction deduction{key};
    const auto survey = [&](const CBioImportCols& start, const CBioImportCols* settleBy) {
        CBioImportColsSurvey surveyed(start, *m_headerLabels, dump);
        if (settleBy)
            surveyed.SettleBy(*settleBy);
        deduction.size = {};
        deduction.whole = ReadRows([&](const QStringList& row, int line) {
            surveyed.Add(row, line);
            deduction.size.Add(row);
        });
        return surveyed;
    };
    CBioImportColsSurvey first = survey(deduced, nullptr);
    // Where the parents name the animals by another column, the table is surveyed anew with that one for IDs, from
    // what the pass read of it, or else by reading it again.
    const std::optional<CBioImportCols> relinkedCols =
        deduction.whole ? first.LinkedByTheParentsColumn() : std::nullopt;
    std::optional<CBioImportColsSurvey> relinked;
    if (relinkedCols) {
        relinked = first.Relinked(*relinkedCols);
        if (!relinked)
            relinked = survey(*relinkedCols, nullptr);
    }
    // Where the columns chosen find other lines of totals at the end than the choices before the last rows did, the
    // table is surveyed anew with those that the columns chosen find, as the import skips them.
    CBioImportColsSurvey& chosen = relinked ? *relinked : first;
    if (deduction.whole && !chosen.FindsItsOwnTotals()) {
        const CBioImportCols result = chosen.Result();
        chosen = survey(relinkedCols ? *relinkedCols : deduced, &result);
    }
    const CBioImportColsSurvey& linked = chosen;
    deduction.cols = linked.Result();
    deduction.parents = linked.ParentsOfRows();
    deduction.contradictions = BioImportContradictions(linked.Facts(), deduction.cols);
    deduction.otherColumnOfParents = BioImportOtherColumnOfParents(linked.Facts(), deduction.cols);
    deduction.parentsByPlace = linked.ParentsByPlace();
    deduction.parentsByOneSex = linked.ParentsByOneSex();
    deduction.animalZero = BioImportAnimalZero(linked.Facts(), deduction.cols);
    const std::optional<SBioImportDateFormat> dateFormat = BioImportDateFormat(first.Facts(), preferredDateFormat);
    if (dateFormat)
        deduction.cols.dateformat = dateFormat->pattern;
    deduction.notes =
        QStringList{first.Note(), relinked ? relinked->Note() : QString(), dateFormat ? dateFormat->Note() : QString()};
    if (!deduction.whole) {
        deduction.notes.prepend(CmnFill("Reading the file was cancelled, so the columns are deduced from its first %1 "
                                        "only.",
                                        CmnCountText64(deduction.size.rows, "row", "rows")));
    }
    return deduction;
}

bool CBioAutomaticOrCustomImportColsPanel::ReadRows(const CBioImportRowVisitor& visit)
{
    if (!m_wholeTable.rows) {
        for (const QStringList& row : *m_sampleRows)
            visit(row, 0);
        return true;
    }
    const CCmnBusyCursor busy;
    return m_wholeTable.rows(visit, Window());
}

void CBioAutomaticOrCustomImportColsPanel::ShowNote()
{
    QStringList lines = m_lastDeduction ? m_lastDeduction->notes : QStringList();
    lines.removeAll(QString());
    if (!lines.isEmpty() && !ShowsWhatAutomaticFound())
        lines.prepend("What automatic found, before your changes under Customize:");
    m_noteLabel->setText(lines.join('\n'));
    m_noteLabel->setVisible(!lines.isEmpty());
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
    return Validate(dx, cols, false) && ExchangeOptions(dx, cols);
}

bool CBioAutomaticOrCustomImportColsPanel::ExchangeOptions(CCmnDataExchange* dx, CBioImportCols& cols)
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
