#pragma once

#include <QtGlobal>

#include <cstddef>

void CmnZeroMemory(void* block, std::size_t length);

/// The smallest power of two that is at least `number`; 0 when that would not fit an int.
int CmnNextPowerOfTwo(int number);

/// How many elements of a positive size fit the largest block the program will allocate (just under 32 GB).
qint64 CmnMaxCountForSize(int size);
