#pragma once

#include <QtGlobal>

// One 64-bit block through the Tiny Encryption Algorithm, 32 cycles. Input and output may be the same block.

void CmnTeaEncipher(const quint32 input[2], quint32 output[2], const quint32 key[4]);
void CmnTeaDecipher(const quint32 input[2], quint32 output[2], const quint32 key[4]);
