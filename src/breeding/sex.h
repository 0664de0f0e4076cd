#pragma once

/// Also the side of a pedigree: the sire's or the dam's.
enum class EBioSex { Unknown = 0, Male = 1, Female = 2 };
