#pragma once

#include "foundation/textfiles/csvformat.h"
#include "foundation/textfiles/textencoding.h"

/// A setting of an import or export: the value that the program proposes, the user's own, and which of them counts.
template<class Value>
struct TCmnAutomaticOrCustom
{
    const Value& Chosen() const { return automatic ? deduced : custom; }

    void SetDeduced(const Value& value)
    {
        deduced = value;
        if (customFollowsDeduced)
            custom = value;
    }

    /// Makes a remembered or prescribed value the one that counts, and keeps it from being replaced.
    void Preset(const Value& value)
    {
        custom = value;
        automatic = customFollowsDeduced = false;
    }

    bool automatic = true;
    /// The custom value may still be replaced, by a deduction or by a remembered value.
    bool customFollowsDeduced = true;
    Value deduced;
    Value custom;
};

using CCmnImportExportTextEncodingBase = TCmnAutomaticOrCustom<CCmnTextEncoding>;
using CCmnImportExportCSVFormatBase = TCmnAutomaticOrCustom<CCmnCSVFormat>;
