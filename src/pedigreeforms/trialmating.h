#pragma once

#include "pedigreeforms/ancestry/panelform.h"

class CBioRegTrialMatingSettings : public CBioRegThemedFormWithAncestryPanelsSettings
{
public:
    CBioRegTrialMatingSettings();

    QString HeaderLayout(const CCmnThemedFormConfig& config) const override;
    void WriteToStream(QDataStream& stream) const override;
    bool ReadFromStream(QDataStream& stream) override;

    bool HasTitle = true;
    bool HasSirePic = false;
    bool HasDamPic = false;
    bool HasSireDetails = false;
    bool HasDamDetails = false;
};

class CBioRegTrialMatingStickyState : public CBioRegThemedFormWithAncestryPanelsStickyState
{
public:
    CBioRegTrialMatingStickyState();

    /// The dam for the female side, else the sire.
    int& ParentRecNo(EBioSex side) { return side == EBioSex::Female ? damRecNo : sireRecNo; }

    int sireRecNo = kBioNotChosen;
    int damRecNo = kBioNotChosen;
};

/// The trial mating form: the pedigree that the offspring of a sire and a dam would have. The register is not changed.
class CBioRegTrialMating : public CBioRegThemedFormWithAncestryPanels
{
    Q_OBJECT

public:
    CBioRegTrialMating(const QPointF& origin, const QSizeF& pageSize, const QSizeF& resolution,
                       std::shared_ptr<CBioReg> reg, const std::shared_ptr<CBioRegTrialMatingSettings>& settings,
                       const std::shared_ptr<CBioRegTrialMatingStickyState>& stickyState, QWidget* sidePage);

    /// 0 for the unknown sex.
    static int StickyStateChangeHint_ParentRecNoChange(EBioSex side);

    int SirePicBoxId() const { return m_sirePicBoxId; }
    int SireDetailsBoxId() const { return m_sireDetailsBoxId; }
    int DamPicBoxId() const { return m_damPicBoxId; }
    int DamDetailsBoxId() const { return m_damDetailsBoxId; }

    void CreateBoxes(const SCmnThemeSource& source, QGraphicsItem* parentItem) override;
    int Gen0Ancestor(int panelId, EBioSex side) const override;
    bool ChangeUnrootedGen0Ancestor(int panelId, EBioSex side, int recNo) override;

protected:
    void FeedPanel(CBioRegAncestryPanel& panel) const override;

private:
    void AddTitleBox();
    void AddParentBoxes();

    const CBioRegTrialMatingSettings& m_settings;
    CBioRegTrialMatingStickyState& m_pair;
    int m_sirePicBoxId = 0;
    int m_sireDetailsBoxId = 0;
    int m_damPicBoxId = 0;
    int m_damDetailsBoxId = 0;
};
