#include "foundation/files/filefilters.h"

#include "foundation/application/appinfo.h"

#include <QImageReader>
#include <QImageWriter>

namespace {

constexpr char kTextFiles[] = "Text files";

QStringList TextFileExtensions()
{
    return {"txt", "csv"};
}

QStringList ToTexts(const QList<QByteArray>& formats)
{
    QStringList texts;
    for (const QByteArray& format : formats)
        texts += QString::fromLatin1(format).toLower();
    return texts;
}

CCmnSaveFormat SaveFormat(const QStringList& extensions, const QString& description)
{
    return {CmnFileFilterForExtensions(extensions, description), description, extensions.first()};
}

} // namespace

QString CmnFileFilterForExtensions(const QStringList& extensions, const QString& description)
{
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns += "*." + extension.toLower();
    return description + " (" + patterns.join(u' ') + u')';
}

QString CmnFileFilterForExtension(const QString& extension, const QString& description)
{
    return CmnFileFilterForExtensions({extension}, description);
}

QString CmnTextFileFilter()
{
    return CmnFileFilterForExtensions(TextFileExtensions(), kTextFiles);
}

QString CmnImageFileFilter()
{
    return CmnFileFilterForExtensions(ToTexts(QImageReader::supportedImageFormats()), "Images");
}

void CmnAddFileFilterForExtensions(CCmnAppInfo& info, const QStringList& extensions, const QString& description)
{
    if (!info.openFilter.isEmpty())
        info.openFilter += ";;";
    info.openFilter += CmnFileFilterForExtensions(extensions, description);
    for (const QString& extension : extensions)
        info.openableExtensions += extension.toLower();
}

void CmnAddFileFilter(CCmnAppInfo& info, const QString& extension, const QString& description)
{
    CmnAddFileFilterForExtensions(info, {extension}, description);
}

void CmnAddTextFileFilter(CCmnAppInfo& info)
{
    CmnAddFileFilterForExtensions(info, TextFileExtensions(), kTextFiles);
}

QList<CCmnSaveFormat> CmnImageSaveFormats()
{
    QStringList remaining = ToTexts(QImageWriter::supportedImageFormats());
    QList<CCmnSaveFormat> formats;
    const auto addGroup = [&](QStringList extensions, const QString& description) {
        extensions.removeIf([&](const QString& extension) { return !remaining.contains(extension); });
        remaining.removeIf([&](const QString& extension) { return extensions.contains(extension); });
        if (!extensions.isEmpty())
            formats += SaveFormat(extensions, description);
    };
    addGroup({"jpg", "jpeg"}, "JPEG files");
    addGroup({"tif", "tiff"}, "Tagged Image files");
    addGroup({"png"}, "Portable Network Graphics files");
    addGroup(remaining, "Other image files");
    return formats;
}

QStringList CmnImageSaveFilters()
{
    QStringList filters;
    for (const CCmnSaveFormat& format : CmnImageSaveFormats())
        filters += format.first;
    return filters;
}

QList<CCmnSaveFormat> CmnPdfSaveFormats()
{
    return {SaveFormat({"pdf"}, "PDF files")};
}
