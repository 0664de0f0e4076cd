#pragma once

#include "output/wizards/choicepanels.h"
#include "output/wizards/wizardbase.h"
#include "tableimport/columns/importcols.h"

class CBioImportColsTable;
class CCmnLineEdit;

using CBioAutomaticOrCustomImportCols = TCmnAutomaticOrCustom<CBioImportCols>;
/// Hands each data row of the whole table to the visitor.
using CBioImportTableRows = std::function<void(const std::function<void(const QStringList&)>&)>;

/// The import wizard's page "Columns". Each time it is entered it deduces the columns from the header labels and the
/// sample rows, which, like the choice, stay the caller's, and then corrects them by the whole table (by the sample
/// when there are no table rows).
class CBioAutomaticOrCustomImportColsPage : public TCmnValuePage<CBioAutomaticOrCustomImportCols>
{
public:
    CBioAutomaticOrCustomImportColsPage(CBioAutomaticOrCustomImportCols* choice, const QStringList* headerLabels,
                                        const QList<QStringList>* sampleRows, CBioImportTableRows tableRows = {},
                                        QWidget* parent = nullptr);
};

/// The controls of that page. It keeps the columns of a custom set that it refuses, so that no edit of the table is
/// lost, but not the options.
class CBioAutomaticOrCustomImportColsPanel : public TCmnChoicePanel<CBioImportCols>
{
public:
    CBioAutomaticOrCustomImportColsPanel(const QString& intro, const QString& helpPage,
                                         CBioAutomaticOrCustomImportCols* choice, const QStringList* headerLabels,
                                         const QList<QStringList>* sampleRows, CBioImportTableRows tableRows,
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
    void UpdateButtons();
    CBioImportCols Deduce();
    /// Above the table; hidden when there is none.
    void ShowNote(QStringList lines);

    const QStringList* m_headerLabels;
    const QList<QStringList>* m_sampleRows;
    const CBioImportTableRows m_tableRows;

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
