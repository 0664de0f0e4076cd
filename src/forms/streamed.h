#pragma once

#include "foundation/streams/datastream.h"

/// Gives a value with `Write(QDataStream&)` and `bool Read(QDataStream&)` its stream operators and byte-array forms.
template<class Value>
struct TCmnStreamed
{
    QByteArray ToByteArray() const { return CmnToBytes(static_cast<const Value&>(*this)); }
    /// On failure the value is unchanged.
    [[nodiscard]] bool FromByteArray(const QByteArray& bytes)
    {
        return CmnFromBytes(bytes, static_cast<Value&>(*this));
    }

    friend QDataStream& operator<<(QDataStream& stream, const Value& value)
    {
        value.Write(stream);
        return stream;
    }

    friend QDataStream& operator>>(QDataStream& stream, Value& value)
    {
        if (!value.Read(stream))
            CmnRefuse(stream);
        return stream;
    }

    /// Lets the value default its own comparison.
    bool operator==(const TCmnStreamed&) const = default;
};
