#include "legacy/reader/criteria.h"

#include "legacy/reader/configflags.h"
#include "legacy/reader/containers.h"
#include "legacy/reader/fieldarray.h"
#include "legacy/reader/markers.h"

using enum EBioLegacyItem;

namespace {

enum class EKind : quint8 { None = 0, Text, BOOL, Ref, Currency, Date, TimeOfDay, DynRef, Int };

struct SKind
{
    EKind kind;
    quint8 compareMarker;
    quint8 matchMarker;
    int maxMatchVersion;
};

constexpr SKind kKinds[] = {
    {EKind::Text, 0x84, 0x89, 1},     {EKind::BOOL, 0x86, 0x8B, 0}, {EKind::Ref, 0x85, 0x8A, 0},
    {EKind::Currency, 0x93, 0x94, 1}, {EKind::Date, 0x91, 0x92, 1}, {EKind::TimeOfDay, 0x9D, 0x9E, 0},
    {EKind::DynRef, 0x9A, 0x9B, 0},   {EKind::Int, 0xA2, 0xA3, 0},
};

/// Far beyond "the sire's dam's breeder's name".
constexpr int kMaxCriterionDepth = 64;

bool ReadCompareBody(CBioLegacyDataImport_Archive& archive, const SKind& kind)
{
    return archive.ReadByteHeader(kBioLegacyCompareCommonMarker) && archive.Skip({Word, Byte}) &&
           archive.ReadByteHeader(kind.compareMarker) && (kind.kind != EKind::Text || archive.Skip({DWord}));
}

bool SkipMatchOperands(CBioLegacyDataImport_Archive& archive, EKind kind, int version)
{
    std::optional<quint32> amount;
    SBioLegacyDate date;
    int minutes = 0;
    switch (kind) {
    case EKind::Text: return archive.Skip({DWord, String});
    case EKind::BOOL: return archive.Skip({Byte});
    case EKind::Currency:
        return archive.Skip({Byte}) && (version == 0 ? archive.Skip({DWord}) : archive.ReadOptionalCurrency(amount));
    case EKind::Date:
        return archive.Skip({Byte}) && (version == 0 ? archive.Skip({Word, Byte, Byte}) : archive.ReadDate(date));
    case EKind::TimeOfDay: return archive.Skip({Byte}) && archive.ReadTimeOfDay(minutes);
    case EKind::DynRef: return archive.Skip({DWord});
    case EKind::Int: return archive.Skip({Byte, DWord});
    default: return true;
    }
}

bool ReadMatchBody(CBioLegacyDataImport_Archive& archive, const SKind& kind)
{
    int version = 0;
    return archive.ReadByteHeader(kBioLegacyMatchCommonMarker, 1) && archive.Skip({Word, Byte}) &&
           archive.ReadByteHeader(kind.matchMarker, kind.maxMatchVersion, &version) &&
           SkipMatchOperands(archive, kind.kind, version);
}

/// A criterion on a reference ends with another one, on the entity referred to.
bool ReadCriterion(CBioLegacyDataImport_Archive& archive, quint8 marker,
                   bool (*readBody)(CBioLegacyDataImport_Archive&, const SKind&), bool noneAllowed)
{
    for (int depth = 0; depth < kMaxCriterionDepth; ++depth) {
        quint8 code = 0;
        if (!archive.ReadByteHeader(marker) || !archive.ReadByte(code))
            return false;
        const SKind* kind = std::ranges::find(kKinds, EKind(code), &SKind::kind);
        if (kind == std::end(kKinds))
            return EKind(code) == EKind::None && noneAllowed && depth == 0;
        if (!readBody(archive, *kind))
            return false;
        if (kind->kind != EKind::Ref)
            return true;
    }
    return false;
}

bool BioLegacyDataImport_SkipColumnDef(CBioLegacyDataImport_Archive& archive)
{
    quint32 field = 0;
    return archive.ReadWordHeader(kBioLegacyColumnDefMarker) && archive.ReadDWord(field) &&
           BioLegacyDataImport_MapStoredFieldId(field) <= kBioLegacyMaxField && archive.Skip({String, String});
}

/// Older versions store a column as its field alone.
bool SkipColumns(CBioLegacyDataImport_Archive& archive, bool asDefinitions)
{
    return asDefinitions ? archive.ReadEach<quint32>(BioLegacyDataImport_SkipColumnDef)
                         : CBioLegacyDataImport_FieldArray().Read(archive);
}

bool SkipIndexTags(CBioLegacyDataImport_Archive& archive, int version)
{
    if (!BioLegacyDataImport_HasConfigFlag("HAS_TAGGING"))
        return true;
    quint16 tagged = 0;
    return archive.ReadWord(tagged) &&
           (!tagged || version >= 4 || (archive.Skip({DWord}) && CBioLegacyDataImport_BitSet::Read(archive)));
}

bool SkipIndexContents(CBioLegacyDataImport_Archive& archive, int version)
{
    quint16 hasItems = 0;
    return archive.Skip({Word}) && CBioLegacyDataImport_EntCompareData::Read(archive) &&
           CBioLegacyDataImport_EntMatchData::Read(archive) && archive.Skip({String, String}) &&
           (version < 1 || archive.Skip({String})) && SkipColumns(archive, version >= 3) &&
           archive.Skip({DWord, DWord}) && SkipIndexTags(archive, version) && archive.Skip({Word}) &&
           archive.ReadWord(hasItems) && (!hasItems || CBioLegacyDataImport_ItemVector().Read(archive)) &&
           archive.Skip({DWord, Word}) && (version < 2 || archive.Skip({DWord}));
}

bool BioLegacyDataImport_SkipDWordTriple(CBioLegacyDataImport_Archive& archive)
{
    return archive.ExpectWord(0) && archive.Skip({DWord, DWord, DWord});
}

bool BioLegacyDataImport_SkipHighlightCondition(CBioLegacyDataImport_Archive& archive)
{
    return archive.ExpectWord(0) && CBioLegacyDataImport_EntMatchData::Read(archive) &&
           BioLegacyDataImport_SkipDWordTriple(archive);
}

} // namespace

