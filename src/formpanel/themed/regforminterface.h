#pragma once

#include "formpanel/themed/themedforminterface.h"

class CCmnRegIndexListModel;
class QListView;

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

    // For a list of records that is not in a picker. 0 stands for no record.
    static int FirstRecNo(const CCmnRegIndexListModel& model);
    static int SelectedRecNo(const CCmnRegIndexListModel& model, const QListView& view);
    /// Selects the record's row, which the component's slots do not take for a choice of the user.
    void ShowRecord(const CCmnRegIndexListModel& model, QListView& view, int recNo, bool scroll);

private:
    std::shared_ptr<CCmnReg> m_reg;
};
