#pragma once

#include <QStringList>

class CBioLegacyDataImport_OvDoc;
class CBioReg;
class CCmnProgressDialog;
struct CBioLegacyDataImportParams;

/// Replaces the animals of the register by those of the document, and gives it a user field for each included field.
/// Parents are linked as the file has them, loops included. It cannot fail or be cancelled; what the user should check
/// is appended to `messages`, as plain text. `progress` and `messages` may be null.
void BioRegImportLegacyFile(CBioReg& reg, CCmnProgressDialog* progress, QStringList* messages,
                            CBioLegacyDataImport_OvDoc& doc, const CBioLegacyDataImportParams& params);