bool BioLegacyDataImport_ReadFieldCompareData(CBioLegacyDataImport_Archive& archive, bool noneAllowed)
{
    return ReadCriterion(archive, kBioLegacyTaggedCompareMarker, ReadCompareBody, noneAllowed);
}

bool BioLegacyDataImport_ReadFieldMatchData(CBioLegacyDataImport_Archive& archive, bool noneAllowed)
{
    return ReadCriterion(archive, kBioLegacyTaggedMatchMarker, ReadMatchBody, noneAllowed);
}

bool CBioLegacyDataImport_EntCompareData::Read(CBioLegacyDataImport_Archive& archive)
{
    return archive.ReadWordHeader(kBioLegacyEntCompareMarker) && archive.ReadByteHeader(kBioLegacyCompareArrayMarker) &&
           archive.ReadEach<quint16>([&](auto&) { return BioLegacyDataImport_ReadFieldCompareData(archive, false); });
}

bool CBioLegacyDataImport_EntMatchData::Read(CBioLegacyDataImport_Archive& archive)
{
    return archive.ReadWordHeader(kBioLegacyEntMatchMarker) && archive.ReadByteHeader(kBioLegacyMatchArrayMarker) &&
           archive.ReadEach<quint16>([&](auto&) { return BioLegacyDataImport_ReadFieldMatchData(archive, false); }) &&
           archive.Skip({DWord});
}

bool CBioLegacyDataImport_RegIndex::Read(CBioLegacyDataImport_Archive& archive)
{
    const int maxVersion = BioLegacyDataImport_HasConfigFlag("HAS_MULTITAGGING") ? 4 : 3;
    int version = 0;
    return archive.ReadByteHeader(kBioLegacyRegIndexMarker, maxVersion, &version) &&
           CBioLegacyDataImport_SkippedVector::Read(archive) &&
           archive.ReadBlock([&] { return SkipIndexContents(archive, version); });
}

bool CBioLegacyDataImport_SavedSearch::Read(CBioLegacyDataImport_Archive& archive)
{
    quint16 version = 0;
    return archive.ReadWord(version) && version <= 1 && archive.Skip({String}) &&
           CBioLegacyDataImport_EntMatchData::Read(archive) && CBioLegacyDataImport_EntCompareData::Read(archive) &&
           SkipColumns(archive, version == 1);
}

bool BioLegacyDataImport_SkipUserHighlight(CBioLegacyDataImport_Archive& archive)
{
    quint16 version = 0;
    return archive.ReadWord(version) && version <= 2 && archive.Skip({String}) &&
           (version < 1 || archive.Skip({DWord, DWord, String})) &&
           (version < 2 || archive.ReadEach<quint32>(BioLegacyDataImport_SkipHighlightCondition));
}
