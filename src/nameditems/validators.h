#pragma once

#include "nameditems/terminology.h"
#include "widgets/dialogs/stringdialog.h"

/// Refuses a name that is in use, except the allowed one: that which the item has now.
class CCmnNamedItemsValidator : public CCmnValidator
{
public:
    CCmnNamedItemsValidator(const CCmnNamedItemsTerminology* terminology, const QString& allowedName)
        : m_terminology(terminology), m_allowedName(allowedName)
    {}

    const QString& AllowedName() const { return m_allowedName; }
    QString IsValid(const QVariant& value, QString* note) const override;

protected:
    /// The name in use that `name` would clash with, or an empty one.
    virtual QString UsedName(const QString& name) const = 0;

private:
    const CCmnNamedItemsTerminology* m_terminology;
    QString m_allowedName;
};

/// The validator for the names of a list or set, which must outlive it. A sorted list may also refuse the names that
/// differ from one in use only in case.
template<class Container>
class TCmnNamedItemsValidator : public CCmnNamedItemsValidator
{
public:
    TCmnNamedItemsValidator(const CCmnNamedItemsTerminology* terminology, const Container* container,
                            const QString& allowedName = {}, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
        : CCmnNamedItemsValidator(terminology, allowedName), m_container(container), m_sensitivity(sensitivity)
    {}

protected:
    QString UsedName(const QString& name) const override
    {
        if constexpr (requires { m_container->NameToIndex(name, m_sensitivity); })
            return m_container->IndexToName(m_container->NameToIndex(name, m_sensitivity));
        else
            return m_container->Contains(name) ? name : QString();
    }

private:
    const Container* m_container;
    Qt::CaseSensitivity m_sensitivity;
};

/// Reserved names in upper case, each with the reason in plain text ("is already in use as ..."), which may be empty.
/// Under "?" followed by such a key there may be a note, in HTML, to show with the refusal.
using CCmnNamesToAvoid = QHash<QString, QString>;

/// Refuses a reserved name, in any case.
class CCmnNamedItemsInternalNamesToAvoidValidator : public CCmnValidator
{
public:
    CCmnNamedItemsInternalNamesToAvoidValidator(const CCmnNamedItemsTerminology* terminology,
                                                const CCmnNamesToAvoid& names)
        : m_terminology(terminology), m_names(names)
    {}

    QString IsValid(const QVariant& value, QString* note) const override;

private:
    const CCmnNamedItemsTerminology* m_terminology;
    CCmnNamesToAvoid m_names;
};
