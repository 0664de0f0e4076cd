#pragma once

#include <QByteArray>

// A legacy file does not describe its records. It names a configuration of the product that wrote it, such as "dog" or
// "qmcat", whose flags decide which registers, fields and structures it has. They describe the file opened last.

/// False, with no flag set, for an unknown name.
bool BioLegacyDataImport_FillConfigFlags(const QByteArray& configuration);
bool BioLegacyDataImport_HasConfigFlag(const QByteArray& flag);
/// Whether all the blank-separated terms hold. A term is "FLAG", "!FLAG", or several of these joined by "|", of which
/// one must hold. No terms always hold.
bool BioLegacyDataImport_HoldsCondition(const QByteArray& condition);
/// Never 0, and different after every fill.
int BioLegacyDataImport_ConfigStamp();

/// Files without showings leave three ids out of their numbering of fields.
quint64 BioLegacyDataImport_MapStoredFieldId(quint32 stored);
