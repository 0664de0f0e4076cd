#pragma once

#include "output/wizards/choicepanels.h"
#include "output/wizards/wizardbase.h"
#include "tableimport/columns/contradictiontexts.h"
#include "tableimport/columns/importcols.h"
#include "tableimport/importmemory.h"
#include "tableimport/tablerecords.h"

class CBioImportColsTable;
class CCmnLineEdit;

using CBioAutomaticOrCustomImportCols = TCmnAutomaticOrCustom<CBioImportCols>;

/// Is handed each data row of a table with the number of its first line, or 0 where that is not known.
using CBioImportRowVisitor = std::function<void(const QStringList&, int line)>;

/// The whole table, as the wizard's earlier pages read it.
struct SBioImportTable
{
    /// Hands each data row to the visitor, showing the progress over the window; false when that was cancelled.
    std::function<bool(const CBioImportRowVisitor&, QWidget* window)> rows;
    /// What the rows depend on, such as the encoding and the format chosen.
    std::function<QString()> key;
    /// The format chosen reads the rows as a database's dump, spelt as CBioImportTableRecords spells them.
    std::function<bool()> isDump;
    /// A line of groups above the header line under the format chosen; none where unset.
    std::function<SBioImportGroupLine()> groupLine;
};

/// The import wizard's page "Columns". Each time it is entered it deduces the columns from the header labels and the
/// sample rows, which, like the choice, stay the caller's, and then corrects them by the whole table (by the sample
/// when there is no table). The table is read again only when what its rows depend on has changed.
class CBioAutomaticOrCustomImportColsPage : public TCmnValuePage<CBioAutomaticOrCustomImportCols>
{
public:
    CBioAutomaticOrCustomImportColsPage(CBioAutomaticOrCustomImportCols* choice, const QStringList* headerLabels,
                                        const QList<QStringList>* sampleRows, SBioImportTable table = {},
                                        QWidget* parent = nullptr);
};

/// The controls of that page. It keeps the columns of a custom set that it refuses, so that no edit of the table is
/// lost, but not the options.
class CBioAutomaticOrCustomImportColsPanel : public TCmnChoicePanel<CBioImportCols>
{
public:
    CBioAutomaticOrCustomImportColsPanel(const QString& intro, const QString& helpPage,
                                         CBioAutomaticOrCustomImportCols* choice, const QStringList* headerLabels,
                                         const QList<QStringList>* sampleRows, SBioImportTable table,
                                         QBoxLayout* hostLayout, QWidget* page);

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
    bool ExchangeOptions(CCmnDataExchange* dx, CBioImportCols& cols);
    /// Shows why the columns cannot be imported, over the table, and for the deduced ones how to mend them.
    bool Validate(CCmnDataExchange* dx, const CBioImportCols& cols, bool deduced);
    /// Asks before the deduced columns make a pedigree that the file contradicts: animals without rows for most of
    /// the parents, parents whose own rows are of the other sex, animals that are both sire and dam, or one parent
    /// without a row for a herd. False to stay on the page.
    bool ConfirmThePedigree() const;
    /// Refuses a table that the memory that is free cannot import, before anything changes.
    bool FitsInMemory(CCmnDataExchange* dx) const;
    /// The sentence on the parents without rows, where they are most of the parents, and what can be done about it.
    QStringList ParentsWithoutRowsQuestion(const SBioImportLinkNames& names) const;
    /// Where only their places tell the sires' column from the dams': the reason and what the breeder can do.
    QStringList ParentsByPlaceQuestion(const SBioImportLinkNames& names) const;
    QStringList ParentsByOneSexQuestion(const SBioImportLinkNames& names) const;
    /// Where the row of 0 is an animal, which whole-number IDs take for none: what the import would lose, and how to
    /// keep it.
    QStringList AnimalZeroQuestion(const SBioImportLinkNames& names) const;
    QStringList GroupsQuestion() const;
    /// Where the deduced columns lack the IDs' or a parent's column: a paragraph on the headings that could have named
    /// it and why each was not taken; else empty.
    QString HeadingsNotTaken(const CBioImportCols& cols) const;
    void UpdateButtons();
    /// The columns that the table's cells give, and the lines that the page shows about them.
    struct SDeduction
    {
        QString key;       ///< That of the table's rows.
        bool whole = true; ///< False when the reading of the table was cancelled, and only its first rows were seen.
        SBioImportTableSize size; ///< Of the rows read.
        CBioImportCols cols;
        SBioImportParentCount parents; ///< As the columns link them; those of no row get an animal of their own.
        SBioImportContradictions contradictions;
        /// Another column than the IDs, which some of the parent cells name.
        std::optional<SBioImportOtherParentsColumn> otherColumnOfParents;
        /// The sires' and the dams' columns, where they are taken by their places alone.
        std::optional<std::pair<qsizetype, qsizetype>> parentsByPlace;
        /// Likewise, where the sex word of one of them alone takes them, against their places.
        std::optional<std::pair<qsizetype, qsizetype>> parentsByOneSex;
        std::optional<SBioImportAnimalZero> animalZero;
        QStringList notes;
    };

    CBioImportCols Deduce();
    SDeduction DeduceFromTable(const QString& key);
    /// Hands over the rows of the whole table, or of the sample when there is none; false when cancelled.
    bool ReadRows(const CBioImportRowVisitor& visit);
    /// Above the table, the notes on what automatic found, led by a line that says so where the columns or options
    /// shown under Customize no longer stand so; hidden when there are none.
    void ShowNote();
    /// The columns and options as the controls show them are those that automatic found.
    bool ShowsWhatAutomaticFound() const;
    void OnCustomStateChanged(bool custom) override;

    const QStringList* m_headerLabels;
    const QList<QStringList>* m_sampleRows;
    const SBioImportTable m_wholeTable;
    std::optional<SDeduction> m_lastDeduction;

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
};
