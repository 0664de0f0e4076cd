#include "breeding/dialogs/checkdialog.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "widgets/controls/accelerators.h"
#include "widgets/controls/buttons.h"
#include "widgets/exchange/exchange.h"
#include "widgets/layouts/boxlayout.h"

namespace {

QString CaptionTerm(EBioTerm term, EBioTermFlags flags = {})
{
    return CmnLiteralCaption(BioTerm(term, flags | EBioTermFlag::LowerCase));
}

} // namespace

CBioRegCheckDialog::CBioRegCheckDialog(QWidget* parent, const QString& scopeWord) : CCmnDialogEx(parent)
{
    setWindowTitle(CmnFill("%1 To Be Checked", BioTerm(EBioTerm::Animal, EBioTermFlag::Plural)));
    SetHelpPage("CBioRegCheckDialog.html");

    const QString animals = CaptionTerm(EBioTerm::Animal, EBioTermFlag::Plural);
    m_justThese = new CCmnRadioButton(CmnFill("Just the %1 within this %2", animals, scopeWord));
    m_all = new CCmnRadioButton(CmnFill("All %1", animals));
    m_loops = new CCmnCheckBox(
        CmnFill("Any %1 that is its own %2", CaptionTerm(EBioTerm::Animal), CaptionTerm(EBioTerm::Ancestor)));
    m_dates = new CCmnCheckBox(CmnFill("Any %1 born after its death, or before its %2", CaptionTerm(EBioTerm::Animal),
                                       CaptionTerm(EBioTerm::Parent)));
    m_sexes = new CCmnCheckBox(CmnFill("Any %1 %2 or %3 %4", CaptionTerm(EBioTerm::Female), CaptionTerm(EBioTerm::Sire),
                                       CaptionTerm(EBioTerm::Male), CaptionTerm(EBioTerm::Dam)));
    ApplyWhatsThis(m_justThese, "JustThese");
    ApplyWhatsThis(m_all, "All");
    ApplyWhatsThis(m_loops, "Loops");
    ApplyWhatsThis(m_dates, "Dates");
    ApplyWhatsThis(m_sexes, "Sexes");

    DialogLayout()->addWidget(CmnGroupBox(CmnBoxLayout(ECmnLayoutFlag::Vertical, m_justThese, m_all), "Check"));
    DialogLayout()->addWidget(
        CmnGroupBox(CmnBoxLayout(ECmnLayoutFlag::Vertical, m_loops, m_dates, m_sexes), "Look For"));
}

bool CBioRegCheckDialog::DoDataExchange(CCmnDataExchange* dx)
{
    CmnExchangeRadioPair(dx, m_options.allAnimals, m_justThese, m_all);
    CmnExchangeCheckBox(dx, m_options.loops, m_loops);
    CmnExchangeCheckBox(dx, m_options.dates, m_dates);
    CmnExchangeCheckBox(dx, m_options.sexes, m_sexes);
    if (dx->IsValidating() && !m_options.loops && !m_options.dates && !m_options.sexes)
        return dx->FailNoSelect("Please tick at least one thing to look for.", {}, {}, {}, m_loops);
    return MixinDoDataExchange(dx);
}
