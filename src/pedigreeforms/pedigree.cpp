#include "pedigreeforms/pedigree.h"

#include "breeding/animalreg.h"
#include "breeding/fieldcontexts.h"
#include "breeding/terminology.h"
#include "foundation/containers/uniqueidentifier.h"
#include "pedigreeforms/defaulttheme.h"

namespace {

constexpr double kHeaderProportion = 0.38;
constexpr double kFooterProportion = 0.07;
constexpr int kVersionWithDetails = 1;

} // namespace

CBioRegPedigreeSettings::CBioRegPedigreeSettings()
    : CBioRegThemedFormWithAncestryPanelsSettings(kHeaderProportion, kFooterProportion)
{}

QString CBioRegPedigreeSettings::HeaderLayout(const CCmnThemedFormConfig& config) const
{
    return JoinLayout({{true, CBioRegThemedFormWithAncestryPanelsSettings::HeaderLayout(config)},
                       {HasTitle, "CBioRegRecordAnipedFormconf-Title"},
                       {HasDetails, "CBioRegRecordAnipedFormconf-Details"},
                       {HasPic, "CBioRegRecordAnipedFormconf-Subjectpic"}});
}

void CBioRegPedigreeSettings::WriteToStream(QDataStream& stream) const
{
    CBioRegThemedFormWithAncestryPanelsSettings::WriteToStream(stream);
    CmnWriteHeader(stream, ECmnStreamTag::PedigreeSettings, kVersionWithDetails);
    stream << HasTitle;
    WriteOptionalSwitches(stream, {HasPic});
    WriteOptionalSwitches(stream, {HasDetails});
}

bool CBioRegPedigreeSettings::ReadFromStream(QDataStream& stream)
{
    if (!CBioRegThemedFormWithAncestryPanelsSettings::ReadFromStream(stream))
        return false;
    const auto version = CmnReadHeader(stream, ECmnStreamTag::PedigreeSettings, kVersionWithDetails);
    if (!version)
        return false;
    stream >> HasTitle;
    ReadOptionalSwitches(stream, {&HasPic}, true);
    HasDetails = false;
    if (version == kVersionWithDetails)
        ReadOptionalSwitches(stream, {&HasDetails}, false);
    return CmnIsOk(stream);
}

CBioRegPedigreeStickyState::CBioRegPedigreeStickyState()
{
    AddAnimal(subjectRecNo, "_subjectrecno", EBioIndex::All);
}

CBioRegPedigree::CBioRegPedigree(const QPointF& origin, const QSizeF& pageSize, const QSizeF& resolution,
                                 std::shared_ptr<CBioReg> reg, const std::shared_ptr<CBioRegPedigreeSettings>& settings,
                                 const std::shared_ptr<CBioRegPedigreeStickyState>& stickyState, QWidget* sidePage)
    : CBioRegThemedFormWithAncestryPanels(kBioPedigreePanelKey, origin, pageSize, resolution, std::move(reg), settings,
                                          stickyState, sidePage),
      m_settings(*settings), m_subjectRecNo(stickyState->subjectRecNo)
{
    CCmnThemedFormConfig config = ConfigWithLogos(kBioPedigreeRootBox);
    config.ornaments[ECmnOrnament::LeftFooter] = kBioPedigreeSignatureBox;
    SetConfig(config);
}

int CBioRegPedigree::StickyStateChangeHint_RecNoChange()
{
    static const int hint = CCmnUniqueIdentifier::Alloc();
    return hint;
}

void CBioRegPedigree::CreateBoxes(const SCmnThemeSource& source, QGraphicsItem* parentItem)
{
    BuildLayout(source, parentItem);
    const int header = HeaderBoxId();
    if (m_settings.HasTitle) {
        m_titleBoxId = AddAnimalBox<CBioRegPedigreeTitleBoxGrab>(header, kBioPedigreeTitleBox, kBioPedigreeTitleContext,
                                                                 m_subjectRecNo);
    }
    if (m_settings.HasDetails) {
        m_detailsBoxId = AddAnimalBox<CBioRegPedigreeDetailsBoxGrab>(header, kBioPedigreeDetailsBox,
                                                                     kBioPedigreeDetailsContext, m_subjectRecNo);
    }
    if (m_settings.HasPic)
        m_picBoxId = AddPicBox(header, kBioPedigreePicBox, kBioPedigreePicContext, m_subjectRecNo, EBioTerm::Animal);
    AddPanel(source, ContentBoxId(), true);
}

void CBioRegPedigree::FeedPanel(CBioRegAncestryPanel& panel) const
{
    const CBioRegRecord* subject = Reg().FindRecord(m_subjectRecNo);
    panel.SetPromptsAllowed(subject != nullptr);
    panel.SetGen0Ancestors(subject ? subject->sire : 0, subject ? subject->dam : 0);
}

std::optional<SBioAncestorCell> CBioRegPedigree::FindAncestorCell(int boxId) const
{
    std::optional<SBioAncestorCell> cell = CBioRegThemedFormWithAncestryPanels::FindAncestorCell(boxId);
    if (cell && cell->generation == 0)
        cell->childRecNo = Existing(m_subjectRecNo);
    return cell;
}
