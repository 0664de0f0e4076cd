#pragma once
// The question that Finish asks before the import where the pedigree is contradicted or guessed.

#include <QString>

struct SBioImportDecision;

/// Where the pedigree that automatic's columns make is contradicted by the table or rests on a guess: the question
/// that Finish asks before the import, in HTML, ending "Do you want to import the file anyway?"; else empty. Nothing
/// is asked of a table whose reading was cancelled.
QString BioImportFinishQuestion(const SBioImportDecision& decision);

/// Where automatic's columns lack the IDs' or a parent's column: a paragraph in HTML on the headings that could have
/// named it and why each was not taken; else empty.
QString BioImportHeadingsNotTakenText(const SBioImportDecision& decision);
