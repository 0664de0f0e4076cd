#include "pedigreeforms/coversheet.h"

#include "breeding/animalreg.h"
#include "breeding/fieldcontexts.h"
#include "breeding/terminology.h"
#include "foundation/containers/uniqueidentifier.h"
#include "pedigreeforms/defaulttheme.h"

namespace {

// Stored with the settings, although the sheet has neither header nor footer.
constexpr double kHeaderProportion = 0.27;
constexpr double kFooterProportion = 0.07;

} // namespace

CBioRegCoverSheetSettings::CBioRegCoverSheetSettings() : CBioRegThemedFormSettings(kHeaderProportion, kFooterProportion)
{}

CCmnFormBoxPropSplit* CBioRegCoverSheetSettings::FoldSplit()
{
    switch (Style) {
    case EBioCoverSheetStyle::OneFold: return &oneFoldSplit;
    case EBioCoverSheetStyle::TwoFolds: return &twoFoldsSplit;
    default: return nullptr;
    }
}

void CBioRegCoverSheetSettings::WriteToStream(QDataStream& stream) const
{
    CBioRegThemedFormSettings::WriteToStream(stream);
    CmnWriteHeader(stream, ECmnStreamTag::CoverSheetSettings, 0);
    stream << quint8(Style);
    WriteOptionalSwitches(stream, {HasPic});
    stream << oneFoldSplit << twoFoldsSplit << frontSplit;
}

bool CBioRegCoverSheetSettings::ReadFromStream(QDataStream& stream)
{
    if (!CBioRegThemedFormSettings::ReadFromStream(stream) ||
        !CmnReadHeader(stream, ECmnStreamTag::CoverSheetSettings, 0))
        return false;
    Style = EBioCoverSheetStyle(CmnRead<quint8>(stream));
    ReadOptionalSwitches(stream, {&HasPic}, true);
    return CmnIsOk(stream >> oneFoldSplit >> twoFoldsSplit >> frontSplit);
}

CBioRegCoverSheetStickyState::CBioRegCoverSheetStickyState()
{
    AddAnimal(subjectRecNo, "_subjectrecno", EBioIndex::All);
}

CBioRegCoverSheet::CBioRegCoverSheet(const QPointF& origin, const QSizeF& pageSize, const QSizeF& resolution,
                                     std::shared_ptr<CBioReg> reg,
                                     const std::shared_ptr<CBioRegCoverSheetSettings>& settings,
                                     const std::shared_ptr<CBioRegCoverSheetStickyState>& stickyState,
                                     QWidget* sidePage)
    : CBioRegThemedForm(origin, pageSize, resolution, std::move(reg), settings, stickyState, sidePage),
      m_settings(*settings), m_subjectRecNo(stickyState->subjectRecNo)
{}

int CBioRegCoverSheet::StickyStateChangeHint_RecNoChange()
{
    static const int hint = CCmnUniqueIdentifier::Alloc();
    return hint;
}

void CBioRegCoverSheet::CreateBoxes(const SCmnThemeSource& source, QGraphicsItem* parentItem)
{
    BuildLayout(source, parentItem);
    const CCmnMetric gap = CmnDefaultBoxReaders(source).ThemeBoxgap().value;
    AddBackPanels();
    AddFrontPanel(gap);

    CCmnFormBox& content = *Box(ContentBoxId());
    content.SetInteraction(kCmnRegionBox);
    if (const CCmnFormBoxPropSplit* split = m_settings.FoldSplit())
        content.SetExplicitSplit(split->WithGap(gap));
}

void CBioRegCoverSheet::AddBackPanels()
{
    if (m_settings.Style == EBioCoverSheetStyle::TwoFolds) {
        m_flapBoxId =
            AddAnimalBox<CBioRegCoverSheetFlapBoxGrab>(ContentBoxId(), kBioCoverSheetFlapBox, kBioCoverSheetFlapContext,
                                                       m_subjectRecNo, "Click to set inside flap text");
    }
    if (m_settings.Style != EBioCoverSheetStyle::Unfolded) {
        m_reverseBoxId = AddAnimalBox<CBioRegCoverSheetReverseBoxGrab>(ContentBoxId(), kBioCoverSheetReverseBox,
                                                                       kBioCoverSheetReverseContext, m_subjectRecNo,
                                                                       "Click to set reverse (back page) text");
    }
}

void CBioRegCoverSheet::AddFrontPanel(const CCmnMetric& gap)
{
    CCmnFormBox& front = AddNextBox(*Box(ContentBoxId()), kCmnContainerBox);
    m_frontBoxId = front.Id();
    if (m_settings.HasPic) {
        m_picBoxId =
            AddPicBox(m_frontBoxId, kBioCoverSheetPicBox, kBioCoverSheetPicContext, m_subjectRecNo, EBioTerm::Animal);
        front.SetExplicitSplit(m_settings.frontSplit.WithGap(gap));
    }
    m_titleBoxId = AddAnimalBox<CBioRegCoverSheetTitleBoxGrab>(m_frontBoxId, kBioCoverSheetTitleBox,
                                                               kBioCoverSheetTitleContext, m_subjectRecNo);
}

bool CBioRegCoverSheet::ApplyThemeElt(const QString& key, const SCmnThemeSource& source, const QVariant& detail)
{
    // The form defaults hold the gap that the panels were built with.
    return key == kCmnDefaultKey || CBioRegThemedForm::ApplyThemeElt(key, source, detail);
}

void CBioRegCoverSheet::BoxSplit(int boxId)
{
    CBioRegThemedForm::BoxSplit(boxId);
    if (boxId == m_frontBoxId)
        m_settings.frontSplit = Box(boxId)->Split();
    else if (CCmnFormBoxPropSplit* split = m_settings.FoldSplit(); split && boxId == ContentBoxId())
        *split = Box(boxId)->Split();
}
