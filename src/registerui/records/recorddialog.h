#pragma once

#include "widgets/dialogs/tabdialog.h"

#include <functional>

class CCmnReg;
class CCmnRegRecord;

/// One field's line in the details window.
struct SCmnRegRecordRow
{
    QWidget* widget = nullptr;
    /// Empty for a field that is only shown.
    std::function<bool(CCmnDataExchange*)> exchange;
    QString whatsThisId;
    bool labelAbove = false;
};

/// The details window of a record: a row for each field, in the columns and tabs of the register's details layout.
class CCmnRegRecordDialog : public CCmnTabDialog
{
    Q_OBJECT

public:
    CCmnRegRecordDialog(const CCmnReg& reg, QWidget* parent);

    void accept() override;

protected:
    /// `leadingFieldIds` stand before the fields of the layout; the first of them has the focus.
    void AddDetailsTabs(const QList<int>& leadingFieldIds, const QString& helpPage);

    virtual CCmnRegRecord& EditedRecord() = 0;
    /// Makes the edited record what it was at first, before each attempt to save the rows into it.
    virtual void RevertEditedRecord() = 0;
    /// Asked once the rows are saved; false keeps the window open.
    virtual bool ConfirmEditedRecord() = 0;
    /// Gives an editor by the field's type. A derived window supplies the rows of its key and computed fields.
    virtual SCmnRegRecordRow CreateRow(int fieldId);

private:
    class CDetailsTab;

    const CCmnReg& m_reg;
};
