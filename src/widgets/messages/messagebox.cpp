#include "widgets/messages/messagebox.h"

#include "foundation/application/appinfo.h"
#include "foundation/settings/systemsettings.h"
#include "widgets/dialogs/windowplacement.h"
#include "widgets/layouts/geometry.h"
#include "widgets/messages/busycursor.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <bit>

namespace {

using Answer = QMessageBox::StandardButton;
using CButton = CCmnMessageBoxEx::CCustomButton;

constexpr Answer kOk = QMessageBox::Ok;
constexpr Answer kYes = QMessageBox::Yes;
constexpr Answer kNo = QMessageBox::No;
constexpr Answer kCancel = QMessageBox::Cancel;

/// One kind of box.
struct SPrompt
{
    /// One without a role is the standard button of its code.
    QList<CButton> buttons;
    /// The first button when no button has this code.
    Answer defaultAnswer = QMessageBox::NoButton;
    /// Also the answer of a box that is closed without a click.
    Answer escapeAnswer = kCancel;
    /// The answers that can be remembered.
    QMessageBox::StandardButtons lasting;
    const char* checkBoxCaption = "Don't ask next time";
    /// Without a button of the escape answer, the first No button gives that answer.
    bool noAnswersEscape = false;
    /// Every clicked answer but the escape answer is remembered, though only lasting ones are returned unasked.
    bool remembersAnyClick = false;
};

CButton Standard(Answer code)
{
    return {{}, code, QMessageBox::InvalidRole};
}

Qt::TextFormat FormatOf(const QString& text)
{
    const bool html =
        text.startsWith("<p>") || text.startsWith("<html>") || text.contains("</b>") || text.contains("<br/>");
    return html ? Qt::RichText : Qt::PlainText;
}

QPushButton* AddButton(QMessageBox& box, const CButton& button)
{
    if (button.role == QMessageBox::InvalidRole)
        return box.addButton(button.code);
    return box.addButton(button.text.isEmpty() ? CCmnMessageBox::standardButtonText(button.code) : button.text,
                         button.role);
}

/// The code of the clicked button, if there is one.
std::optional<Answer> Run(CCmnMessageBoxEx& box, const SPrompt& prompt)
{
    QList<QPushButton*> added;
    for (const CButton& button : prompt.buttons)
        added << AddButton(box, button);
    const auto firstWhere = [&](auto condition) {
        return added.value(std::ranges::find_if(prompt.buttons, condition) - prompt.buttons.begin());
    };
    QPushButton* preferred =
        firstWhere([&](const CButton& button) { return button.isDefault || button.code == prompt.defaultAnswer; });
    QPushButton* escape = firstWhere([&](const CButton& button) { return button.code == prompt.escapeAnswer; });
    QPushButton* escaping = escape || !prompt.noAnswersEscape
                                ? escape
                                : firstWhere([](const CButton& button) { return button.code == kNo; });

    QAbstractButton* clicked = box.ExecWithButtons(preferred ? preferred : added.value(0), escape);
    if (clicked && clicked == escaping)
        return prompt.escapeAnswer;
    const qsizetype index = added.indexOf(clicked);
    return index < 0 ? std::nullopt : std::optional(prompt.buttons[index].code);
}

Answer Ask(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
           CCmnMessageBoxExOptions options, const SPrompt& prompt)
{
    const auto isLasting = [&](int code) {
        return std::has_single_bit(uint(code)) && prompt.lasting.testFlag(Answer(code));
    };
    const bool remembers = options.messageId > 0 && prompt.lasting && CmnSystemSettings();
    if (remembers) {
        if (const int stored = CmnSystemSettings()->rememberedAnswers.value(options.messageId); isLasting(stored))
            return Answer(stored);
        if (options.checkBoxCaption.isEmpty())
            options.checkBoxCaption = prompt.checkBoxCaption;
    }

    CCmnMessageBoxEx box(icon, title, text, options, QMessageBox::NoButton, parent);
    const std::optional<Answer> answer = Run(box, prompt);
    const auto isKept = [&](Answer clicked) {
        return isLasting(clicked) || (prompt.remembersAnyClick && clicked != 0 && clicked != prompt.escapeAnswer);
    };
    if (remembers && answer && isKept(*answer) && box.IsDontAskAgainChecked())
        CmnSystemSettings()->rememberedAnswers.insert(options.messageId, *answer);
    return answer.value_or(prompt.escapeAnswer);
}

QList<CButton> TwoButtons(const QString& first, const QString& second)
{
    return {{first, kYes, QMessageBox::YesRole}, {second, kNo, QMessageBox::NoRole}};
}

} // namespace

CCmnMessageBox::CCmnMessageBox(QWidget* parent, const QString& checkBoxCaption) : TCmnWidget(parent)
{
    if (!checkBoxCaption.isEmpty())
        setCheckBox(new CCmnCheckBox(checkBoxCaption));
}

bool CCmnMessageBox::IsDontAskAgainChecked() const
{
    return checkBox() && checkBox()->isChecked();
}

