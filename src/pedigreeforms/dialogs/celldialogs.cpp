#include "pedigreeforms/dialogs/celldialogs.h"

#include "forms/dialogs/propertyrows.h"
#include "foundation/text/fill.h"
#include "pedigreeforms/ancestry/celltheme.h"
#include "pedigreeforms/boxkinds.h"
#include "widgets/layouts/gridlayout.h"

namespace {

using CCellLayout = CBioThemedFormWithAncestryPanelsCellLayout;
using CCellData = CBioThemedFormWithAncestryPanelsCellData;

constexpr int kGensRowsPerColumn = 4;

SCmnPropertyRow BaseSizeRow()
{
    return {CmnCreateTextsizePropCtrl, {}, "Base Font Size (Pre-Scaled)"};
}

CCmnPropertyRows DefaultRows()
{
    return {
        {CmnCreateBorderstylePropCtrl}, {CmnCreateFillstylePropCtrl},
        {CmnCreateTextalignPropCtrl},   {CmnCreateBordercolorPropCtrl},
        {CmnCreateFillcolorPropCtrl},   {CmnCreateTextcolorPropCtrl},
        {CmnCreateTextfacePropCtrl},    BaseSizeRow(),
    };
}

CCmnPropertyRows GensRows()
{
    return {
        {CmnCreateBorderstylePropCtrl}, {CmnCreateBordercolorPropCtrl},
        {CmnCreateTextfacePropCtrl},    {CmnCreateFillstylePropCtrl},
        {CmnCreateFillcolorPropCtrl},   BaseSizeRow(),
        {CmnCreatePicposPropCtrl},      {CmnCreateSinglemetricPropCtrl, {}, "Box Gap"},
        {CmnCreateTextcolorPropCtrl},   {CmnCreateTextalignPropCtrl},
    };
}

SCmnGenericTabRows GenerationRows()
{
    SCmnGenericTabRows rows = SCmnGenericTabRows::Standard();
    rows.text = {{CmnCreateTextscalePropCtrl, {1, 0}},
                 {CmnCreateTextcolorPropCtrl, {1, 1}},
                 {CmnCreateTextalignPropCtrl, {1, 2}}};
    rows.textColumns = 3;
    rows.AddPicposToLayoutTab();
    return rows;
}

} // namespace

CBioCellLevelDialog::CBioCellLevelDialog(CCmnTheme* theme, const CCmnTheme& fallbackTheme, const QString& layoutKey,
                                         const QString& dataKey, const CCmnThemedFormConfig* config,
                                         const CCmnThemedFormAutoParams* autoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesDialog(theme, fallbackTheme, layoutKey, config, autoParams, parent)
{
    AddEltKey(dataKey);
}

int CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog::DoModal()
{
    setWindowTitle("Ancestor Cell Settings - Default");
    auto& layout = EditValue<CCellLayout>(EltKey()).Default();
    return Edit(layout, BioCellDefaultBoxReaders(Source(), EltKey()), DefaultRows());
}

int CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog::DoModal()
{
    Q_ASSERT(m_generationCount > 0);
    setWindowTitle(CmnFill("Ancestor Cell Settings - %1G Specific", m_generationCount));
    Panel().Grid()->SetWrap(kGensRowsPerColumn, false);
    auto& layout = EditValue<CCellLayout>(EltKey()).Gens(m_generationCount);
    return Edit(layout, BioCellSpecificGensBoxReaders(Source(), EltKey(), m_generationCount), GensRows());
}

int CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog::DoModal()
{
    Q_ASSERT(m_generationCount > 0 && m_generation >= 0);
    setWindowTitle(CmnFill("Ancestor Cell Settings - G%1/%2 Specific", m_generation + 1, m_generationCount));
    auto& layout = EditValue<CCellLayout>(EltKey()).Gen(m_generationCount, m_generation);
    auto& content = EditValue<CCellData>(DataKey()).Gen(m_generationCount, m_generation);
    const auto readers = BioCellSpecificGenOfGensBoxReaders(Source(), EltKey(), m_generationCount, m_generation);
    return EditInTabs(*this, layout, content, readers, GenerationRows());
}
