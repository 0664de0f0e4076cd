#include "legacy/reader/fieldarray.h"

#include "legacy/reader/configflags.h"

void CBioLegacyDataImport_FieldArray::Add(EBioLegacyDataImport_Field id)
{
    m_positions.resize(kBioLegacyMaxField + 1, -1);
    m_positions[id] = int(m_ids.size());
    m_ids.append(id);
}

bool CBioLegacyDataImport_FieldArray::Read(CBioLegacyDataImport_Archive& archive)
{
    const auto readId = [&](auto&) {
        quint16 stored = 0;
        if (!archive.ReadWord(stored))
            return false;
        const quint64 id = BioLegacyDataImport_MapStoredFieldId(stored);
        if (id > kBioLegacyMaxField)
            return false;
        Add(EBioLegacyDataImport_Field(id));
        return true;
    };

    *this = {};
    const bool ok = archive.ExpectByte(1) && archive.ReadEach<quint16>(readId) && archive.Skip({EBioLegacyItem::Word});
    if (!ok)
        *this = {};
    return ok;
}
