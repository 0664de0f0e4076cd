#pragma once
// Another eight-bit character set that the header line's words show.

#include "foundation/textfiles/letterscharset.h"

#include <QByteArrayView>

#include <optional>

/// Of a file read as Windows-1252 because its letters beyond ASCII are too few to tell its character set: another
/// eight-bit set in which more of the header line's cells beyond ASCII are words of the vocabulary, as Imię and Płeć
/// are in Windows-1250 and are not as Windows-1252 reads them (Imiê, P³eæ); nothing where none names more.
std::optional<SCmnLettersCharset> BioImportCharsetOfTheHeadings(QByteArrayView bytes);
