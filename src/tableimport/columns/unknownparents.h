#pragma once

#include <QStringView>

#include <span>

// The words and marks that breeders, registries and their programs write where a parent is not known. A parent cell
// means "no animal" only where it says so: any other cell that names no row is a parent without a row of its own.

/// In upper case, with single spaces. A cell says the parent is unknown where, so written, it is one of these, alone
/// or beside a word for the sire or the dam in either order ("Unknown Sire", "Dam not known").
inline constexpr QStringView kBioImportUnknownParentWords[] = {
    // English, as breeders and registries write it, and their abbreviations.
    u"UNKNOWN",
    u"UNK",
    u"UNKN",
    u"UKN",
    u"UNK.",
    u"NOT KNOWN",
    u"NOT RECORDED",
    u"UNRECORDED",
    u"UNREGISTERED",
    u"NONE",
    u"NIL",
    u"N/A",
    u"N.A.",
    u"N/K",
    u"N.N.",
    u"NN",
    // A studbook's marks of a wild-caught founder and of several possible sires.
    u"WILD",
    u"MULT",
    u"MULTIPLE",
    // Marks.
    u"?",
    u"??",
    u"???",
    u"-",
    u"--",
    u"---",
    // Other languages of breeders.
    u"UNBEKANNT",
    u"INCONNU",
    u"INCONNUE",
    u"ONBEKEND",
    u"SCONOSCIUTO",
    u"SCONOSCIUTA",
    u"IGNOTO",
    u"DESCONOCIDO",
    u"DESCONOCIDA",
    u"OKÄND",
    u"UKJENT",
    u"UKENDT",
    u"TUNTEMATON",
    u"NIEZNANY",
    u"NIEZNANA",
    u"NEZNÁMÝ",
    u"NEZNÁMÁ",
    u"ISMERETLEN",
    // As databases and statistics programs write a missing value, and 0 where no row has it.
    u"0",
    u"NA",
    u"NULL",
    u"\\N",
    u"#N/A",
};

/// Beside a word for unknown, the word for either parent, which heads neither parent's column, besides each parent's
/// own words (BioImportIsParentWord).
inline constexpr QStringView kBioImportEitherParentWord = u"PARENT";

/// The cell, trimmed, says that the parent is not known.
bool BioImportSaysParentIsUnknown(QStringView cell);
