#include "fuzz/targets.h"

const QList<SFuzzTarget>& FuzzTargets()
{
    static const QList<SFuzzTarget> targets{
        {"datafile", RunDataFile, DataFileSeeds},
        {"legacy", RunLegacyFile, LegacyFileSeeds, RepairLegacyFile},
        {"csv", RunCsvFile, CsvFileSeeds},
        {"columns", RunColumnsFile, ColumnsFileSeeds},
    };
    return targets;
}
