#pragma once

#include "document/settings/sharedpart.h"
#include "pedigreeforms/coversheet.h"
#include "pedigreeforms/pedigree.h"
#include "pedigreeforms/trialmating.h"

/// What the user last looked at in a data file. It is kept in the hidden preferences, never in the file.
/// Copies are deep.
class CDocumentStickyState
{
public:
    void Clear();
    /// Every form shows the first animals.
    void InitForInbuiltSample();
    /// Loads, or else saves, under a key that stands for the file.
    void Exchange(bool load, const QString& key);

    bool operator==(const CDocumentStickyState&) const = default;

    QString currentForm; ///< The key of the form shown last; empty for none.
    TSharedPart<CBioRegCoverSheetStickyState> coverSheet;
    TSharedPart<CBioRegPedigreeStickyState> pedigree;
    TSharedPart<CBioRegTrialMatingStickyState> trialMating;
};
