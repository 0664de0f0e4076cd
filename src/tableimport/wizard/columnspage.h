#pragma once
// The import wizard's page Columns: automatic's columns or the user's own.

#include "output/wizards/choicepanels.h"
#include "output/wizards/wizardbase.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/decide/record/record.h"
#include "tableimport/wizard/backgroundlinks.h"

class CBioImportColsTable;
class CCmnLineEdit;
class QTimer;

using CBioAutomaticOrCustomImportCols = TCmnAutomaticOrCustom<CBioImportCols>;

/// The import wizard's page "Columns". Each time it is entered it deduces the columns from the header labels and the
/// sample rows, which, like the choice, stay the caller's, and then corrects them by the whole table (by the sample
/// when there is no table). The table is read again only when what its rows depend on has changed. Where the columns
/// are changed under Customize, it makes their own record once the changes settle and at Finish, kept in `edited`
/// where the caller asks for it.
class CBioAutomaticOrCustomImportColsPage : public TCmnValuePage<CBioAutomaticOrCustomImportCols>
{
public:
    CBioAutomaticOrCustomImportColsPage(CBioAutomaticOrCustomImportCols* choice, const QStringList* headerLabels,
                                        const QList<QStringList>* sampleRows, SBioImportTable table = {},
                                        std::optional<SBioImportDecision>* record = nullptr,
                                        std::optional<SBioImportDecision>* edited = nullptr, QWidget* parent = nullptr);
};

/// The controls of that page. It keeps the columns of a custom set that it refuses, so that no edit of the table is
/// lost, but not the options.
class CBioAutomaticOrCustomImportColsPanel : public TCmnChoicePanel<CBioImportCols>
{
public:
    CBioAutomaticOrCustomImportColsPanel(const QString& intro, const QString& helpPage,
                                         CBioAutomaticOrCustomImportCols* choice, const QStringList* headerLabels,
                                         const QList<QStringList>* sampleRows, SBioImportTable table,
                                         std::optional<SBioImportDecision>* record,
                                         std::optional<SBioImportDecision>* edited, QBoxLayout* hostLayout,
                                         QWidget* page);

