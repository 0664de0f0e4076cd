#pragma once

#include <QtGlobal>

// The markers that open the structures of a legacy file. Those of records stand with their schemas, and those of the
// kinds of criterion in the table of kinds.

enum EBioLegacyWordMarker : quint16 {
    kBioLegacyItemVectorMarker = 0xFD01,
    kBioLegacyTokenStoreMarker = 0xFD02,
    kBioLegacyDataBlobMarker = 0xFD04,
    kBioLegacyRegMarker = 0xFD05,
    kBioLegacyClusterMarker = 0xFD07,
    kBioLegacySkippedVectorMarker = 0xFD09,
    kBioLegacyRegDocMarker = 0xFD0C,
    kBioLegacyEntCompareMarker = 0xFD11,
    kBioLegacyEntMatchMarker = 0xFD12,
    kBioLegacyDocMarker = 0xFD13,
    kBioLegacyColumnDefMarker = 0xFD17,
};

enum EBioLegacyByteMarker : quint8 {
    kBioLegacyCompareCommonMarker = 0x83,
    kBioLegacyCompareArrayMarker = 0x87,
    kBioLegacyMatchCommonMarker = 0x88,
    kBioLegacyMatchArrayMarker = 0x8C,
    kBioLegacyRegIndexMarker = 0x8D,
    kBioLegacyRegMapMarker = 0x8E,
    kBioLegacyTaggedMatchMarker = 0x8F,
    kBioLegacyTaggedCompareMarker = 0x90,
    kBioLegacyTransientStateMarker = 0xA4,
    kBioLegacyAnimalTransientStateMarker = 0xA5,
    kBioLegacyTagMarker = 0xA6,
    kBioLegacyTagListMarker = 0xA7,
};
