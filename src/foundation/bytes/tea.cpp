#include "foundation/bytes/tea.h"

namespace {

constexpr quint32 kDelta = 0x9E3779B9;
constexpr quint32 kCycles = 32;

quint32 Mix(quint32 half, quint32 sum, const quint32 halfKey[2])
{
    return ((half << 4) + halfKey[0]) ^ (half + sum) ^ ((half >> 5) + halfKey[1]);
}

} // namespace

void CmnTeaEncipher(const quint32 input[2], quint32 output[2], const quint32 key[4])
{
    output[0] = input[0];
    output[1] = input[1];
    for (quint32 cycle = 1; cycle <= kCycles; ++cycle) {
        output[0] += Mix(output[1], cycle * kDelta, key);
        output[1] += Mix(output[0], cycle * kDelta, key + 2);
    }
}

void CmnTeaDecipher(const quint32 input[2], quint32 output[2], const quint32 key[4])
{
    output[0] = input[0];
    output[1] = input[1];
    for (quint32 cycle = kCycles; cycle >= 1; --cycle) {
        output[1] -= Mix(output[0], cycle * kDelta, key + 2);
        output[0] -= Mix(output[1], cycle * kDelta, key);
    }
}
