#pragma once

#include "formpanel/themed/themedforminterface.h"

/// A themed form component whose forms show the records of a register, and follow their changes.
class CCmnRegThemedFormInterface : public CCmnThemedFormInterface
{
    Q_OBJECT

public:
    using CCmnThemedFormInterface::CCmnThemedFormInterface;

    void Interface_RecordNotification(const CCmnReg* reg, ECmnRegNotification code, int recNo) override;

protected:
    /// May be null.
    void SetReg(std::shared_ptr<CCmnReg> reg) { m_reg = std::move(reg); }

private:
    std::shared_ptr<CCmnReg> m_reg;
};
