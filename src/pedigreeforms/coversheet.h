#pragma once

#include "pedigreeforms/breedingform.h"

/// A stored value beyond these gives the panels of one fold, in equal shares and stacked.
enum class EBioCoverSheetStyle { Unfolded = 0, OneFold = 1, TwoFolds = 2 };

class CBioRegCoverSheetSettings : public CBioRegThemedFormSettings
{
public:
    CBioRegCoverSheetSettings();

    /// The split between the panels of the current style; null if it has none.
    CCmnFormBoxPropSplit* FoldSplit();

    void WriteToStream(QDataStream& stream) const override;
    bool ReadFromStream(QDataStream& stream) override;

    EBioCoverSheetStyle Style = EBioCoverSheetStyle::OneFold;
    bool HasPic = true;
    CCmnFormBoxPropSplit oneFoldSplit = ResizableSplit(true, {0.5, 0.5});
    CCmnFormBoxPropSplit twoFoldsSplit = ResizableSplit(true, {0.3333, 0.3333, 0.3333});
    /// Between the photo and the title.
    CCmnFormBoxPropSplit frontSplit = ResizableSplit(false, {0.6, 0.4});
};

class CBioRegCoverSheetStickyState : public CBioRegThemedFormStickyState
{
public:
    CBioRegCoverSheetStickyState();

    int subjectRecNo = kBioNotChosen;
};

/// The sheet that is folded around a pedigree: from left to right an inside flap, the reverse, and the front with the
/// animal's photo above the title.
class CBioRegCoverSheet : public CBioRegThemedForm
{
    Q_OBJECT

public:
    CBioRegCoverSheet(const QPointF& origin, const QSizeF& pageSize, const QSizeF& resolution,
                      std::shared_ptr<CBioReg> reg, const std::shared_ptr<CBioRegCoverSheetSettings>& settings,
                      const std::shared_ptr<CBioRegCoverSheetStickyState>& stickyState, QWidget* sidePage);

    static int StickyStateChangeHint_RecNoChange();

    int FlapBoxId() const { return m_flapBoxId; }
    int ReverseBoxId() const { return m_reverseBoxId; }
    int FrontBoxId() const { return m_frontBoxId; }
    int PicBoxId() const { return m_picBoxId; }

    void CreateBoxes(const SCmnThemeSource& source, QGraphicsItem* parentItem) override;
    bool ApplyThemeElt(const QString& key, const SCmnThemeSource& source, const QVariant& detail) override;
    void BoxSplit(int boxId) override;

private:
    void AddBackPanels();
    void AddFrontPanel(const CCmnMetric& gap);

    CBioRegCoverSheetSettings& m_settings;
    const int& m_subjectRecNo;
    int m_flapBoxId = 0;
    int m_reverseBoxId = 0;
    int m_frontBoxId = 0;
    int m_picBoxId = 0;
};
