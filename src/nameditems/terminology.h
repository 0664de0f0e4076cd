#pragma once

#include <QFlags>
#include <QString>

enum class ECmnNamedItemsFlag {
    /// A new item of an unsorted list goes after the current one.
    InsertAfterCurrent = 0x2,
    /// The user is asked whether a new item is to start as a copy of the current one.
    OfferBaseOnCurrent = 0x4,
    ConcisePrompt = 0x8,
    // The buttons of a list control.
    Add = 0x10,
    Delete = 0x20,
    Rename = 0x40,
    Edit = 0x80,
    UpDown = 0x100,
    Tag = 0x200,
    /// Up, Down and Tag stand in a column of their own.
    TwoColumns = 0x400,
};
using ECmnNamedItemsFlags = QFlags<ECmnNamedItemsFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnNamedItemsFlags)

/// The captions of the commands on named items: `{.remove = "Discard"}`.
struct CCmnNamedItemsListCtrlVerbs
{
    QString tag = "Tag";
    QString untag = "Untag";
    QString add = "Add";
    QString remove = "Delete";
    QString edit = "Edit";
    QString rename = "Rename";
    QString up = "Up";
    QString down = "Down";
};

/// The words for one kind of item, and the titles, prompts and messages made of them, all in plain text.
class CCmnNamedItemsTerminology
{
public:
    /// Such as "Field", "Fields" and "Name". The first two may be empty for items that are nothing but their names.
    void SetTerms(const QString& item, const QString& category, const QString& name,
                  const CCmnNamedItemsListCtrlVerbs& verbs = {});
    const QString& CategoryTerm() const { return m_categoryTerm; }

    /// With a warning, deleting asks a second time.
    void SetDeleteWarning(const QString& text) { m_deleteWarning = text; }
    const QString& DeleteWarning() const { return m_deleteWarning; }

    QString NewItemLabel() const { return Label(m_verbs.add); }
    QString EditItemLabel() const { return Label(m_verbs.edit); }
    QString RenameItemLabel() const { return Label(m_verbs.rename); }
    QString DeleteItemLabel() const { return Label(m_verbs.remove); }

    QString NewNamePrompt(bool concise) const;
    QString ConciseNamePrompt() const;
    QString RenamePrompt(const QString& name) const;
    QString DeletePrompt(const QString& name) const;
    QString BaseNewItemOnCurrentPrompt(const QString& name) const;
    QString NameClashMessage(const QString& name) const;
    QString NameAvoidMessage(const QString& name, const QString& reason) const;

private:
    QString Label(const QString& verb) const;

    QString m_itemTerm;
    QString m_categoryTerm;
    QString m_nameTerm;
    QString m_deleteWarning;
    CCmnNamedItemsListCtrlVerbs m_verbs;
};
