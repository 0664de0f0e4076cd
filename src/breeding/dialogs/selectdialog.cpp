#include "breeding/dialogs/selectdialog.h"

#include "breeding/animalreg.h"
#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "widgets/controls/label.h"
#include "widgets/layouts/boxlayout.h"

namespace {
constexpr char kSettingsKey[] = "bioregrecordselectdialog";
}

CBioRegRecordSelectDialog::CBioRegRecordSelectDialog(const QPoint* point, const CBioReg* reg, QWidget* parent)
    : CCmnRegRecordSelectDialog(reg, kSettingsKey, parent), m_reg(reg), m_filter(new CCmnComboBox),
      m_photo(new CCmnLabel)
{
    setWindowTitle(CmnFill("Select %1", BioTerm(EBioTerm::Animal)));
    SetHelpPage("CBioRegRecordSelectDialog.html");

    // In the order of EBioIndex.
    m_filter->addItems({CmnFill("All %1", BioTerm(EBioTerm::Animal, EBioTermFlag::Plural)),
                        BioTerm(EBioTerm::Male, EBioTermFlag::Plural),
                        BioTerm(EBioTerm::Female, EBioTermFlag::Plural)});
    ApplyWhatsThis(m_filter, "Sex");
    connect(m_filter, &QComboBox::currentIndexChanged, this,
            [this](int index) { ShowIndex(m_reg->IndexByType(EBioIndex(index))); });
    ListLayout()->insertLayout(
        0, CmnBoxLayout(ECmnLayoutFlag::Horizontal, CmnNewBuddyLabel("Show:", m_filter), SCmnLayoutHint{1}, m_filter));

    m_photo->SetScaleToFit(true);
    m_photo->setAlignment(Qt::AlignCenter);
    m_photo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    SummaryLayout()->addWidget(m_photo, 2);

    CCmnWindowPlacement placement;
    placement.PersistSize(kSettingsKey);
    placement.SetFallbackSize({720, 520});
    if (point)
        placement.SetPosition(ECmnAlignmentPosition::Centered, *point);
    SetPlacement(placement);
}

bool CBioRegRecordSelectDialog::DoDataExchange(CCmnDataExchange* dx)
{
    if (dx->IsLoading()) {
        const CBioRegRecord* preselected = m_reg->FindRecord(SelectedRecNo());
        m_filter->setCurrentIndex(preselected && preselected->sex != m_sexFilter ? int(EBioIndex::All)
                                                                                 : int(m_sexFilter));
    }
    return CCmnRegRecordSelectDialog::DoDataExchange(dx);
}

void CBioRegRecordSelectDialog::ShowSummary(int recNo)
{
    CCmnRegRecordSelectDialog::ShowSummary(recNo);
    const CBioRegRecord* record = m_reg->FindRecord(recNo);
    const CCmnPic photo = record ? *record->photo : CCmnPic(); // a copy, so that the register keeps no pixmap
    photo.Load();
    m_photo->SetPixmap(photo.Pixmap());
    m_photo->setVisible(!photo.Pixmap().isNull());
}
