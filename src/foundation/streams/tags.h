#pragma once

#include <QtGlobal>

/// The byte that opens each streamed type, in order of value so that a clash shows. Files depend on these values.
enum class ECmnStreamTag : quint8 {
    Highlight = 1,
    BitSet = 4,
    NamedItemsSet = 5,
    NamedItemsSortedList = 6,
    Pic = 10,
    PrintParams = 11,
    PrintMargins = 12,
    FieldConf = 39,
    UsageMask = 40,
    Metric = 41,
    UserField = 42,
    IdAllocator = 60,
    Record = 61,
    AnimalRecord = 62,
    Register = 63,
    FieldsSettings = 64,
    StoredSystemField = 65,
    ComputedSystemField = 66,
    AnimalRegister = 99,
    RecordNameFormat = 100,
    InbreedingSettings = 101,
};
