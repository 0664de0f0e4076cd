#pragma once

#include "support/legacy/bytewriter.h"
#include "support/legacy/recordwriter.h"

inline constexpr const char* kLegacyConfigurations[] = {"bird",    "qmcat",   "cat",   "cavy",   "dog",       "qmdog",
                                                        "generic", "hamster", "horse", "rabbit", "qmgeneric", "rat"};

/// What a legacy file is to hold.
struct SLegacyDatabase
{
    QByteArray configuration = "dog";
    QList<SLegacyRecord> animals;
    QList<SLegacyRecord> contacts;
    QMap<QByteArray, QByteArray> animalSettings;
    /// How many versions each structure is behind the newest; at 12, all are of version 0.
    int age = 0;
};

/// The registers of animals and contacts also get an index, saved searches, tags and every kind of criterion.
SLegacyFile WriteLegacyFile(const SLegacyDatabase& database);

/// A small "dog" file: Zoë, her sire Rex and her dam Šárka, bred by "Mrs Ann O'Neill".
SLegacyDatabase OrvanelKennel();
/// The same as a "qmdog" file.
SLegacyDatabase QuenmarkKennel();
