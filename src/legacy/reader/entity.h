#pragma once

#include "legacy/reader/containers.h"
#include "legacy/reader/schema.h"

/// By field.
using CBioLegacyTokenStores = std::map<EBioLegacyDataImport_Field, CBioLegacyDataImport_TokenStore>;

/// One contact, animal or other entity of a legacy file, with the values decoded from its record.
class CBioLegacyDataImport_Ent
{
public:
    /// Returns IsComplete(). A record that fails keeps the values that were decoded in full before, and no others.
    bool ReadRecord(QByteArrayView record, const CBioLegacyDataImport_EntSchema& schema,
                    const CBioLegacyTokenStores& tokenStores);
    /// Whether a record was read, was well formed and was used up.
    bool IsComplete() const { return m_complete; }

    /// Null when the field has no value. An empty text is none.
    const CBioLegacyDataImport_FieldVal* FieldVal(EBioLegacyDataImport_Field field) const;
    /// Null, too, when the value is of another kind.
    template<class Kind>
    const Kind* Value(EBioLegacyDataImport_Field field) const
    {
        return std::get_if<Kind>(FieldVal(field));
    }

private:
    CBioLegacyDataImport_FieldValArray m_values;
    bool m_complete = false;
};
