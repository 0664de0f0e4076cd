#pragma once

#include <QFont>
#include <QString>

// A font spec is the text "family;point size;style". Any part may be empty; a size of "0" counts as empty.

/// A parsed font spec.
struct CCmnFontSpec
{
    CCmnFontSpec() = default;
    /// A spec without a family gets the default family of the forms.
    explicit CCmnFontSpec(const QString& spec);

    QString ToString() const;

    QString family;
    /// Points; 0 for none.
    int size = 0;
    QString style;
};

/// `spec` with each empty part taken from `other`.
QString CmnCompleteFontSpec(const QString& spec, const QString& other);
QString CmnFontSpecWithoutSize(const QString& spec);
QString CmnFontSpecSizeOnly(const QString& spec);
/// The result always names a family.
QString CmnScaleFontSpec(const QString& spec, int percentage);

/// Keeps size and style even when the family is not installed and another stands in for it.
/// `resolved` receives family, size and style, with the gaps filled from the font.
QFont CmnFontFromSpec(const QString& spec, CCmnFontSpec* resolved = nullptr);
