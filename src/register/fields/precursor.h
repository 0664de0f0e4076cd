#pragma once

#include "register/fields/fieldconf.h"
#include "register/fields/usagemask.h"

enum class ECmnRegPrecursorFlag : quint32 {
    Multiline = 0x01,
    SelectWindow = 0x02,
    PrivateDropdownList = 0x04,
    SharedDropdownList = 0x08,
    WordWrap = 0x10,
    Date = 0x20,
    Boolean = 0x40,
    Integer = 0x80,
    FormatParagraphs = 0x100,
};
Q_DECLARE_FLAGS(ECmnRegPrecursorFlags, ECmnRegPrecursorFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnRegPrecursorFlags)

/// The description of a user field that an import or a new document creates. A size of 0 keeps the default.
struct CCmnRegUserFieldPrecursor
{
    /// An empty name switches the shared list off; any other switches it on, and the private list off.
    CCmnRegUserFieldPrecursor& SetStringEditorSharedLookupListName(const QString& name);
    bool operator==(const CCmnRegUserFieldPrecursor&) const = default;

    QString title;
    ECmnRegPrecursorFlags flags;
    int multilineWidth = 0;
    int multilineLines = 0;
    QString sharedListName;
    int textWidth = 0;
    CCmnRegUsageMask usage;
};

CCmnRegFieldConf CmnRegMakeFieldConf(const CCmnRegUserFieldPrecursor& precursor);
