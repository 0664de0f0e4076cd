#include "breeding/dialogs/terminologytab.h"

#include "widgets/controls/label.h"
#include "widgets/layouts/boxlayout.h"
#include "widgets/layouts/geometry.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {
constexpr int kSingularColumn = 0;
constexpr int kPluralColumn = 1;
} // namespace

CBioTerminologySettingsTab::CBioTerminologySettingsTab(CBioTerminologySettings* settings, QWidget* parent)
    : CCmnTab(parent), m_settings(settings)
{
    SetHelpPage("CBioTerminologySettingsTab.html");
}

void CBioTerminologySettingsTab::CreateTabLayout()
{
    CreateSpeciesBox();
    CreateWordsTable();
    TabLayout()->addLayout(CmnBoxLayout(ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::TrailingStretch,
                                        CmnNewBuddyLabel("Species:", m_species), m_species));
    TabLayout()->addWidget(CmnNewBuddyLabel("Words (double-click one to change it):", m_words));
    TabLayout()->addWidget(m_words, 1);
    FinalizeLayout();
}

bool CBioTerminologySettingsTab::DoDataExchange(CCmnDataExchange* dx)
{
    if (dx->IsSaving()) {
        m_words->setCurrentItem(nullptr); // commits a word that is still being typed
        *m_settings = m_edited;
    } else {
        m_edited = *m_settings;
        ShowEdited();
    }
    return MixinDoDataExchange(dx);
}

void CBioTerminologySettingsTab::CreateSpeciesBox()
{
    using enum EBioTerminology;
    m_species = new CCmnComboBox;
    for (const EBioTerminology species :
         {Birds, Cats, Cattle, Dogs, Goats, Horses, People, Pigs, Rabbits, Rats, Sheep, Other, Custom})
        m_species->addItem(BioSpeciesName(species), int(species));
    m_species->setMaxVisibleItems(kBioTerminologyCount);
    ApplyWhatsThis(m_species, "Species");
    connect(m_species, &QComboBox::currentIndexChanged, this,
            &CBioTerminologySettingsTab::Slot_currentIndexChanged_Species);
}

void CBioTerminologySettingsTab::CreateWordsTable()
{
    m_words = new CCmnTableWidget(kBioTermCount, 2);
    m_words->setHorizontalHeaderLabels({"Singular", "Plural"});
    m_words->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_words->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_words->setSelectionMode(QAbstractItemView::SingleSelection);
    m_words->setTabKeyNavigation(false);
    m_words->setWordWrap(false);
    for (int term = 0; term < kBioTermCount; ++term) {
        m_words->setVerticalHeaderItem(term, new QTableWidgetItem(BioTerm(EBioTerm(term), EBioTermFlag::Preset)));
        m_words->setItem(term, kSingularColumn, new QTableWidgetItem);
        m_words->setItem(term, kPluralColumn, new QTableWidgetItem);
    }
    CmnSetMinimumWidthInChars(m_words, 82);
    CmnSetMinimumHeightInLines(m_words, 16);
    ApplyWhatsThis(m_words, "Words");
    connect(m_words, &QTableWidget::itemChanged, this, &CBioTerminologySettingsTab::Slot_itemChanged_Words);
}

void CBioTerminologySettingsTab::ShowEdited()
{
    const CCmnSlotBlocker blocker(this);
    m_species->setCurrentIndex(m_species->findData(int(m_edited.Species())));
    for (int term = 0; term < kBioTermCount; ++term) {
        for (const int column : {kSingularColumn, kPluralColumn})
            m_words->item(term, column)->setText(m_edited.Word(EBioTerm(term), column == kPluralColumn));
    }
}

void CBioTerminologySettingsTab::Slot_currentIndexChanged_Species()
{
    if (AreSlotsBlocked())
        return;
    m_edited.SetSpecies(EBioTerminology(m_species->currentData().toInt()));
    ShowEdited();
}

/// An emptied word comes back.
void CBioTerminologySettingsTab::Slot_itemChanged_Words(const QTableWidgetItem* item)
{
    if (AreSlotsBlocked())
        return;
    if (const QString word = item->text().simplified(); !word.isEmpty())
        m_edited.SetWord(EBioTerm(item->row()), item->column() == kPluralColumn, word);
    ShowEdited();
}
