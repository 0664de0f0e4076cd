#pragma once

#include "forms/themedform/regform.h"
#include "pedigreeforms/boxkinds.h"

class CBioReg;

/// The grab of a box that shows fields of the animal register.
class CBioRegThemedFormBoxGrab : public CCmnRegThemedFormBoxGrab
{
public:
    /// The field usage context decides which fields "*" in the template stands for.
    explicit CBioRegThemedFormBoxGrab(int context) : m_context(context) {}

protected:
    void PrepareFieldIds(const CBioReg& reg);

private:
    int m_context;
};

/// The grab of a box about one animal.
class CBioRegThemedFormIndividualBoxGrab : public CBioRegThemedFormBoxGrab
{
public:
    explicit CBioRegThemedFormIndividualBoxGrab(int context, bool takesRecordPhoto = false)
        : CBioRegThemedFormBoxGrab(context), m_takesRecordPhoto(takesRecordPhoto)
    {}

    /// A number that names no animal empties the box.
    virtual void FillFromRecord(const CBioReg& reg, int recNo);

private:
    bool m_takesRecordPhoto;
};

/// The grab of a photo box, whose text shows only along with a photo.
class CBioRegThemedFormIndividualPicBoxGrab : public TCmnBoxGrab<CBioRegThemedFormIndividualBoxGrab, BioPicBoxReaders>
{
public:
    explicit CBioRegThemedFormIndividualPicBoxGrab(int context) : TCmnBoxGrab(context, true) {}

    void FillFromRecord(const CBioReg& reg, int recNo) override;
};

/// The grab of a box about the offspring that two animals would have.
class CBioRegPairingThemedFormBoxGrab : public CBioRegThemedFormBoxGrab
{
public:
    using CBioRegThemedFormBoxGrab::CBioRegThemedFormBoxGrab;

    /// One parent is enough; with neither, the box is empty.
    void FillFromRecord(const CBioReg& reg, int sire, int dam);
};

template<TCmnBoxKind* kKind>
using TBioIndividualBoxGrab = TCmnBoxGrab<CBioRegThemedFormIndividualBoxGrab, kKind>;

using CBioRegCoverSheetTitleBoxGrab = TBioIndividualBoxGrab<BioCoverSheetTitleBoxReaders>;
using CBioRegCoverSheetReverseBoxGrab = TBioIndividualBoxGrab<BioCoverSheetTextBoxReaders>;
using CBioRegCoverSheetFlapBoxGrab = TBioIndividualBoxGrab<BioCoverSheetTextBoxReaders>;
using CBioRegPedigreeTitleBoxGrab = TBioIndividualBoxGrab<BioHeaderTitleBoxReaders>;
using CBioRegPedigreeDetailsBoxGrab = TBioIndividualBoxGrab<BioDetailsBoxReaders>;
using CBioRegTrialMatingParentDetailsBoxGrab = TBioIndividualBoxGrab<BioDetailsBoxReaders>;
using CBioRegTrialMatingTitleBoxGrab = TCmnBoxGrab<CBioRegPairingThemedFormBoxGrab, BioHeaderTitleBoxReaders>;
using CBioRegAncestryPanelBoxGrab = TCmnBoxGrab<CCmnThemedFormBoxGrab, BioAncestryPanelBoxReaders>;
