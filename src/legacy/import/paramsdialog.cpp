#include "legacy/import/paramsdialog.h"

#include "foundation/text/fill.h"
#include "legacy/reader/configflags.h"
#include "widgets/controls/accelerators.h"
#include "widgets/exchange/buttonexchange.h"
#include "widgets/layouts/boxlayout.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int kLastGridRow = 20;

/// Shows what is always imported, at the top of the first column. Returns the number of rows.
int AddFixedRows(QGridLayout* grid, bool isOrvanel)
{
    const QStringList captions =
        isOrvanel ? QStringList{"Title", "Name", "Name Suffix", "Sex", "Date of Birth", "Date of Death"}
                  : QStringList{"Title", "Name", "Sex", "Date of Birth"};
    int row = 0;
    for (const QString& caption : captions) {
        auto* box = new CCmnCheckBox(caption);
        box->setChecked(true);
        box->setEnabled(false);
        grid->addWidget(box, row++, 0);
    }
    return row;
}

} // namespace

CBioLegacyDataImportParamsDialog::CBioLegacyDataImportParamsDialog(const CBioLegacyDataImportParams& params,
                                                                   QWidget* parent)
    : CCmnDialogEx(parent), m_params(params), m_stripEscapes(new CCmnCheckBox("Strip formatting escapes"))
{
    const bool isOrvanel = BioLegacyDataImport_HasConfigFlag("APP_OV");
    setWindowTitle(CmnFill("%1 Import Options", isOrvanel ? "Orvanel" : "Quenmark"));
    if (isOrvanel)
        m_longTitles = new CCmnCheckBox("Use long titles");
    DialogLayout()->addLayout(
        CmnBoxLayout(ECmnLayoutFlag::Vertical, CmnGroupBox(CreateFieldGrid(isOrvanel), "Select Fields To Import"),
                     CmnBoxLayout(ECmnLayoutFlag::Horizontal, m_longTitles, SCmnLayoutHint{1}, m_stripEscapes)));
}

bool CBioLegacyDataImportParamsDialog::DoDataExchange(CCmnDataExchange* dx)
{
    if (m_longTitles)
        CmnExchangeCheckBox(dx, m_params.useLongTitles, m_longTitles);
    CmnExchangeCheckBox(dx, m_params.stripEscapes, m_stripEscapes);
    for (const SFieldBox& field : std::as_const(m_fieldBoxes))
        CmnExchangeCheckBox(dx, m_params.Fields(field.type)[field.index].include, field.box);
    return CCmnDialogEx::DoDataExchange(dx);
}

CBioLegacyDataImportParamsDialog::CGroups CBioLegacyDataImportParamsDialog::CreateFieldBoxes()
{
    CGroups groups;
    for (const auto type : CBioLegacyDataImport::kFieldDataTypes) {
        for (qsizetype index = 0; index < m_params.Fields(type).size(); ++index) {
            const CBioLegacyDataImportParams::CFieldDef& def = m_params.Fields(type).at(index);
            auto* box = new CCmnCheckBox(CmnLiteralCaption(def.precursor.title));
            m_fieldBoxes.append({type, index, box});
            groups[def.column].insert(def.row, box);
        }
    }
    return groups;
}

/// Groups follow each other down a column, an empty row apart, and are never split.
QGridLayout* CBioLegacyDataImportParamsDialog::CreateFieldGrid(bool isOrvanel)
{
    auto* grid = new QGridLayout;
    int row = AddFixedRows(grid, isOrvanel);
    int column = 0;
    for (const QMultiMap<int, QCheckBox*>& group : CreateFieldBoxes()) {
        if (group.size() > kLastGridRow - row) {
            ++column;
            row = 0;
        } else {
            grid->addWidget(new QLabel, row++, column);
        }
        for (QCheckBox* box : group)
            grid->addWidget(box, row++, column);
    }
    return grid;
}
