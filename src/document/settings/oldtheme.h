#pragma once

#include "forms/themes/theme.h"

/// A theme as earlier versions stored it, under other keys. It starts with their defaults, and is never written.
class COldTheme : public CCmnThemeOld
{
public:
    COldTheme();

    /// The same elements under today's keys.
    CCmnTheme Converted() const;
};

QDataStream& operator>>(QDataStream& stream, COldTheme& theme);

/// Converts a stored set of older themes, whose default theme becomes current. A failure leaves `themes` as it was.
[[nodiscard]] bool ReadOldThemes(const QByteArray& bytes, CCmnThemes& themes);
