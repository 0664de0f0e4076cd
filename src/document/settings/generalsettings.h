#pragma once

#include "breeding/nameformat.h"
#include "forms/streamed.h"

/// How a document shows the names of its animals, and how it stores the photos chosen from now on.
struct CDocumentGeneralSettings : TCmnStreamed<CDocumentGeneralSettings>
{
    void Reset() { *this = {}; }
    void Write(QDataStream& stream) const;
    /// Starts from the defaults.
    [[nodiscard]] bool Read(QDataStream& stream);
    bool operator==(const CDocumentGeneralSettings&) const = default;

    bool embedPhotos = false; ///< Otherwise only a photo's path is stored.
    CBioRegRecordNameFormat nameFormat;
};
