#pragma once

#include "forms/dialogs/generictabs.h"
#include "pedigreeforms/boxkinds.h"

// The dialogs of the boxes of the breeding forms. Their caller titles them. Each is a class of its own because its
// help pages are named after it.

class CBioRegCoverSheetTitleBoxPropertiesDialog : public CCmnGenericBoxDialog
{
    Q_OBJECT

public:
    using CCmnGenericBoxDialog::CCmnGenericBoxDialog;
    int DoModal() override { return EditBox(BioCoverSheetTitleBoxReaders); }
};

class CBioRegCoverSheetReverseBoxPropertiesDialog : public CCmnGenericBoxDialog
{
    Q_OBJECT

public:
    using CCmnGenericBoxDialog::CCmnGenericBoxDialog;
    int DoModal() override { return EditBox(BioCoverSheetTextBoxReaders); }
};

class CBioRegCoverSheetFlapBoxPropertiesDialog : public CCmnGenericBoxDialog
{
    Q_OBJECT

public:
    using CCmnGenericBoxDialog::CCmnGenericBoxDialog;
    int DoModal() override { return EditBox(BioCoverSheetTextBoxReaders); }
};

class CBioRegPedigreeTitleBoxPropertiesDialog : public CCmnGenericBoxDialog
{
    Q_OBJECT

public:
    using CCmnGenericBoxDialog::CCmnGenericBoxDialog;
    int DoModal() override { return EditBox(BioHeaderTitleBoxReaders); }
};

class CBioRegPedigreeDetailsBoxPropertiesDialog : public CCmnGenericBoxDialog
{
    Q_OBJECT

public:
    using CCmnGenericBoxDialog::CCmnGenericBoxDialog;
    int DoModal() override { return EditBox(BioDetailsBoxReaders); }
};

/// An animal's photo, on any of the forms.
class CBioRegThemedFormIndividualPicBoxPropertiesDialog : public CCmnGenericBoxDialog
{
    Q_OBJECT

public:
    using CCmnGenericBoxDialog::CCmnGenericBoxDialog;
    int DoModal() override { return EditBox(BioPicBoxReaders, ECmnBoxPicture::FromRecord); }
};

class CBioRegTrialMatingTitleBoxPropertiesDialog : public CCmnGenericBoxDialog
{
    Q_OBJECT

public:
    using CCmnGenericBoxDialog::CCmnGenericBoxDialog;
    int DoModal() override { return EditBox(BioHeaderTitleBoxReaders); }
};

class CBioRegTrialMatingSireDetailsBoxPropertiesDialog : public CCmnGenericBoxDialog
{
    Q_OBJECT

public:
    using CCmnGenericBoxDialog::CCmnGenericBoxDialog;
    int DoModal() override { return EditBox(BioDetailsBoxReaders); }
};

class CBioRegTrialMatingDamDetailsBoxPropertiesDialog : public CCmnGenericBoxDialog
{
    Q_OBJECT

public:
    using CCmnGenericBoxDialog::CCmnGenericBoxDialog;
    int DoModal() override { return EditBox(BioDetailsBoxReaders); }
};

/// The box that holds all ancestor cells.
class CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog : public CCmnGenericBoxDialog
{
    Q_OBJECT

public:
    using CCmnGenericBoxDialog::CCmnGenericBoxDialog;
    int DoModal() override { return EditBox(BioAncestryPanelBoxReaders, ECmnBoxPicture::FromTheme); }
};
