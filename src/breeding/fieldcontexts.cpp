#include "breeding/fieldcontexts.h"

#include "breeding/fieldids.h"
#include "breeding/terminology.h"
#include "foundation/text/fill.h"

namespace {

constexpr CCmnRegUsageMask kSummary{kCmnRegSummaryContext};
constexpr CCmnRegUsageMask kGeneral{kCmnRegGeneralContext, kCmnRegSummaryContext};

struct SBox
{
    int context;
    QString label;
    QString key;
};

void AddForm(CCmnRegFieldContextDefs& defs, const QString& name, const QList<SBox>& boxes)
{
    const int grouping = CmnRegFieldContextDefs_AddGrouping(defs, {0, name});
    for (int column = 0; const SBox& box : boxes)
        defs.AddDef(box.context, grouping, 0, column++, 1, box.label, box.key);
}

void AddAncestors(CCmnRegFieldContextDefs& defs)
{
    constexpr int kGenerations = 6;
    constexpr int kRows = 3;
    const int grouping = CmnRegFieldContextDefs_AddGrouping(defs, {1, "Ancestors"});
    for (int generation = 0; generation < kGenerations; ++generation) {
        const QString ancestors = BioAncestorTerm(generation, EBioSex::Unknown, EBioTermFlag::Plural);
        defs.AddDef(BioRegAncestorsGenFieldContext(generation), grouping, generation % kRows, generation / kRows, 1,
                    CmnFill("G%1 (%2)", generation + 1, ancestors), "AncestorsGen");
    }
}

CCmnRegFieldContextDefs MakeContextDefs()
{
    const QString sire = BioTerm(EBioTerm::Sire);
    const QString dam = BioTerm(EBioTerm::Dam);
    CCmnRegFieldContextDefs defs;
    AddForm(defs, "Pedigree",
            {{kBioPedigreeTitleContext, "Title", "PedigreeTitle"},
             {kBioPedigreeDetailsContext, "Details", "PedigreeDetails"},
             {kBioPedigreePicContext, "Photo", "PedigreePic"}});
    AddForm(defs, "Cover Sheet",
            {{kBioCoverSheetTitleContext, "Title", "CoverSheetTitle"},
             {kBioCoverSheetReverseContext, "Reverse", "CoverSheetReverse"},
             {kBioCoverSheetFlapContext, "Inside Flap", "CoverSheetInsideFlap"},
             {kBioCoverSheetPicContext, "Photo", "CoverSheetPic"}});
    AddForm(defs, "Trial Mating",
            {{kBioTrialMatingTitleContext, "Title", "TrialMatingTitle"},
             {kBioTrialMatingSirePicContext, CmnFill("%1 %2", sire, "Photo"), "TrialMatingSirePic"},
             {kBioTrialMatingDamPicContext, CmnFill("%1 %2", dam, "Photo"), "TrialMatingDamPic"},
             {kBioTrialMatingSireDetailsContext, CmnFill("%1 Details", sire), "TrialMatingSireDetails"},
             {kBioTrialMatingDamDetailsContext, CmnFill("%1 Details", dam), "TrialMatingDamDetails"}});
    AddAncestors(defs);
    return defs;
}

CCmnRegUsageMask Union(const CBioUsageGroupMasks& masks, EBioUsageGroup a, EBioUsageGroup b)
{
    return masks[int(a)] | masks[int(b)];
}

} // namespace

const CBioUsageGroupMasks& BioRegFieldContextMasks()
{
    static constexpr CBioUsageGroupMasks kMasks{{
        {kBioPedigreeTitleContext, kBioCoverSheetTitleContext},
        {kBioCoverSheetReverseContext, kBioPedigreeDetailsContext},
        {kBioTrialMatingTitleContext},
        {kBioTrialMatingSireDetailsContext, kBioTrialMatingDamDetailsContext},
        {BioRegAncestorsGenFieldContext(0), BioRegAncestorsGenFieldContext(1), BioRegAncestorsGenFieldContext(2)},
    }};
    return kMasks;
}

CCmnRegUsageMask BioRegFieldContextMask(EBioUsageGroup group)
{
    const CBioUsageGroupMasks& masks = BioRegFieldContextMasks();
    return std::size_t(group) < masks.size() ? masks[int(group)] : CCmnRegUsageMask();
}

const CCmnRegFieldContextDefs* BioRegFormFieldContextDefs()
{
    static const CCmnRegFieldContextDefs defs = MakeContextDefs();
    return &defs;
}

const CCmnRegFieldsSettings& BioRegDefaultFieldsSettings()
{
    static const CCmnRegFieldsSettings defaults = [] {
        CCmnRegFieldsSettings settings;
        BioRegAddComputedSystemFields(settings, BioRegFieldContextMasks());
        BioRegAddStoredSystemFields(settings, BioRegFieldContextMasks());
        BioRegAddFieldConfCopy(settings, BioRegFieldContextMasks());
        settings.SetFormFieldOrder(BioRegDefaultFormFieldOrder());
        return settings;
    }();
    return defaults;
}

void BioRegApplyDefaultFieldsSettings(CCmnRegFieldsSettings& settings)
{
    settings.CopyComputedSystemFieldConfs(BioRegDefaultFieldsSettings());
    settings.AssignDefaultUserField(BioRegDefaultFieldsSettings());
}

void BioRegAddComputedSystemFields(CCmnRegFieldsSettings& settings, const CBioUsageGroupMasks& masks)
{
    using enum EBioUsageGroup;
    settings.SetComputedSystemField({kBioSexField, {}, kGeneral | masks[int(Titles)]});
    settings.SetComputedSystemField({kBioSireField, {}, kGeneral});
    settings.SetComputedSystemField({kBioDamField, {}, kGeneral});
    settings.SetComputedSystemField({kBioInbreedingField, {}, kGeneral | Union(masks, Titles, TrialMatingTitle)});
}

void BioRegAddStoredSystemFields(CCmnRegFieldsSettings& settings, const CBioUsageGroupMasks& masks)
{
    using enum EBioUsageGroup;
    const CCmnRegFieldConf date(ECmnRegFieldType::Date);
    settings.SetStoredSystemField({kBioBirthField, date, kSummary | Union(masks, Titles, TrialMatingDetails)});
    settings.SetStoredSystemField({kBioDeathField, date, kSummary | Union(masks, Details, TrialMatingDetails)});
    settings.SetStoredSystemField({kBioTitleField, {}, kSummary});
    settings.SetStoredSystemField({kBioNameSuffixField, {}, kSummary});
}

void BioRegAddFieldConfCopy(CCmnRegFieldsSettings& settings, const CBioUsageGroupMasks& masks)
{
    CCmnRegUserField field;
    field.usage = kGeneral | Union(masks, EBioUsageGroup::Titles, EBioUsageGroup::TrialMatingDetails);
    CCmnRegUserFields fields = settings.UserFields();
    fields.SetDefaultItem(field);
    settings.SetUserFields(fields);
}

QList<int> BioRegDefaultFormFieldOrder()
{
    return {kBioTitleField, kBioNameSuffixField, kBioSexField, kBioBirthField,
            kBioDeathField, kBioSireField,       kBioDamField, kBioInbreedingField};
}
