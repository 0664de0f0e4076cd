#include "output/printing/printer.h"

#include "widgets/printercreator.h"

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kSmallestPagePoints = 4;

QMarginsF ToPoints(const CCmnPrintMargins& margins)
{
    return {margins.left.ToPixels(kPointsPerInch), margins.top.ToPixels(kPointsPerInch),
            margins.right.ToPixels(kPointsPerInch), margins.bottom.ToPixels(kPointsPerInch)};
}

/// Each test also fails for a margin that is not a number.
bool LeavesAPage(const QMarginsF& margins, const QSizeF& paper)
{
    return margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0 &&
           paper.width() - margins.left() - margins.right() >= kSmallestPagePoints &&
           paper.height() - margins.top() - margins.bottom() >= kSmallestPagePoints;
}

void ApplyMargins(QPrinter& printer, const CCmnPrintMargins& margins)
{
    printer.setFullPage(margins.fullPage);
    if (margins.fullPage || margins.usePrinterDefaults)
        return;

    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    QMarginsF points = ToPoints(margins);
    if (!LeavesAPage(points, layout.fullRect().size()))
        points = ToPoints({});
    // Qt refuses all four margins when one reaches into the edge that the printer cannot print on.
    printer.setPageMargins(points | layout.minimumMargins(), QPageLayout::Point);
}

} // namespace

CCmnPrinter::CCmnPrinter(PrinterMode mode) : QPrinter(mode)
{
    CmnSetPrinterCreator(this);
}

CCmnPrinter::CCmnPrinter(const QPrinterInfo& info, PrinterMode mode) : QPrinter(info, mode)
{
    CmnSetPrinterCreator(this);
}

int CmnFindConfiguredPrinter(const QStringList& installedNames, const QString& name)
{
    const auto found = std::ranges::find_if(
        installedNames, [&](const QString& installed) { return installed.compare(name, Qt::CaseInsensitive) == 0; });
    return found == installedNames.end() ? -1 : int(found - installedNames.begin());
}

QPrinterInfo CmnConfiguredPrinterInfo(const QString& name)
{
    const QStringList names = QPrinterInfo::availablePrinterNames();
    const int index = CmnFindConfiguredPrinter(names, name);
    return index < 0 ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(names[index]);
}

QList<ECmnPaperSize> CmnSupportedPaperSizes(const QPrinterInfo& info)
{
    QList<ECmnPaperSize> sizes;
    for (int number = 0; info.isNull() && number < int(ECmnPaperSize::Custom); ++number)
        sizes << ECmnPaperSize(number);
    for (const QPageSize& page : info.supportedPageSizes()) {
        const ECmnPaperSize size = CmnPaperSizeFromPageSizeId(page.id());
        if (size != ECmnPaperSize::Custom && !sizes.contains(size))
            sizes << size;
    }
    return sizes;
}

std::unique_ptr<CCmnPrinter> CmnCreateConfiguredPrinter(const CCmnPrintParams& params,
                                                        QPageLayout::Orientation orientation)
{
    auto printer = std::make_unique<CCmnPrinter>(CmnConfiguredPrinterInfo(params.printerName));
    const QPageSize::PageSizeId paper = CmnPaperSizeToPageSizeId(params.paperSize);
    if (!params.useDefaultPaperSize && paper != QPageSize::Custom)
        printer->setPageSize(QPageSize(paper));
    printer->setPageOrientation(orientation);
    ApplyMargins(*printer, params.margins);
    return printer;
}

void CmnSetPrintJobName(QPrinter* printer, const QString& subject)
{
    printer->setDocName(CmnGetAppInfo().applicationTitle + " - " + subject);
}