    bool DoDataExchange(CCmnDataExchange* dx) override;

protected:
    bool ExchangeValue(CCmnDataExchange* dx, CBioImportCols& cols) override;
    void EnableCustomCtrls(bool enable) override;

private:
    template<class Control>
    Control* WithHelp(Control* control, const QString& helpId);
    QPushButton* NewCommandButton(const QString& caption, const QString& helpId, const std::function<void()>& command);
    QLayout* CreateCommandRow();
    QLayout* CreateOptionsRow();
    bool ExchangeOptions(CCmnDataExchange* dx, CBioImportCols& cols) const;
    /// Shows why the columns cannot be imported, over the table, and for the deduced ones how to mend them.
    bool Validate(CCmnDataExchange* dx, const CBioImportCols& cols, bool deduced);
    /// Asks before the deduced columns make a pedigree that the file contradicts: animals without rows for most of
    /// the parents, parents whose own rows are of the other sex, animals that are both sire and dam, or one parent
    /// without a row for a herd. False to stay on the page.
    bool ConfirmThePedigree() const;
    /// Refuses a table that the memory that is free cannot import, before anything changes.
    bool FitsInMemory(CCmnDataExchange* dx) const;
    /// Says over the table why the page goes no further, in plain text; false.
    bool Refuse(CCmnDataExchange* dx, const QString& refusal) const;
    void UpdateButtons();
    CBioImportCols Deduce();
    /// Decides by the whole table; where the memory runs out on the way, by the sample, and says so. Nothing where the
    /// memory runs out in the deduction from the sample too, which the page then refuses to go on without.
    std::optional<SBioImportDecision> DecideWithinMemory();
    /// The whole table's rows, or the sample's where there is none, read under the busy cursor and counted.
    SBioImportTable RowsUnderBusyCursor();
    /// Above the table, the notes on what automatic found, led by a line that says so where the columns or options
    /// shown under Customize no longer stand so; hidden when there are none.
    void ShowNote();
    /// The columns and options as the controls show them are those that automatic found.
    bool ShowsWhatAutomaticFound() const;
    void OnCustomStateChanged(bool custom) override;
    /// The notes once the columns or options have changed, and the record of them once the changes settle.
    void OnEdited();
    /// The columns and options as the controls show them, as Finish takes them.
    CBioImportCols ColumnsShown() const;
    /// The record of the columns changed under Customize is that of these columns.
    bool RecordedFor(const CBioImportCols& cols) const;
    /// Of the columns shown where they differ from automatic's and can be imported: their own record, read with
    /// progress, unless it is made or its reading was cancelled.
    void RecordTheColumns(const CBioImportCols& cols);
    /// At Finish under Customize, the record of the columns chosen: automatic's where they read the rows as
    /// automatic's do, else their own.
    void RecordTheColumnsChosen();
    /// The notes under Customize where the columns shown are not automatic's: their record's, or what automatic found.
    QStringList NotesUnderCustomize(QStringList automatics) const;
    /// The line that says that the rows' links of the record are being read, while they are.
    QStringList ReadingNote(const std::optional<SBioImportDecision>& record) const;
    /// Reads in the background the rows' links that the record of the notes leaves to be read: automatic's, or under
    /// Customize that of the columns shown.
    void ReadTheLinksOfTheNotes();
    /// Where the record leaves the rows' links to be read, reads them under its columns on a thread of their own, so
    /// that the page is shown and used meanwhile.
    void ReadTheLinksInTheBackground(std::optional<SBioImportDecision>& linked);
    /// Stops that reading, and where it had come to its end, puts what it found into its record and shows it.
    void StopReadingTheLinks();
    /// Back, Finish and the closing of the wizard stop that reading.
    void StopWithTheWizard();

    const QStringList* m_headerLabels;
    const QList<QStringList>* m_sampleRows;
    const SBioImportTable m_wholeTable;
    std::optional<SBioImportDecision> m_ownDeduction;
    /// The record that automatic made last, kept where the page's owner asked for it.
    std::optional<SBioImportDecision>& m_lastDeduction;
    qint64 m_rowsRead = 0; ///< By the last pass over the whole table.
    /// Why the last reading of the table ended before its end, for want of memory; empty where it did not.
    QString m_memoryRanOut;
    std::optional<SBioImportDecision> m_ownEdited;
    /// The record of the columns last changed under Customize, kept where the page's owner asked for it.
    std::optional<SBioImportDecision>& m_editedRecord;
    /// The columns whose reading did not end, and why.
    std::optional<std::pair<CBioImportCols, QString>> m_notRead;
    QTimer* m_editsSettle = nullptr; ///< Restarted by each change.
    bool m_readingColumns = false;   ///< The rows are read for the columns shown.
    QWidget* const m_page;

    QLabel* m_noteLabel = nullptr; ///< Says what the whole table made of the deduced columns.
    CBioImportColsTable* m_table = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_leftButton = nullptr;
    QPushButton* m_rightButton = nullptr;
    QCheckBox* m_caseSensitiveBox = nullptr;
    QCheckBox* m_idFieldBox = nullptr;
    QCheckBox* m_lineNumberFieldBox = nullptr;
    CCmnLineEdit* m_nullIdEdit = nullptr;
    CCmnLineEdit* m_maleEdit = nullptr;
    CCmnLineEdit* m_femaleEdit = nullptr;
    QComboBox* m_dateFormatBox = nullptr;
    QTimer* m_linksPoll = nullptr; ///< Looks now and then, while the links are read, whether that has ended.
    bool m_watchesTheWizard = false;
    /// The record whose rows' links are read in the background, automatic's or the edited one, kept until another
    /// is read; neither is replaced while they are read.
    std::optional<SBioImportDecision>* m_linksFor = nullptr;
    CBioImportBackgroundLinks m_linksApart;
};
