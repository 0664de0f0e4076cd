#pragma once

#include "pedigreeforms/ancestry/panelform.h"

class CBioRegPedigreeSettings : public CBioRegThemedFormWithAncestryPanelsSettings
{
public:
    CBioRegPedigreeSettings();

    QString HeaderLayout(const CCmnThemedFormConfig& config) const override;
    void WriteToStream(QDataStream& stream) const override;
    bool ReadFromStream(QDataStream& stream) override;

    bool HasTitle = true;
    bool HasDetails = false;
    bool HasPic = true;
};

class CBioRegPedigreeStickyState : public CBioRegThemedFormWithAncestryPanelsStickyState
{
public:
    CBioRegPedigreeStickyState();

    int subjectRecNo = kBioNotChosen;
};

/// The pedigree chart: one animal's title, details and photo above its ancestors.
class CBioRegPedigree : public CBioRegThemedFormWithAncestryPanels
{
    Q_OBJECT

public:
    CBioRegPedigree(const QPointF& origin, const QSizeF& pageSize, const QSizeF& resolution,
                    std::shared_ptr<CBioReg> reg, const std::shared_ptr<CBioRegPedigreeSettings>& settings,
                    const std::shared_ptr<CBioRegPedigreeStickyState>& stickyState, QWidget* sidePage);

    static int StickyStateChangeHint_RecNoChange();

    int DetailsBoxId() const { return m_detailsBoxId; }
    int PicBoxId() const { return m_picBoxId; }

    void CreateBoxes(const SCmnThemeSource& source, QGraphicsItem* parentItem) override;
    std::optional<SBioAncestorCell> FindAncestorCell(int boxId) const override;

protected:
    void FeedPanel(CBioRegAncestryPanel& panel) const override;

private:
    const CBioRegPedigreeSettings& m_settings;
    const int& m_subjectRecNo;
    int m_detailsBoxId = 0;
    int m_picBoxId = 0;
};