QString CCmnMessageBox::standardButtonText(StandardButton button)
{
    const QDialogButtonBox box{QDialogButtonBox::StandardButton(button)};
    return box.buttons().isEmpty() ? QString() : box.buttons().first()->text();
}

CCmnMessageBoxEx::CCmnMessageBoxEx(QWidget* parent, const CCmnMessageBoxExOptions& options)
    : CCmnMessageBox(parent, options.checkBoxCaption), m_options(options)
{}

CCmnMessageBoxEx::CCmnMessageBoxEx(Icon icon, const QString& title, const QString& text,
                                   const CCmnMessageBoxExOptions& options, StandardButtons buttons, QWidget* parent)
    : CCmnMessageBoxEx(parent, options)
{
    setIcon(icon);
    setWindowTitle(title.isEmpty() ? CmnGetAppInfo().applicationTitle : title);
    setTextFormat(options.plainText ? Qt::PlainText : FormatOf(text));
    setText(text);
    setStandardButtons(buttons);
}

int CCmnMessageBoxEx::Exec()
{
    if (parentWidget()) {
        const bool applicationModal = m_options.applicationModal || CmnIsPointSet(m_options.position);
        setWindowModality(applicationModal ? Qt::ApplicationModal : Qt::WindowModal);
    }
    if (!m_options.iconPixmap.isNull())
        setIconPixmap(m_options.iconPixmap);
    setInformativeText(m_options.informativeText);
    if (auto* label = findChild<QLabel*>("qt_msgbox_informativelabel"))
        label->setTextFormat(m_options.plainText ? Qt::PlainText : FormatOf(m_options.informativeText));

    const CCmnBusyCursorSuspender suspender;
    return exec();
}

QAbstractButton* CCmnMessageBoxEx::ExecWithButtons(StandardButton defaultButton, StandardButton escapeButton)
{
    return ExecWithButtons(qobject_cast<QPushButton*>(button(defaultButton)), button(escapeButton));
}

QAbstractButton* CCmnMessageBoxEx::ExecWithButtons(QPushButton* defaultButton, QAbstractButton* escapeButton)
{
    setDefaultButton(defaultButton);
    setEscapeButton(escapeButton);
    Exec();
    return clickedButton();
}

// A message box finds its size only as it is shown.
void CCmnMessageBoxEx::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    if (event->spontaneous() || !CmnIsPointSet(m_options.position))
        return;
    CCmnWindowPlacement placement;
    placement.SetSize(size());
    placement.SetPosition(ECmnAlignmentPosition::Centered, m_options.position);
    placement.Restore(this);
}

void CmnShowMessage(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                    const CCmnMessageBoxExOptions& options)
{
    Ask(icon, parent, title, text, options, {{Standard(kOk)}, kOk, kOk, kOk, "Don't display this message again"});
}

Answer CmnAskOkCancelDontAsk(QMessageBox::Icon icon, Answer defaultButton, QWidget* parent, const QString& title,
                             const QString& text, const CCmnMessageBoxExOptions& options)
{
    return Ask(icon, parent, title, text, options, {{Standard(kOk), Standard(kCancel)}, defaultButton, kCancel, kOk});
}

Answer CmnAskYesNo(QMessageBox::Icon icon, Answer defaultButton, QWidget* parent, const QString& title,
                   const QString& text, const CCmnMessageBoxExOptions& options)
{
    return Ask(icon, parent, title, text, options, {{Standard(kYes), Standard(kNo)}, defaultButton, kNo});
}

Answer CmnAskYesNoCancelDontAsk(QMessageBox::Icon icon, Answer defaultButton, QWidget* parent, const QString& title,
                                const QString& text, const CCmnMessageBoxExOptions& options)
{
    const QList<CButton> buttons{Standard(kYes), Standard(kNo), Standard(kCancel)};
    return Ask(icon, parent, title, text, options, {buttons, defaultButton, kCancel, kYes | kNo});
}

Answer CmnAskTwoButtons(QMessageBox::Icon icon, Answer defaultButton, QWidget* parent, const QString& title,
                        const QString& text, const CCmnMessageBoxExOptions& options, const QString& first,
                        const QString& second)
{
    return Ask(icon, parent, title, text, options, {TwoButtons(first, second), defaultButton, kNo});
}

Answer CmnAskTwoButtonsCancelDontAsk(QMessageBox::Icon icon, Answer defaultButton, QWidget* parent,
                                     const QString& title, const QString& text, const CCmnMessageBoxExOptions& options,
                                     const QString& first, const QString& second)
{
    const QList<CButton> buttons = TwoButtons(first, second) << Standard(kCancel);
    return Ask(icon, parent, title, text, options, {buttons, defaultButton, kCancel, kYes | kNo});
}

Answer CmnAskCustomButtonsDontAsk(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                                  const CCmnMessageBoxExOptions& options, const QList<CButton>& buttons)
{
    return Ask(icon, parent, title, text, options,
               {buttons, QMessageBox::NoButton, kCancel, kYes | kNo, "Don't ask next time", true, true});
}
