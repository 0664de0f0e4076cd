#pragma once

#include "breeding/animalrecord.h"

#include <vector>

class CBioReg;

/// The animal at position i has the record number i + 1. Parents stand before their offspring.
using CStudbook = std::vector<CBioRegRecord>;

/// Generations of equal size, with a date of birth and eight filled user fields; the same on every run. The last animal
/// is also the first by name, and so the one whose chart a newly opened file shows.
CStudbook GenerateStudbook(int animalCount, int generations = 20);

/// The last `subjectCount` animals, which stay the last, and their ancestors of that many generations.
CStudbook AncestryOfLast(const CStudbook& studbook, int subjectCount, int generations);

/// As a data file whose pedigree chart has six generations. Returns an error text.
[[nodiscard]] QString SaveStudbook(const CStudbook& studbook, const QString& path);
/// As a CSV table with a header, which gives the parents by their IDs.
QByteArray StudbookTable(const CBioReg& reg);
