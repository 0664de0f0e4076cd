#pragma once

#include "legacy/import/params.h"
#include "widgets/dialogs/dialog.h"

class QCheckBox;
class QGridLayout;

/// Lets the user choose which fields of the legacy file that was opened last are imported, and how.
class CBioLegacyDataImportParamsDialog : public CCmnDialogEx
{
    Q_OBJECT

public:
    explicit CBioLegacyDataImportParamsDialog(const CBioLegacyDataImportParams& params, QWidget* parent = nullptr);

    /// The dialog's own copy, which holds the user's choices once it is accepted.
    const CBioLegacyDataImportParams& Params() const { return m_params; }
    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    struct SFieldBox
    {
        CBioLegacyDataImport::FieldDataType type;
        qsizetype index;
        QCheckBox* box;
    };
    /// The boxes by the column, then the row, of their fields.
    using CGroups = QMap<int, QMultiMap<int, QCheckBox*>>;

    CGroups CreateFieldBoxes();
    QGridLayout* CreateFieldGrid(bool isOrvanel);

    CBioLegacyDataImportParams m_params;
    QCheckBox* m_longTitles = nullptr; ///< Only Orvanel has them.
    QCheckBox* m_stripEscapes;
    QList<SFieldBox> m_fieldBoxes;
};
