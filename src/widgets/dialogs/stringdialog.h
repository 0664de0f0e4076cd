#pragma once

#include "widgets/dialogs/dialog.h"

class CCmnLineEdit;

/// A check of an entered value.
class CCmnValidator
{
public:
    virtual ~CCmnValidator() = default;

    /// Empty when the value is acceptable, else the objection. That and the note, which may be null, are HTML.
    [[nodiscard]] virtual QString IsValid(const QVariant& value, QString* note) const = 0;
};

/// Validators, which it does not own, in the order in which they are asked.
class CCmnValidators : public QList<const CCmnValidator*>
{
public:
    using QList::QList;

    /// The first objection, if any.
    [[nodiscard]] QString IsValid(const QVariant& value, QString* note = nullptr) const;
};

/// Asks for one text, which is trimmed and put to the validators on OK. DoModal appends the label and the edit field
/// to whatever a derived dialog has put into the layout.
class CCmnGetStringDialog : public CCmnDialogEx
{
    Q_OBJECT

public:
    explicit CCmnGetStringDialog(QWidget* parent = nullptr) : CCmnDialogEx(parent) {}

    void SetValue(const QString& value) { m_value = value; }
    const QString& Value() const { return m_value; }
    /// Plain text.
    void SetLabelText(const QString& text) { m_labelText = text; }
    void SetMultiLine(bool multiLine) { m_multiLine = multiLine; }
    /// A read-only text is not validated.
    void SetReadOnly(bool readOnly);
    CCmnValidators& Validators() { return m_validators; }

    int DoModal() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

protected:
    /// Creates the label and the edit field and appends them to the layout; only the first call acts. A derived
    /// dialog calls it early to put controls below them, or to move them into a layout of its own.
    void CreateControls();
    CCmnLabel* Label() const { return m_label; }
    /// Null in multi-line mode.
    CCmnLineEdit* LineEdit() const { return m_lineEdit; }

private:
    bool Validate(const CCmnDataExchange* dx) const;

    QString m_value;
    QString m_labelText;
    bool m_readOnly = false;
    bool m_multiLine = false;
    CCmnLabel* m_label = nullptr;
    CCmnLineEdit* m_lineEdit = nullptr;
    CCmnTextEdit* m_textEdit = nullptr;
    CCmnValidators m_validators;
};
