#include "tableimport/tell/namefieldsnote.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "tableimport/decide/linking/parentnamecolumns.h"

namespace {

using enum EBioImportColKind;

/// The user field that gives the parent by name where its ID is empty, or -1.
qsizetype NamesField(const CBioImportCols& cols, EBioImportColKind idKind)
{
    const qsizetype names = BioImportParentNamesBesideIds(cols, idKind);
    return names >= 0 && cols.columns[names].kind == UserField ? names : -1;
}

} // namespace

QString BioImportParentNamesNote(const CBioImportCols& cols, const QStringList& headers)
{
    QStringList clauses;
    for (const auto& [idKind, term] : {std::pair(SireId, EBioTerm::Sire), std::pair(DamId, EBioTerm::Dam)}) {
        const qsizetype names = NamesField(cols, idKind);
        if (names < 0)
            continue;
        const char* text = clauses.isEmpty() ? "where %1 is empty, a row gives its %2 by the name in %3"
                                             : "where %1 is empty, its %2 by the name in %3";
        clauses << CmnFill(text, BioImportQuotedColumnName(headers, cols.Position(idKind)),
                           BioTerm(term, EBioTermFlag::LowerCase), BioImportQuotedColumnName(headers, names));
    }
    if (clauses.isEmpty())
        return {};
    QString note = clauses.join("; ") + '.';
    note[0] = note[0].toUpper();
    return note;
}
