#include "foundation/lengths/papersize.h"

#include "foundation/text/fill.h"

#include <algorithm>

namespace {

struct SPaper
{
    ECmnPaperSize size;
    QPageSize::PageSizeId id;
    const char* name;
    const char* dimensions;
};

constexpr SPaper kPapers[] = {
    {ECmnPaperSize::A4, QPageSize::A4, "A4", "210 x 297mm"},
    {ECmnPaperSize::B5, QPageSize::B5, "B5", "176 x 250mm"},
    {ECmnPaperSize::Letter, QPageSize::Letter, "Letter", "8.5 x 11in"},
    {ECmnPaperSize::Legal, QPageSize::Legal, "Legal", "8.5 x 14in"},
    {ECmnPaperSize::Executive, QPageSize::Executive, "Executive", "7.5 x 10in"},
    {ECmnPaperSize::A0, QPageSize::A0, "A0", "841 x 1189mm"},
    {ECmnPaperSize::A1, QPageSize::A1, "A1", "594 x 841mm"},
    {ECmnPaperSize::A2, QPageSize::A2, "A2", "420 x 594mm"},
    {ECmnPaperSize::A3, QPageSize::A3, "A3", "297 x 420mm"},
    {ECmnPaperSize::A5, QPageSize::A5, "A5", "148 x 210mm"},
    {ECmnPaperSize::A6, QPageSize::A6, "A6", "105 x 148mm"},
    {ECmnPaperSize::A7, QPageSize::A7, "A7", "74 x 105mm"},
    {ECmnPaperSize::A8, QPageSize::A8, "A8", "52 x 74mm"},
    {ECmnPaperSize::A9, QPageSize::A9, "A9", "37 x 52mm"},
    {ECmnPaperSize::B0, QPageSize::B0, "B0", "1000 x 1414mm"},
    {ECmnPaperSize::B1, QPageSize::B1, "B1", "707 x 1000mm"},
    {ECmnPaperSize::B10, QPageSize::B10, "B10", "31 x 44mm"},
    {ECmnPaperSize::B2, QPageSize::B2, "B2", "500 x 707mm"},
    {ECmnPaperSize::B3, QPageSize::B3, "B3", "353 x 500mm"},
    {ECmnPaperSize::B4, QPageSize::B4, "B4", "250 x 353mm"},
    {ECmnPaperSize::B6, QPageSize::B6, "B6", "125 x 176mm"},
    {ECmnPaperSize::B7, QPageSize::B7, "B7", "88 x 125mm"},
    {ECmnPaperSize::B8, QPageSize::B8, "B8", "62 x 88mm"},
    {ECmnPaperSize::B9, QPageSize::B9, "B9", "44 x 62mm"},
    {ECmnPaperSize::C5E, QPageSize::C5E, "C5E", "163 x 229mm"},
    {ECmnPaperSize::Comm10E, QPageSize::Comm10E, "U.S. Common 10 Envelope", "105 x 241mm"},
    {ECmnPaperSize::DLE, QPageSize::DLE, "DLE", "110 x 220mm"},
    {ECmnPaperSize::Folio, QPageSize::Folio, "Folio", "210 x 330mm"},
    {ECmnPaperSize::Ledger, QPageSize::Ledger, "Ledger", "431.8 x 279.4mm"},
    {ECmnPaperSize::Tabloid, QPageSize::Tabloid, "Tabloid", "279.4 x 431.8mm"},
    {ECmnPaperSize::Custom, QPageSize::Custom, "Custom", nullptr},
};

template<class Key>
const SPaper* FindPaper(Key SPaper::*member, Key key)
{
    const SPaper* paper = std::ranges::find(kPapers, key, member);
    return paper == std::end(kPapers) ? nullptr : paper;
}

} // namespace

QString CmnPaperSizeName(ECmnPaperSize size, bool withDimensions)
{
    const SPaper* paper = FindPaper(&SPaper::size, size);
    if (!paper)
        return "Unknown";
    return withDimensions && paper->dimensions ? CmnFill("%1 (%2)", paper->name, paper->dimensions) : paper->name;
}

QPageSize::PageSizeId CmnPaperSizeToPageSizeId(ECmnPaperSize size)
{
    const SPaper* paper = FindPaper(&SPaper::size, size);
    return paper ? paper->id : QPageSize::Custom;
}

ECmnPaperSize CmnPaperSizeFromPageSizeId(QPageSize::PageSizeId id)
{
    const SPaper* paper = FindPaper(&SPaper::id, id);
    return paper ? paper->size : ECmnPaperSize::Custom;
}
