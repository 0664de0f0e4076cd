#pragma once

#include "widgets/dialogs/dialog.h"

class QButtonGroup;

/// Asks for one of a few choices, with an optional prompt above them, a note below them and a check box.
class CCmnEnumSelectDialog : public CCmnDialogEx
{
    Q_OBJECT

public:
    struct SChoice
    {
        /// Plain text.
        QString text;
        int value = 0;
    };

    explicit CCmnEnumSelectDialog(QWidget* parent = nullptr) : CCmnDialogEx(parent) {}

    void SetPrompt(const QString& html) { m_prompt = html; }
    void SetNote(const QString& html) { m_note = html; }
    void AddChoice(const QString& text, int value) { m_choices.append({text, value}); }
    const QList<SChoice>& Choices() const { return m_choices; }
    /// -1 when no choice holds the value.
    int PositionOf(int value) const;

    void SetSelectedValue(int value) { m_selectedValue = value; }
    int SelectedValue() const { return m_selectedValue; }
    void SetCheckBox(const QString& caption, bool checked = false);
    bool IsCheckBoxChecked() const { return m_checkBoxState; }

    bool DoDataExchange(CCmnDataExchange* dx) override;

protected:
    virtual void SelectedItemChanged(int /*position*/, int /*value*/) {}
    virtual void CreateChoiceWidgets() = 0;
    virtual void AddChoiceWidgets(QBoxLayout* layout) = 0;
    /// -1 when nothing is selected.
    virtual int CurrentPosition() const = 0;
    virtual void SetCurrentPosition(int position) = 0;

    void OnPreFinalizeDialogLayout(QBoxLayout* layout) override;
    void OnPostFinalizeDialogLayout(QBoxLayout* layout) override;
    void Slot_PositionChanged(int position);
    void Slot_DoubleClicked();

private:
    QString m_prompt;
    QList<SChoice> m_choices;
    int m_selectedValue = 0;
    QString m_note;
    QString m_checkBoxCaption;
    bool m_checkBoxState = false;
    CCmnCheckBox* m_checkBox = nullptr;
};

/// The choices as a list.
class CCmnEnumListSelectDialog : public CCmnEnumSelectDialog
{
    Q_OBJECT

public:
    explicit CCmnEnumListSelectDialog(QWidget* parent = nullptr);

protected:
    void CreateChoiceWidgets() override;
    void AddChoiceWidgets(QBoxLayout* layout) override { layout->addWidget(m_list); }
    int CurrentPosition() const override;
    void SetCurrentPosition(int position) override { m_list->setCurrentRow(position); }

private:
    CCmnListWidget* m_list;
};

/// The choices as radio buttons, filled in column by column.
class CCmnEnumRadioSelectDialog : public CCmnEnumSelectDialog
{
    Q_OBJECT

public:
    explicit CCmnEnumRadioSelectDialog(QWidget* parent = nullptr);

    void SetColumnCount(int count) { m_columnCount = std::max(count, 1); }

protected:
    void CreateChoiceWidgets() override;
    void AddChoiceWidgets(QBoxLayout* layout) override;
    int CurrentPosition() const override;
    void SetCurrentPosition(int position) override;

private:
    QButtonGroup* m_buttons;
    int m_columnCount = 1;
};
