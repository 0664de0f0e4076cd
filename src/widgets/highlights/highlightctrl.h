#pragma once

#include "widgets/controls/ctrl.h"
#include "widgets/highlights/highlightdialog.h"

/// Where a CCmnHighlightCtrl puts its caption and sample, seen from its combo box.
enum class ECmnHighlightLayout { NoSample = 0, SampleAbove = 1, SampleBelow = 2, SampleRight = 3, SampleLeft = 4 };

/// A combo box of the highlight presets and "Custom...", which opens the highlight dialog, with an optional sample.
class CCmnHighlightCtrl : public CCmnCtrl
{
    Q_OBJECT

public:
    CCmnHighlightCtrl(QWidget* owner, ECmnHighlightFlags flags, const QString& sampleText, ECmnHighlightLayout layout,
                      const QString& caption = {});

    /// Never refuses. A save may be given no target.
    bool DoDataExchange(CCmnDataExchange* dx, CCmnHighlight* highlight);
    const CCmnHighlight& GetHighlight() const { return m_highlight; }
    void SetHighlight(const CCmnHighlight& highlight);

    void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) const override;

private:
    void CreateComboBox();
    QLayout* CreateLayout(ECmnHighlightLayout layout, const QString& caption);
    void Slot_activated_ComboBox(int index);
    CCmnHighlight AskForHighlight() const;

    ECmnHighlightFlags m_flags;
    QString m_sampleText;
    CCmnComboBox* m_comboBox = nullptr;
    CCmnHighlightSampleWidget* m_sample = nullptr;
    CCmnHighlight m_highlight;
};
