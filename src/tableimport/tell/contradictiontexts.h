#pragma once
// The sentences on the contradictions, before the import and after it.

#include "tableimport/tell/contradictions.h"

// The sentences on the contradictions that BioImportTooMany judges, before the import and after it.

/// The columns as the page and the messages name them: by their headings, or else as the page heads them.
struct SBioImportLinkNames
{
    QString id;
    QString sire;
    QString dam;
};
SBioImportLinkNames BioImportLinkNames(const CBioImportCols& cols, const QStringList& headers);

/// A sentence on each contradiction that is too many to be a slip of the pen, and after the import on each slip too;
/// none where there is none such. Rows that name their own animal as its parent are counted beside the others, where
/// the question is `asked` for another reason, and after the import whenever there are any. Before the import it says
/// what would be made of it, after the import what was made.
QStringList BioImportContradictionTexts(const SBioImportContradictions& contradictions,
                                        const SBioImportLinkNames& names, bool imported, bool asked = false);
/// What the breeder can do about those contradictions, for the question before the import.
QStringList BioImportContradictionRemedies(const SBioImportContradictions& contradictions,
                                           const SBioImportLinkNames& names);
