#pragma once

#include <QByteArray>
#include <QString>

class CBioReg;
class CDocument;
class CDocumentSettings;

/// Puts the bytes into a temporary file of that name, and returns its path.
QString ScratchFile(const QString& name, const QByteArray& bytes);

/// The content of the document's file, inflated. Ends the process if the document cannot be saved.
QByteArray InflatedFile(CDocument& document, const CDocumentSettings& settings);

/// Runs the pedigree check over all animals, and renders every field of the first few.
void ExerciseRegister(const CBioReg& reg);
