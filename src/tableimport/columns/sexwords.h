#pragma once

#include "breeding/sex.h"

#include <QString>

/// The sex of an English word that breeders write for an animal of any species, young, castrated or spayed ones too
/// (Gelding, Wether, Gilt, Barrow, Pullet, Spay): castrated males are males, spayed females females. Unknown for any
/// other word. The word is upper-cased.
EBioSex BioImportSexOfBreedersWord(const QString& upperCasedWord);
