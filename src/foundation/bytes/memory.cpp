#include "foundation/bytes/memory.h"

#include <algorithm>
#include <bit>
#include <limits>

void CmnZeroMemory(void* block, std::size_t length)
{
    std::fill_n(static_cast<char*>(block), length, 0);
}

int CmnNextPowerOfTwo(int number)
{
    constexpr int kLargest = 1 << 30;
    return number > kLargest ? 0 : int(std::bit_ceil(unsigned(std::max(number, 1))));
}

qint64 CmnMaxCountForSize(int size)
{
    constexpr qint64 kLargestBlock = qint64(16) * std::numeric_limits<int>::max();
    return kLargestBlock / size;
}
