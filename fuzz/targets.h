#pragma once

#include <QByteArrayList>

/// One kind of file that comes from outside, and all that the program does with it unasked.
struct SFuzzTarget
{
    const char* name;
    /// Returns whether the input was accepted. It may refuse anything, but never crash, hang or hoard memory.
    bool (*run)(const QByteArray& input);
    /// Small sound files that use as much of the format as they can.
    QByteArrayList (*seeds)();
    /// Gets an input that was changed in place past its checksums. Null for a format without any.
    void (*repair)(QByteArray& input) = nullptr;
};

const QList<SFuzzTarget>& FuzzTargets();

/// The input is the content of a pedigree data file before it is deflated.
bool RunDataFile(const QByteArray& input);
QByteArrayList DataFileSeeds();

bool RunLegacyFile(const QByteArray& input);
QByteArrayList LegacyFileSeeds();
void RepairLegacyFile(QByteArray& input);

/// A table, with everything that the wizard deduces from its start accepted.
bool RunCsvFile(const QByteArray& input);
QByteArrayList CsvFileSeeds();

/// A table as the Columns page reads it whole, and the import of what it deduces.
bool RunColumnsFile(const QByteArray& input);
QByteArrayList ColumnsFileSeeds();
