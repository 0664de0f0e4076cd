#pragma once

#include "output/printing/printer.h"
#include "widgets/dialogs/dialog.h"

#include <QPrintDialog>

#include <functional>

class CCmnPushButton;

/// The platform's print dialog.
class CCmnPrintDialog : public TCmnWidget<QPrintDialog>
{
public:
    explicit CCmnPrintDialog(QWidget* parent = nullptr) : TCmnWidget(parent) {}
    CCmnPrintDialog(QPrinter* printer, QWidget* parent);
};

/// Shows the printer and the paper that are already chosen, and asks only for the number of copies.
class CCmnScenePrintDialog : public CCmnDialogEx
{
    Q_OBJECT

public:
    CCmnScenePrintDialog(QPrinter* printer, QWidget* parent);

    /// The printer changes only when the dialog is accepted.
    int DoModal() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    int m_copies = 1;
    QPrinter* m_printer;
    CCmnLabel* m_printerLabel;
    CCmnLabel* m_paperLabel;
    CCmnSpinBox* m_copiesBox;
};

/// Runs one of the two dialogs above, with the title if one is given, and returns whether it was accepted.
bool CmnRunPrintDialog(bool scenePrintDialog, QPrinter* printer, QWidget* parent, const QString& title = {});

/// Edits margins. Once it is accepted, all four lengths are in the user's unit.
class CCmnPrintMarginsDialog : public CCmnDialogEx
{
    Q_OBJECT

public:
    explicit CCmnPrintMarginsDialog(const CCmnPrintMargins& initial = {}, QWidget* parent = nullptr);

    bool DoDataExchange(CCmnDataExchange* dx) override;

    CCmnPrintMargins margins;

private:
    struct SLengthRow
    {
        CCmnMetric* length;
        CCmnLabel* label;
        CCmnMetricWidget* box;
    };

    CCmnCheckBox* AddCheckBox(QGridLayout* grid, int row, const QString& caption, const QString& helpId);
    void AddLengthRow(QGridLayout* grid, const QString& caption, CCmnMetric* length);
    void EnableControls();

    CCmnCheckBox* m_useDefaultsBox;
    CCmnCheckBox* m_fullPageBox;
    QList<SLengthRow> m_rows;
};

/// A push button whose menu offers "Print..." and "Print Preview...". Until it is created, the setters do nothing.
class CCmnPrintMenuButton
{
public:
    /// The button belongs to the parent, and the menu and its actions to the button.
    CCmnPushButton* Create(QWidget* parent, QObject* receiver, const std::function<void()>& print,
                           const std::function<void()>& preview);

    void SetEnabled(bool enabled);
    /// Words all three texts for the subject.
    void SetSubjectName(const QString& name);
    void SetButtonText(const QString& text);
    void SetPrintStatusTip(const QString& tip);
    void SetPreviewStatusTip(const QString& tip);

private:
    CCmnPushButton* m_button = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_previewAction = nullptr;
};
