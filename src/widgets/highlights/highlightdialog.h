#pragma once

#include "foundation/text/highlight.h"
#include "widgets/dialogs/dialog.h"

class CCmnColorButton;
class CCmnHighlightSampleWidget;
class CCmnPixmapButton;
class QGridLayout;

enum class ECmnHighlightFlag {
    /// The sample draws the decoration before the text.
    DecorationFirst = 0x01,
    HideDecoration = 0x02,
    HideHatch = 0x04,
    HideTextColor = 0x08,
    HideTextStyle = 0x10,
    HideSample = 0x20,
};
using ECmnHighlightFlags = QFlags<ECmnHighlightFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnHighlightFlags)

/// Edits a highlight beside a live sample. The members that are hidden stay as they were given.
class CCmnHighlightDialog : public CCmnDialogEx
{
    Q_OBJECT

public:
    CCmnHighlightDialog(ECmnHighlightFlags flags, const QString& sampleText, QWidget* parent = nullptr);

    void SetHighlight(const CCmnHighlight& highlight) { m_highlight = highlight; }
    const CCmnHighlight& Highlight() const { return m_highlight; }

    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    void AddTextStyleRow();
    void AddTextColorRow();
    void AddHatchRows();
    void AddDecorationRow();
    /// Returns the label.
    QWidget* AddRow(const QString& caption, QWidget* control);

    void ExchangeControls(CCmnDataExchange* dx, CCmnHighlight& highlight);
    void Slot_ControlChanged();
    void ShowHighlight(const CCmnHighlight& highlight);

    CCmnHighlight m_highlight;
    QGridLayout* m_grid;
    int m_rowCount = 0;

    // Those of hidden rows are absent.
    QList<std::pair<bool CCmnHighlight::*, QCheckBox*>> m_styleBoxes;
    CCmnColorButton* m_textColorButton = nullptr;
    QComboBox* m_hatchStyleBox = nullptr;
    QWidget* m_hatchColorLabel = nullptr;
    CCmnColorButton* m_hatchColorButton = nullptr;
    CCmnPixmapButton* m_decorationButton = nullptr;
    CCmnHighlightSampleWidget* m_sample = nullptr;
};
