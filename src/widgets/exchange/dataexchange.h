#pragma once

#include <QString>

class CCmnTab;
class CCmnTabDialog;
class QLineEdit;
class QListWidget;
class QWidget;

enum class ECmnExchangeDirection {
    /// Data to controls.
    Load,
    /// Controls to data, with validation.
    Save,
};

/// What every DoDataExchange is given: the direction, and where the exchange runs, so that a refused value can be
/// brought in front of the user. It owns nothing.
///
/// Messages and notes are HTML; a caption is plain text. `messageWithCaption` holds %1 for the caption, and is used
/// in place of `message` when neither it nor the caption is empty.
class CCmnDataExchange
{
public:
    /// The window, a dialog or a wizard, is the parent of the messages.
    explicit CCmnDataExchange(ECmnExchangeDirection direction, QWidget* window = nullptr);
    CCmnDataExchange(ECmnExchangeDirection direction, CCmnTabDialog* tabDialog, CCmnTab* tab);

    bool IsSaving() const { return m_direction == ECmnExchangeDirection::Save; }
    bool IsLoading() const { return !IsSaving(); }
    /// Saving, and validation is not skipped.
    bool IsValidating() const { return IsSaving() && !m_skipValidation; }

    void SetSkipValidation(bool skip) { m_skipValidation = skip; }
    void SetMessageParent(QWidget* parent) { m_messageParent = parent; }
    QWidget* MessageParent() const { return m_messageParent; }
    /// The row to select on a refusal, where the rows of a list stand for pages.
    void SetListRow(QListWidget* list, int row);

    /// Brings the control, which may be null, forward and shows the message. Always false.
    bool FailNoSelect(const QString& message, const QString& messageWithCaption, const QString& caption,
                      const QString& note, QWidget* control) const;
    /// The same, after selecting the text.
    bool FailSelectAll(const QString& message, const QString& messageWithCaption, const QString& caption,
                       const QString& note, QLineEdit* edit) const;
    /// True when the user wishes to continue anyway.
    [[nodiscard]] bool Warn(const QString& message, const QString& messageWithCaption, const QString& caption,
                            const QString& note, QWidget* control) const;

    static QString FormatMessage(const QString& message, const QString& messageWithCaption, const QString& caption,
                                 const QString& note);

private:
    void BringForward(QWidget* control) const;

    ECmnExchangeDirection m_direction;
    bool m_skipValidation = false;
    QWidget* m_messageParent;
    CCmnTabDialog* m_tabDialog = nullptr;
    CCmnTab* m_tab = nullptr;
    QListWidget* m_list = nullptr;
    int m_row = 0;
};
