#pragma once

#include "document/settings/generalsettings.h"
#include "document/settings/sharedpart.h"
#include "forms/themes/theme.h"
#include "foundation/settings/persistexchange.h"
#include "output/printing/printparams.h"
#include "pedigreeforms/coversheet.h"
#include "pedigreeforms/pedigree.h"
#include "pedigreeforms/trialmating.h"
#include "register/fields/fieldssettings.h"

/// Everything that a data file stores besides its animals; also the defaults of new files. Copies are deep.
class CDocumentSettings
{
public:
    CDocumentSettings();

    /// Whether a settings table's entry under the key is read into a part, now or as the older form of one.
    static bool ReadsKey(const QString& key);
    CmnByteArrayHash ToHash() const;
    /// Takes every part that the table holds in a readable form, also in that of an earlier version, and leaves the
    /// others as they are. Returns what the user calls the parts that could not be read.
    [[nodiscard]] QStringList TakeReadableParts(const CmnByteArrayHash& table);
    /// Takes the parts in their order up to one that cannot be read, and returns false there: that part and the later
    /// ones stay as they were.
    [[nodiscard]] bool FromHash(const CmnByteArrayHash& table);
    /// Loads or saves in the settings store. Damaged settings load as `defaults`, which may be this object.
    void Exchange(const CCmnPersistExchange& exchange, const CDocumentSettings& defaults);

    bool operator==(const CDocumentSettings&) const = default;

    CDocumentGeneralSettings general;
    CCmnRegFieldsSettings fields;
    TSharedPart<CCmnPrintParams> printParams;
    TSharedPart<CCmnThemes> themes;
    TSharedPart<CBioRegCoverSheetSettings> coverSheet;
    TSharedPart<CBioRegPedigreeSettings> pedigree;
    TSharedPart<CBioRegTrialMatingSettings> trialMating;
};
