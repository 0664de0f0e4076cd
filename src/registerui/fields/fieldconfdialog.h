#pragma once

#include "register/fields/contextdefs.h"
#include "register/fields/field.h"
#include "registerui/fields/registerdata.h"
#include "widgets/dialogs/stringdialog.h"

class CCmnRegFieldContextsCtrl;

enum class ECmnRegFieldConfDialogFlag {
    ReadOnlyName = 0x1,
    InbuiltType = 0x2, ///< The field is computed, and has neither a type nor its options.
    FixedType = 0x4,
};
Q_DECLARE_FLAGS(ECmnRegFieldConfDialogFlags, ECmnRegFieldConfDialogFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnRegFieldConfDialogFlags)

/// Defines one field: its name, which is the dialog's string, its type with the options of that type, and its usage.
class CCmnRegFieldConfDialog : public CCmnGetStringDialog
{
    Q_OBJECT

public:
    /// Edits the field's configuration and usage in place, on OK. `sharedLists` are the list names to offer.
    CCmnRegFieldConfDialog(ECmnRegFieldConfDialogFlags flags, CCmnRegField* field, const SCmnRegRegisterData& data,
                           const QStringList& sharedLists, QWidget* parent);

    int DoModal() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    QLayout* CreateNameAndType();
    QWidget* CreateOptions();
    QWidget* CreateUsage(const CCmnRegFieldContextDefs& defs);
    bool ExchangeOptions(CCmnDataExchange* dx, CCmnRegFieldConf& conf);
    bool ConfirmType(const CCmnDataExchange* dx, const CCmnRegFieldConf& conf) const;

    ECmnRegFieldConfDialogFlags m_flags;
    CCmnRegField* m_field;
    SCmnRegRegisterData m_data;
    QStringList m_sharedLists;
    CCmnComboBox* m_type = nullptr;
    CCmnStackedWidget* m_options = nullptr; ///< A page for each item of the type box; null for an inbuilt type.
    CCmnCheckBox* m_keyField = nullptr;
    CCmnRegFieldContextsCtrl* m_contexts = nullptr;
};
