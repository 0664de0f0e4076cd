#pragma once

#include "widgets/controls/ctrl.h"

class CCmnDataExchange;
class QComboBox;
class QFontComboBox;

enum class ECmnFontCtrlOption {
    Face = 0x01,
    Style = 0x02,
    Size = 0x04,
    NoTrailingStretch = 0x08,
    ZeroMargins = 0x10,
    /// The face stands alone above the size and the style.
    TwoRows = 0x20,
};
using ECmnFontCtrlOptions = QFlags<ECmnFontCtrlOption>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnFontCtrlOptions)

/// Edits a font spec in combo boxes for face, size and style. A family, size or style that this computer does not
/// list is added to its box, so that a spec changes only where the user changes it.
class CCmnFontCtrl : public CCmnCtrl
{
    Q_OBJECT

public:
    /// The name, such as "font", goes into the tool tips; without one there are none.
    CCmnFontCtrl(QWidget* owner, ECmnFontCtrlOptions options, const QString& name = {});

    /// Emits nothing.
    void SetFontSpec(const QString& spec);
    /// A part without a box is left empty, or 0.
    QString FontSpec() const;
    /// Never refuses.
    bool DoDataExchange(CCmnDataExchange* dx, QString& spec);

    /// All boxes get the text of the key itself.
    void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) const override;

signals:
    void SignalFontChanged();

private:
    void CreateBoxes(ECmnFontCtrlOptions options, const QString& name);
    QLayout* CreateLayout(ECmnFontCtrlOptions options) const;

    QString Family() const;
    void FillSizes(int size);
    void FillStyles();

    void Slot_currentFontChanged();
    void Slot_currentIndexChanged();

    QFontComboBox* m_faceBox = nullptr;
    QComboBox* m_sizeBox = nullptr;
    QComboBox* m_styleBox = nullptr;
};
