#pragma once

#include "legacy/reader/archive.h"

/// A legacy field is known by its number alone, which means different things in the two products. 0 is no field.
using EBioLegacyDataImport_Field = int;
constexpr EBioLegacyDataImport_Field kBioLegacyMaxField = 480;

/// An ordered list of field ids.
class CBioLegacyDataImport_FieldArray
{
public:
    /// The id must not be above kBioLegacyMaxField.
    void Add(EBioLegacyDataImport_Field id);
    /// Refuses a list with an id that no field can have, and is then empty.
    bool Read(CBioLegacyDataImport_Archive& archive);

    const QList<EBioLegacyDataImport_Field>& Ids() const { return m_ids; }
    /// -1 for an id that is not in the list; the last position of one that is there twice.
    int IndexOf(EBioLegacyDataImport_Field id) const { return m_positions.value(id, -1); }
    bool Contains(EBioLegacyDataImport_Field id) const { return IndexOf(id) >= 0; }

private:
    QList<EBioLegacyDataImport_Field> m_ids;
    QList<int> m_positions; ///< By id.
};
