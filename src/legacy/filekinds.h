#pragma once

#include <QString>

// The data files of the two earlier products, Orvanel ("Ov") and Quenmark ("Qm").

/// An extension is given without its dot, in any case.
bool BioLegacyDataImport_IsOvExtension(const QString& extension);
bool BioLegacyDataImport_IsQmExtension(const QString& extension);
bool BioLegacyDataImport_IsLegacyExtension(const QString& extension);

/// For the file dialogs of the two import commands.
QString BioLegacyDataImport_OvFileFilter();
QString BioLegacyDataImport_QmFileFilter();
