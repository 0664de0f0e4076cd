#pragma once

#include "widgets/controls/widgets.h"

#include <QMessageBox>

/// The optional settings of one message box: `CmnShowMessage(icon, this, {}, text, {.messageId = 7})`.
struct CCmnMessageBoxExOptions
{
    /// Otherwise a box without a position is modal to its parent window only.
    bool applicationModal = false;
    QString informativeText;
    /// Above 0, the user can have the answer remembered in the system settings under this id.
    int messageId = 0;
    /// In place of the default caption.
    QString checkBoxCaption;
    /// The screen point on which the box is centred.
    QPoint position{-1, -1};
    QPixmap iconPixmap;
    /// The texts are shown as they are, whatever the names in them look like.
    bool plainText = false;
};

/// A message box with an optional check box under its text.
class CCmnMessageBox : public TCmnWidget<QMessageBox>
{
    Q_OBJECT

public:
    explicit CCmnMessageBox(QWidget* parent = nullptr, const QString& checkBoxCaption = {});

    bool IsDontAskAgainChecked() const;
    static QString standardButtonText(StandardButton button);
};

/// The box behind the functions below. An empty title stands for the application title. A text that begins with "<p>"
/// or "<html>", or holds "</b>" or "<br/>", is HTML, into which the caller has escaped what it filled in. Any other
/// text is shown as it is.
class CCmnMessageBoxEx : public CCmnMessageBox
{
    Q_OBJECT

public:
    struct CCustomButton
    {
        /// Empty for the standard text of the code.
        QString text;
        StandardButton code = NoButton;
        ButtonRole role = YesRole;
        bool isDefault = false;
    };

    explicit CCmnMessageBoxEx(QWidget* parent = nullptr, const CCmnMessageBoxExOptions& options = {});
    CCmnMessageBoxEx(Icon icon, const QString& title, const QString& text, const CCmnMessageBoxExOptions& options,
                     StandardButtons buttons, QWidget* parent);

    int Exec();
    // These return the clicked button, or null.
    QAbstractButton* ExecWithButtons(StandardButton defaultButton, StandardButton escapeButton);
    QAbstractButton* ExecWithButtons(QPushButton* defaultButton, QAbstractButton* escapeButton);

protected:
    void showEvent(QShowEvent* event) override;

private:
    CCmnMessageBoxExOptions m_options;
};

// A "DontAsk" question, and a message, is not shown while an answer is remembered for the options' message id.
// Cancel is never remembered. Where two named buttons are offered, the first answers Yes and the second No.

void CmnShowMessage(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                    const CCmnMessageBoxExOptions& options = {});

QMessageBox::StandardButton CmnAskOkCancelDontAsk(QMessageBox::Icon icon, QMessageBox::StandardButton defaultButton,
                                                  QWidget* parent, const QString& title, const QString& text,
                                                  const CCmnMessageBoxExOptions& options = {});

QMessageBox::StandardButton CmnAskYesNo(QMessageBox::Icon icon, QMessageBox::StandardButton defaultButton,
                                        QWidget* parent, const QString& title, const QString& text,
                                        const CCmnMessageBoxExOptions& options = {});

QMessageBox::StandardButton CmnAskYesNoCancelDontAsk(QMessageBox::Icon icon, QMessageBox::StandardButton defaultButton,
                                                     QWidget* parent, const QString& title, const QString& text,
                                                     const CCmnMessageBoxExOptions& options = {});

QMessageBox::StandardButton CmnAskTwoButtons(QMessageBox::Icon icon, QMessageBox::StandardButton defaultButton,
                                             QWidget* parent, const QString& title, const QString& text,
                                             const CCmnMessageBoxExOptions& options, const QString& first,
                                             const QString& second);

QMessageBox::StandardButton CmnAskTwoButtonsCancelDontAsk(QMessageBox::Icon icon,
                                                          QMessageBox::StandardButton defaultButton, QWidget* parent,
                                                          const QString& title, const QString& text,
                                                          const CCmnMessageBoxExOptions& options, const QString& first,
                                                          const QString& second);

/// The code of the clicked button. Without a Cancel button, the first No button answers Cancel.
QMessageBox::StandardButton CmnAskCustomButtonsDontAsk(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                                       const QString& text, const CCmnMessageBoxExOptions& options,
                                                       const QList<CCmnMessageBoxEx::CCustomButton>& buttons);
