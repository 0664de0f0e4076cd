#include "pedigreeforms/trialmating.h"

#include "breeding/animalreg.h"
#include "breeding/fieldcontexts.h"
#include "breeding/terminology.h"
#include "foundation/containers/uniqueidentifier.h"
#include "pedigreeforms/defaulttheme.h"

namespace {

constexpr double kHeaderProportion = 0.35;
constexpr int kVersionWithDetails = 1;

} // namespace

CBioRegTrialMatingSettings::CBioRegTrialMatingSettings()
    : CBioRegThemedFormWithAncestryPanelsSettings(kHeaderProportion, 0)
{}

QString CBioRegTrialMatingSettings::HeaderLayout(const CCmnThemedFormConfig& config) const
{
    return JoinLayout({{true, CBioRegThemedFormWithAncestryPanelsSettings::HeaderLayout(config)},
                       {HasTitle, "CBioRegRecordTrialmatingFormconf-Title"},
                       {HasSirePic, "CBioRegRecordTrialmatingFormconf-Sirepic"},
                       {HasSireDetails, "CBioRegRecordTrialmatingFormconf-Siredetails"},
                       {HasDamPic, "CBioRegRecordTrialmatingFormconf-Dampic"},
                       {HasDamDetails, "CBioRegRecordTrialmatingFormconf-Damdetails"}});
}

void CBioRegTrialMatingSettings::WriteToStream(QDataStream& stream) const
{
    CBioRegThemedFormWithAncestryPanelsSettings::WriteToStream(stream);
    CmnWriteHeader(stream, ECmnStreamTag::TrialMatingSettings, kVersionWithDetails);
    stream << HasTitle;
    WriteOptionalSwitches(stream, {HasSirePic, HasDamPic});
    WriteOptionalSwitches(stream, {HasSireDetails, HasDamDetails});
}

bool CBioRegTrialMatingSettings::ReadFromStream(QDataStream& stream)
{
    if (!CBioRegThemedFormWithAncestryPanelsSettings::ReadFromStream(stream))
        return false;
    const auto version = CmnReadHeader(stream, ECmnStreamTag::TrialMatingSettings, kVersionWithDetails);
    if (!version)
        return false;
    stream >> HasTitle;
    ReadOptionalSwitches(stream, {&HasSirePic, &HasDamPic}, false);
    HasSireDetails = HasDamDetails = false;
    if (version == kVersionWithDetails)
        ReadOptionalSwitches(stream, {&HasSireDetails, &HasDamDetails}, false);
    return CmnIsOk(stream);
}

CBioRegTrialMatingStickyState::CBioRegTrialMatingStickyState()
{
    AddAnimal(sireRecNo, "_sirerecno", EBioIndex::Males);
    AddAnimal(damRecNo, "_damrecno", EBioIndex::Females);
}

CBioRegTrialMating::CBioRegTrialMating(const QPointF& origin, const QSizeF& pageSize, const QSizeF& resolution,
                                       std::shared_ptr<CBioReg> reg,
                                       const std::shared_ptr<CBioRegTrialMatingSettings>& settings,
                                       const std::shared_ptr<CBioRegTrialMatingStickyState>& stickyState,
                                       QWidget* sidePage)
    : CBioRegThemedFormWithAncestryPanels(kBioTrialMatingPanelKey, origin, pageSize, resolution, std::move(reg),
                                          settings, stickyState, sidePage),
      m_settings(*settings), m_pair(*stickyState)
{
    SetConfig(ConfigWithLogos(kBioTrialMatingRootBox));
}

int CBioRegTrialMating::StickyStateChangeHint_ParentRecNoChange(EBioSex side)
{
    static const int sireHint = CCmnUniqueIdentifier::Alloc();
    static const int damHint = CCmnUniqueIdentifier::Alloc();
    switch (side) {
    case EBioSex::Male: return sireHint;
    case EBioSex::Female: return damHint;
    default: return 0;
    }
}

void CBioRegTrialMating::CreateBoxes(const SCmnThemeSource& source, QGraphicsItem* parentItem)
{
    BuildLayout(source, parentItem);
    if (m_settings.HasTitle)
        AddTitleBox();
    AddParentBoxes();
    AddPanel(source, ContentBoxId(), false);
}

void CBioRegTrialMating::AddTitleBox()
{
    const CCmnFormBox& box = AddNextBox(*Box(HeaderBoxId()), kCmnContentBox);
    auto& grab = AddGrab<CBioRegTrialMatingTitleBoxGrab>(box, kBioTrialMatingTitleBox, kBioTrialMatingTitleContext);
    m_titleBoxId = box.Id();
    AddFill([this, &grab] {
        grab.FillFromRecord(Reg(), m_pair.sireRecNo, m_pair.damRecNo);
        grab.ApplyToForm(*this, m_titleBoxId);
    });
}

void CBioRegTrialMating::AddParentBoxes()
{
    const int header = HeaderBoxId();
    if (m_settings.HasSirePic) {
        m_sirePicBoxId = AddPicBox(header, kBioTrialMatingSirePicBox, kBioTrialMatingSirePicContext, m_pair.sireRecNo,
                                   EBioTerm::Sire);
    }
    if (m_settings.HasSireDetails) {
        m_sireDetailsBoxId = AddAnimalBox<CBioRegTrialMatingParentDetailsBoxGrab>(
            header, kBioTrialMatingSireDetailsBox, kBioTrialMatingSireDetailsContext, m_pair.sireRecNo);
    }
    if (m_settings.HasDamPic) {
        m_damPicBoxId =
            AddPicBox(header, kBioTrialMatingDamPicBox, kBioTrialMatingDamPicContext, m_pair.damRecNo, EBioTerm::Dam);
    }
    if (m_settings.HasDamDetails) {
        m_damDetailsBoxId = AddAnimalBox<CBioRegTrialMatingParentDetailsBoxGrab>(
            header, kBioTrialMatingDamDetailsBox, kBioTrialMatingDamDetailsContext, m_pair.damRecNo);
    }
}

void CBioRegTrialMating::FeedPanel(CBioRegAncestryPanel& panel) const
{
    panel.SetGen0Ancestors(m_pair.sireRecNo, m_pair.damRecNo);
}

int CBioRegTrialMating::Gen0Ancestor(int panelId, EBioSex side) const
{
    return HasPanel(panelId) ? Existing(m_pair.ParentRecNo(side)) : 0;
}

bool CBioRegTrialMating::ChangeUnrootedGen0Ancestor(int panelId, EBioSex side, int recNo)
{
    int& chosen = m_pair.ParentRecNo(side);
    if (!HasPanel(panelId) || recNo == std::max(chosen, 0))
        return false;
    chosen = recNo;
    ReapplyGrabs(StickyStateChangeHint_ParentRecNoChange(side));
    return true;
}
