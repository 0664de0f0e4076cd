#pragma once

#include "forms/themedform/themedform.h"
#include "register/notification.h"

class CCmnReg;

/// The grab of a box whose text template names fields of a register.
class CCmnRegThemedFormBoxGrab : public CCmnThemedFormBoxGrab
{
protected:
    /// Empties the field values, and tells whether the template has changed since the last call.
    bool ClearFieldValuesIfStale();
    /// Finds the fields that the template names. `fieldOrder` is what "*" stands for.
    void CollectFieldIds(const CCmnReg& reg, const QList<int>& fieldOrder);
    /// Takes the record's values of those fields.
    void RenderFields(const CCmnReg& reg, int recNo);

private:
    QList<int> m_fieldIds;
};

/// A themed form that shows the records of a register.
class CCmnRegThemedForm : public CCmnThemedForm
{
    Q_OBJECT

public:
    using CCmnThemedForm::CCmnThemedForm;

    /// Follows a change of the register.
    virtual void RecordNotification(int recNo, ECmnRegNotification notification) = 0;
};
