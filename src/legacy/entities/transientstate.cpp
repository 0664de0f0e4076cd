#include "legacy/entities/transientstate.h"

#include "legacy/reader/configflags.h"
#include "legacy/reader/containers.h"
#include "legacy/reader/markers.h"

bool CBioLegacyDataImport_RegTransientState::Read(CBioLegacyDataImport_Archive& archive)
{
    return archive.ReadByteHeader(kBioLegacyTransientStateMarker) && archive.ReadBlock([] { return true; });
}

bool CBioLegacyDataImport_AnimalRegTransientState::Read(CBioLegacyDataImport_Archive& archive)
{
    const auto readInbreeding = [&] {
        return archive.Repeat(2, CBioLegacyDataImport_SkippedVector::Read) &&
               (!BioLegacyDataImport_HasConfigFlag("HAS_ANIMAL_INBREEDINGLOCK") ||
                CBioLegacyDataImport_BOOLArray::Read(archive));
    };
    return CBioLegacyDataImport_RegTransientState::Read(archive) &&
           archive.ReadByteHeader(kBioLegacyAnimalTransientStateMarker) &&
           (!BioLegacyDataImport_HasConfigFlag("HAS_ANIMALS_COI") || archive.ReadBlock(readInbreeding));
}
