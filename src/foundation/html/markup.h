#pragma once

#include "foundation/html/html.h"

#include <QHash>
#include <QSet>

// The markup in which the texts of form boxes are written:
//
//   [Name]                     the field's values, joined by ", "
//   [$ fields layout size]     several fields with their labels; "@" in place of "$" leaves the labels out.
//                              U, L or B straight after the marker: upper case, lower case, bold labels.
//       fields                 * (the default), a,b,c or !a,b for all but those
//       layout                 L lines, UL bullets, OL numbers, T table, TB bordered table, or a separator (",")
//       size                   a percentage of the base size
//   {S 120} {B} {U} {I}        size, bold, underline, italic, until {/S} {/B} {/U} {/I}
//
// Whatever cannot be understood shows as "!". Braces in a field's value or label are ordinary characters.

/// Far more than a page holds. A short markup can ask for any amount, so no fields are filled in beyond this.
constexpr qsizetype kCmnLongestMarkupHtml = 500'000;

/// The HTML of one line. `values` is keyed by upper-case field name; `allFieldNames` is what "*" stands for.
CCmnHtml CmnMarkupToHtml(const CCmnHtml& line, int baseSizeInPixels, const QHash<QString, CCmnHtmlList>& values,
                         const QStringList& allFieldNames);

struct SMarkupFieldNames
{
    QSet<QString> names;    ///< in upper case; a name with a "-" appears both whole and cut before it
    bool allFields = false; ///< some block asks for all fields, or for all but a few
};

/// The fields whose values a text of any number of lines needs.
SMarkupFieldNames CmnMarkupFieldNames(const CCmnHtml& text);
