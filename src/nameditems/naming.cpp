#include "nameditems/naming.h"

#include "foundation/text/fill.h"
#include "foundation/text/textutils.h"
#include "widgets/messages/messagebox.h"

QString CCmnNamedItemsHelper::AskForName(const QString& title, const QString& proposal, const CCmnValidator& validator,
                                         const TDialogFactory& makeDialog) const
{
    const CCmnNamedItemsInternalNamesToAvoidValidator reservedNames(this, m_namesToAvoid);
    QString name = proposal;
    do {
        const std::unique_ptr<CCmnGetStringDialog> dialog(makeDialog(name));
        dialog->setWindowTitle(title);
        dialog->Validators() << &validator << &reservedNames;
        if (dialog->DoModal() != QDialog::Accepted)
            return {};
        name = dialog->Value();
    } while (name.isEmpty());
    return name;
}

QString CCmnNamedItemsHelper::RenameHelper(const CCmnNamedItemsValidator& validator, QWidget* parent) const
{
    const QString& oldName = validator.AllowedName();
    const QString newName = AskForName(RenameItemLabel(), oldName, validator, [&](const QString& name) {
        auto* dialog = new CCmnGetStringDialog(parent);
        dialog->SetValue(name);
        dialog->SetLabelText(RenamePrompt(oldName));
        return dialog;
    });
    return newName == oldName ? QString() : newName;
}

bool CCmnNamedItemsHelper::AskToBaseOnCurrent(const QString& currentName, QWidget* parent) const
{
    return HasNamingFlag(ECmnNamedItemsFlag::OfferBaseOnCurrent) && !currentName.isEmpty() &&
           CmnAskYesNo(QMessageBox::Question, QMessageBox::Yes, parent, NewItemLabel(),
                       BaseNewItemOnCurrentPrompt(currentName), {.plainText = true}) == QMessageBox::Yes;
}

bool CCmnNamedItemsHelper::ConfirmDelete(const QString& name, QWidget* parent) const
{
    const auto confirm = [&](QMessageBox::Icon icon, const QString& text, const CCmnMessageBoxExOptions& options = {}) {
        return CmnAskYesNo(icon, QMessageBox::No, parent, DeleteItemLabel(), text, options) == QMessageBox::Yes;
    };
    const QString prompt = DeletePrompt(name);
    if (name.isEmpty() || !confirm(QMessageBox::Question, prompt, {.plainText = true}))
        return false;
    return DeleteWarning().isEmpty() ||
           confirm(QMessageBox::Warning,
                   CmnFill("<p>WARNING!</p><p>%1</p><p>%2</p>", CmnEscapeHtml(DeleteWarning()), CmnEscapeHtml(prompt)));
}
