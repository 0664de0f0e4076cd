#pragma once

#include "foundation/text/highlight.h"

/// How an animal's full name is put together. By default the title is red and the suffix included.
struct CBioRegRecordNameFormat
{
    CBioRegRecordNameFormat() { titleHighlight.textColor = Qt::red; }

    bool operator==(const CBioRegRecordNameFormat&) const = default;
    bool IsEqual(const CBioRegRecordNameFormat& other) const { return *this == other; }
    void Write(QDataStream& stream) const;
    /// Failure marks the stream.
    bool Read(QDataStream& stream);

    CCmnHighlight titleHighlight;
    bool includeSuffix = true;
};
