#pragma once

#include "forms/dialogs/generictabs.h"

// The dialogs of the three levels at which ancestor cells are themed. They take the keys of a panel's cell layout and
// cell data, and title themselves.

/// What the two single-page levels share.
class CBioCellLevelDialog : public CCmnThemedFormBoxPropertiesDialog
{
    Q_OBJECT

public:
    CBioCellLevelDialog(CCmnTheme* theme, const CCmnTheme& fallbackTheme, const QString& layoutKey,
                        const QString& dataKey, const CCmnThemedFormConfig* config,
                        const CCmnThemedFormAutoParams* autoParams, QWidget* parent);
};

/// All cells, however many generations are shown.
class CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog : public CBioCellLevelDialog
{
    Q_OBJECT

public:
    using CBioCellLevelDialog::CBioCellLevelDialog;
    int DoModal() override;
};

/// All cells while a certain number of generations is shown.
class CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog : public CBioCellLevelDialog
{
    Q_OBJECT

public:
    using CBioCellLevelDialog::CBioCellLevelDialog;

    /// Required before DoModal().
    void SetGenerationCount(int count) { m_generationCount = count; }
    int DoModal() override;

private:
    int m_generationCount = -1;
};

/// The cells of one generation, and their text, while a certain number of generations is shown.
class CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog : public CCmnGenericBoxDialog
{
    Q_OBJECT

public:
    using CCmnGenericBoxDialog::CCmnGenericBoxDialog;

    // Both are required before DoModal(). Generation 0 is the parents.
    void SetGenerationCount(int count) { m_generationCount = count; }
    void SetGeneration(int generation) { m_generation = generation; }
    int DoModal() override;

private:
    int m_generationCount = -1;
    int m_generation = -1;
};
