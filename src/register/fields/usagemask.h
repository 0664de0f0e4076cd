#pragma once

#include <QDataStream>

#include <array>
#include <initializer_list>

/// The usage contexts (0..127) in which a field is shown by default.
class CCmnRegUsageMask
{
public:
    constexpr CCmnRegUsageMask() = default;
    constexpr CCmnRegUsageMask(std::initializer_list<int> contexts)
    {
        for (const int context : contexts)
            Set(context);
    }

    constexpr bool Contains(int context) const { return IsContext(context) && (m_words[context / 64] & Bit(context)); }
    constexpr void Set(int context, bool on = true)
    {
        if (IsContext(context) && Contains(context) != on)
            m_words[context / 64] ^= Bit(context);
    }
    constexpr bool IsEmpty() const { return !m_words[0] && !m_words[1]; }

    constexpr CCmnRegUsageMask operator|(CCmnRegUsageMask other) const
    {
        other.m_words[0] |= m_words[0];
        other.m_words[1] |= m_words[1];
        return other;
    }
    bool operator==(const CCmnRegUsageMask&) const = default;

    friend QDataStream& operator<<(QDataStream& stream, const CCmnRegUsageMask& mask);
    friend QDataStream& operator>>(QDataStream& stream, CCmnRegUsageMask& mask);

private:
    static constexpr bool IsContext(int context) { return context >= 0 && context < 128; }
    static constexpr quint64 Bit(int context) { return quint64(1) << (context % 64); }

    std::array<quint64, 2> m_words{};
};

/// Two contexts that no form asks for. Files carry them in the masks of most fields.
constexpr int kCmnRegGeneralContext = 1;
constexpr int kCmnRegSummaryContext = 2;
