#pragma once

#include "nameditems/validators.h"

#include <functional>

/// The questions and the naming loop behind every command on named items, whatever their type.
class CCmnNamedItemsHelper : public CCmnNamedItemsTerminology
{
public:
    explicit CCmnNamedItemsHelper(ECmnNamedItemsFlags flags = {}) : m_namingFlags(flags) {}
    virtual ~CCmnNamedItemsHelper() = default;

    void SetNamesToAvoid(const CCmnNamesToAvoid& names) { m_namesToAvoid = names; }
    /// With Qt::CaseInsensitive, a list refuses a name that differs from another only in case.
    void SetNameCaseSensitivity(Qt::CaseSensitivity sensitivity) { m_nameCaseSensitivity = sensitivity; }

protected:
    /// Makes a dialog that shows the name; the caller deletes it.
    using TDialogFactory = std::function<CCmnGetStringDialog*(const QString& name)>;

    bool HasNamingFlag(ECmnNamedItemsFlag flag) const { return m_namingFlags.testFlag(flag); }
    Qt::CaseSensitivity NameCaseSensitivity() const { return m_nameCaseSensitivity; }

    /// Runs one dialog after another until a name is accepted. Empty when the user cancels.
    QString AskForName(const QString& title, const QString& proposal, const CCmnValidator& validator,
                       const TDialogFactory& makeDialog) const;
    /// Empty when the user cancels or keeps the name.
    QString RenameHelper(const CCmnNamedItemsValidator& validator, QWidget* parent) const;

    // Both are false, without a question, for an empty name.
    bool AskToBaseOnCurrent(const QString& currentName, QWidget* parent) const;
    bool ConfirmDelete(const QString& name, QWidget* parent) const;

private:
    ECmnNamedItemsFlags m_namingFlags;
    CCmnNamesToAvoid m_namesToAvoid;
    Qt::CaseSensitivity m_nameCaseSensitivity = Qt::CaseSensitive;
};

/// Adds the dialogs that create and edit an item of T, and the hooks by which an owner puts its own in their place.
template<class T>
class TCmnNamedItemsHelperBase : public CCmnNamedItemsHelper
{
public:
    using CCmnNamedItemsHelper::CCmnNamedItemsHelper;

protected:
    /// True to do without the dialog; a name left empty then means that nothing is created.
    virtual bool InitializeWithoutNamingDialog(QString* /*name*/, T* /*item*/, QWidget* /*parent*/) const
    {
        return false;
    }

    /// The dialog behind New and Edit, which may edit the item. The caller deletes it.
    virtual CCmnGetStringDialog* AllocDialog(T* /*item*/, QWidget* parent) const
    {
        return new CCmnGetStringDialog(parent);
    }

    virtual void CustomizeDialog(CCmnGetStringDialog* dialog, const QString& name, const QString& prompt,
                                 bool /*isNew*/) const
    {
        dialog->SetValue(name);
        dialog->SetLabelText(prompt);
    }

    // Both return the chosen name, or an empty one when the user cancels.

    QString NewHelper(T* item, const CCmnNamedItemsValidator& validator, QWidget* parent) const
    {
        if (QString name; InitializeWithoutNamingDialog(&name, item, parent))
            return name;
        const QString prompt = NewNamePrompt(HasNamingFlag(ECmnNamedItemsFlag::ConcisePrompt));
        return AskForName(NewItemLabel(), NewItemLabel(), validator, ItemDialogFactory(item, prompt, true, parent));
    }

    QString UpdateHelper(T* item, const CCmnNamedItemsValidator& validator, QWidget* parent) const
    {
        return AskForName(EditItemLabel(), validator.AllowedName(), validator,
                          ItemDialogFactory(item, ConciseNamePrompt(), false, parent));
    }

private:
    TDialogFactory ItemDialogFactory(T* item, const QString& prompt, bool isNew, QWidget* parent) const
    {
        return [=, this](const QString& name) {
            CCmnGetStringDialog* dialog = AllocDialog(item, parent);
            CustomizeDialog(dialog, name, prompt, isNew);
            return dialog;
        };
    }
};
