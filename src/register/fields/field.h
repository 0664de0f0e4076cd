#pragma once

#include "foundation/streams/tags.h"
#include "register/fields/fieldconf.h"
#include "register/fields/usagemask.h"

/// The definition of one field. User fields have ids from 1, inbuilt fields negative ones.
struct CCmnRegField
{
    bool operator==(const CCmnRegField&) const = default;

    int id = -1;
    CCmnRegFieldConf conf;
    CCmnRegUsageMask usage;
};

void CmnRegWriteField(QDataStream& stream, ECmnStreamTag tag, const CCmnRegField& field);
bool CmnRegReadField(QDataStream& stream, ECmnStreamTag tag, CCmnRegField& field);

/// The three kinds of field differ only in the tag of their stream form.
template<ECmnStreamTag Tag>
struct TCmnRegField : CCmnRegField
{
    void WriteToStream(QDataStream& stream) const { CmnRegWriteField(stream, Tag, *this); }
    bool ReadFromStream(QDataStream& stream) { return CmnRegReadField(stream, Tag, *this); }

    friend QDataStream& operator<<(QDataStream& stream, const TCmnRegField& field)
    {
        field.WriteToStream(stream);
        return stream;
    }
    friend QDataStream& operator>>(QDataStream& stream, TCmnRegField& field)
    {
        field.ReadFromStream(stream);
        return stream;
    }
};

using CCmnRegUserField = TCmnRegField<ECmnStreamTag::UserField>;
/// An inbuilt field whose values stand in the records like those of a user field.
using CCmnRegStoredSystemField = TCmnRegField<ECmnStreamTag::StoredSystemField>;
/// An inbuilt field whose values the register derives.
using CCmnRegComputedSystemField = TCmnRegField<ECmnStreamTag::ComputedSystemField>;
