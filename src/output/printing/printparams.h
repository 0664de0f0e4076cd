#pragma once

#include "foundation/lengths/metric.h"
#include "foundation/lengths/papersize.h"

/// How much of the sheet a page may cover.
struct CCmnPrintMargins
{
    static constexpr CCmnMetric kDefaultLength{ECmnMeasurementUnit::Inches, 0.5};

    void Write(QDataStream& stream) const;
    /// Starts from the defaults. A refused record marks the stream corrupt.
    bool Read(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnPrintMargins&) const = default;

    bool usePrinterDefaults = false; ///< The four lengths are kept, but do not apply.
    bool fullPage = false;           ///< The page is the whole sheet, whatever the other members say.
    CCmnMetric left = kDefaultLength;
    CCmnMetric top = kDefaultLength;
    CCmnMetric right = kDefaultLength;
    CCmnMetric bottom = kDefaultLength;
};

/// The printer, paper and margins of a document. The orientation belongs to each form.
struct CCmnPrintParams
{
    void Write(QDataStream& stream) const;
    /// Starts from the defaults. A refused record marks the stream corrupt.
    bool Read(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnPrintParams&) const = default;

    QString printerName; ///< Empty for the system's default printer.
    bool useDefaultPaperSize = true;
    ECmnPaperSize paperSize = ECmnPaperSize::A4;
    CCmnPrintMargins margins;
};

QDataStream& operator<<(QDataStream& stream, const CCmnPrintMargins& margins);
QDataStream& operator>>(QDataStream& stream, CCmnPrintMargins& margins);
QDataStream& operator<<(QDataStream& stream, const CCmnPrintParams& params);
QDataStream& operator>>(QDataStream& stream, CCmnPrintParams& params);
