#pragma once

#include <QString>

#include <array>

// The theme elements from which boxes inherit.
inline const QString kCmnDefaultKey = "CMN-DEFAULT";
inline const QString kCmnHeaderKey = "CMN-HEADER";
inline const QString kCmnFooterKey = "CMN-FOOTER";

/// The two theme elements of a box, and what the user is told the box is called.
struct SCmnThemedBox
{
    QString name;
    QString layoutKey;
    QString dataKey;

    /// The keys are the stem followed by "-LAYOUT" and "-DATA".
    static SCmnThemedBox FromStem(const QString& stem, const QString& name = {})
    {
        return {name, stem + "-LAYOUT", stem + "-DATA"};
    }

    bool Exists() const { return !layoutKey.isEmpty() && !dataKey.isEmpty(); }
};

/// The boxes for logos and signatures at the ends of the header and the footer, in the order in which they are stored.
enum class ECmnOrnament { LeftHeader, RightHeader, LeftFooter, RightFooter };

inline constexpr std::array kCmnOrnaments = {ECmnOrnament::LeftHeader, ECmnOrnament::RightHeader,
                                             ECmnOrnament::LeftFooter, ECmnOrnament::RightFooter};

constexpr bool CmnIsHeaderOrnament(ECmnOrnament ornament)
{
    return ornament == ECmnOrnament::LeftHeader || ornament == ECmnOrnament::RightHeader;
}

/// One value for each ornament.
template<class T>
struct TCmnPerOrnament
{
    T& operator[](ECmnOrnament ornament) { return values[size_t(ornament)]; }
    const T& operator[](ECmnOrnament ornament) const { return values[size_t(ornament)]; }
    bool operator==(const TCmnPerOrnament&) const = default;

    std::array<T, kCmnOrnaments.size()> values{};
};

/// Which of the standard boxes a kind of form has, and where their look comes from.
struct CCmnThemedFormConfig
{
    SCmnThemedBox root;
    TCmnPerOrnament<SCmnThemedBox> ornaments;
    /// The header's boxes inherit from "CMN-HEADER" before "CMN-DEFAULT".
    bool headerInherits = false;
    /// The footer's boxes inherit from "CMN-FOOTER" before "CMN-DEFAULT".
    bool footerInherits = false;
};
