#pragma once

#include <QStringList>

#include <array>

class CCmnPersistExchange;

/// A named palette of eight colour texts.
struct SCmnColorScheme
{
    const char* key;
    const char* name;
    std::array<const char*, 8> colors;
};

inline constexpr SCmnColorScheme kCmnColorSchemes[] = {
    {"SEPIA", "Sepia", {"white", "#4C2626", "#BA7474", "#E4C6C6", "#FBF7F7", "#F3E5E5", "#E8CECE", "#DEB8B8"}},
    {"DESERT", "Desert", {"white", "#4A402E", "#B09E7C", "#D5CCBB", "#F4F1EC", "#E6DFD2", "#D5CCBB", "#C6BAA2"}},
    {"SLATE", "Slate", {"white", "#243740", "#4F798D", "#AAC4D0", "#EBF3F5", "#D0E3E8", "#AAC4D0", "#91B3C3"}},
    {"HIGHCONTRAST", "High Contrast", {"white", "black", "#888888", "white", "white", "#eeeeee", "yellow", "red"}},
    {"GREY", "Black & White", {"white", "black", "#888888", "#DDDDDD", "#F0F0F0", "#E8E8E8", "#DDDDDD", "#D0D0D0"}},
};

/// Appends to both lists.
void CmnColorSchemeNames(QStringList* keys, QStringList* names);
/// The eight colour texts; those of "GREY" for an unknown key. Keys are case-sensitive.
QStringList CmnColorSchemeColors(const QString& key);
bool CmnIsColorScheme(const QString& key);
QString CmnDefaultColorScheme();
void CmnExchangeColorScheme(QString& key, const CCmnPersistExchange& exchange, const QString& defaultKey);
