#pragma once

#include <QStringList>

class CBioReg;
class CCmnProgressDialog;
class QIODevice;
class QWidget;

/// The whole import of an Orvanel or Quenmark file into the register of a new document: reads the open device, asks
/// for the options, remembers them under `path`, and converts the animals.
///
/// Returns a plain text to show to the user, "Import cancelled" among them, and then leaves the register untouched. On
/// success it returns nothing; the register has new fields settings, and `messages` a line for each thing that the user
/// should check. `progress`, `messages` and `parent` may be null.
[[nodiscard]] QString BioLegacyDataImport_ImportFile(CBioReg& reg, CCmnProgressDialog* progress, QStringList* messages,
                                                     const QString& path, QIODevice& device, QWidget* parent);
