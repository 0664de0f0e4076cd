#pragma once

#include "foundation/application/appinfo.h"

#include <QPrinter>

/// Makes PDF output name the application. Inline, so that only the layers which print link Qt Print Support.
inline void CmnSetPrinterCreator(QPrinter* printer)
{
    printer->setCreator(CmnGetAppInfo().applicationTitle);
}
