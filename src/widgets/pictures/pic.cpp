#include "widgets/pictures/pic.h"

#include "foundation/files/resolvedpath.h"
#include "foundation/streams/datastream.h"
#include "foundation/text/fill.h"
#include "widgets/pictures/image.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPixmapCache>
#include <QTransform>

namespace {

constexpr quint8 kVersionWithOrientation = 1;

enum EPresent : quint8 {
    kHasFileName = 0x01,
    kHasBytes = 0x02,
    kHasGamma = 0x04,
    kHasBrightness = 0x08,
    kHasContrast = 0x10,
};

quint8 PresentMembers(const CCmnPic& pic)
{
    return (pic.m_fileName.isEmpty() ? 0 : kHasFileName) | (pic.m_bytes.isEmpty() ? 0 : kHasBytes) |
           (pic.m_gamma == CCmnPic::kNeutralGamma ? 0 : kHasGamma) |
           (pic.m_brightness == CCmnPic::kNeutralBrightness ? 0 : kHasBrightness) |
           (pic.m_contrast == CCmnPic::kNeutralContrast ? 0 : kHasContrast);
}

/// Visits the members that `present` announces, in stream order.
template<class Pic, class Visit>
void ForEachPresent(Pic& pic, quint8 present, Visit visit)
{
    if (present & kHasFileName)
        visit(pic.m_fileName);
    if (present & kHasBytes)
        visit(pic.m_bytes);
    if (present & kHasGamma)
        visit(pic.m_gamma);
    if (present & kHasBrightness)
        visit(pic.m_brightness);
    if (present & kHasContrast)
        visit(pic.m_contrast);
}

auto Adjustments(const CCmnPic& pic)
{
    return std::tie(pic.m_gamma, pic.m_brightness, pic.m_contrast, pic.m_flipVertically, pic.m_flipHorizontally,
                    pic.m_rotation);
}

} // namespace

void CCmnPic::Load() const
{
    if (!m_pixmap.isNull() || !m_loadMessage.isEmpty() || IsEmpty())
        return;

    if (!m_bytes.isEmpty()) {
        if (const QImage image = CmnDecodeImage(m_bytes); !image.isNull())
            ApplyAdjustments(image);
    } else if (m_fileName.startsWith(':')) {
        if (!LoadShared(m_fileName))
            m_loadMessage = CmnFill("INTERNAL ERROR: failed to load image '%1'", m_fileName);
    } else {
        const CCmnResolvedPath path(m_fileName);
        if (!LoadShared(path.mappedPath))
            m_loadMessage = CmnResolvedPathMessageText(path, "cannot load image");
    }
}

void CCmnPic::Reload()
{
    m_pixmap = QPixmap();
    m_loadMessage.clear();
}

bool CCmnPic::operator==(const CCmnPic& other) const
{
    return Adjustments(*this) == Adjustments(other) && m_bytes == other.m_bytes &&
           (!m_bytes.isEmpty() || m_fileName == other.m_fileName);
}

bool CCmnPic::LoadShared(const QString& path) const
{
    // With the file's time in the key, a photo that was retouched meanwhile is read again.
    const qint64 modified = QFileInfo(path).fileTime(QFile::FileModificationTime).toMSecsSinceEpoch();
    const QString key = CmnFill("%1,%2,%3,%4,%5,%6,%7,%8", path, m_brightness, m_contrast, m_gamma,
                                int(m_flipVertically), int(m_flipHorizontally), m_rotation, modified);
    if (QPixmapCache::find(key, &m_pixmap))
        return true;

    const QImage image = CmnDecodeImageFile(path);
    if (image.isNull())
        return false;
    ApplyAdjustments(image);
    QPixmapCache::insert(key, m_pixmap);
    return true;
}

void CCmnPic::ApplyAdjustments(const QImage& decoded) const
{
    QImage image = CmnChangeBrightnessContrastGamma(decoded, m_brightness, m_contrast, m_gamma);
    if (m_flipHorizontally || m_flipVertically)
        image.mirror(m_flipHorizontally, m_flipVertically);
    if (m_rotation >= 1 && m_rotation <= 3)
        image = image.transformed(QTransform().rotate(m_rotation * 90));
    m_pixmap = QPixmap::fromImage(std::move(image));
}

QDataStream& operator<<(QDataStream& stream, const CCmnPic& pic)
{
    const quint8 present = PresentMembers(pic);
    CmnWriteHeader(stream, ECmnStreamTag::Pic, kVersionWithOrientation);
    stream << present;
    ForEachPresent(pic, present, [&](const auto& member) { stream << member; });
    return stream << pic.m_flipVertically << pic.m_flipHorizontally << quint8(pic.m_rotation);
}

QDataStream& operator>>(QDataStream& stream, CCmnPic& pic)
{
    pic.Clear();
    const auto version = CmnReadHeader(stream, ECmnStreamTag::Pic, kVersionWithOrientation);
    if (!version)
        return stream;

    ForEachPresent(pic, CmnRead<quint8>(stream),
                   [&](auto& member) { member = CmnRead<std::remove_reference_t<decltype(member)>>(stream); });
    if (*version >= kVersionWithOrientation) {
        stream >> pic.m_flipVertically >> pic.m_flipHorizontally;
        pic.m_rotation = CmnRead<quint8>(stream);
    }
    return stream;
}

CCmnOptionalPic& CCmnOptionalPic::operator=(const CCmnOptionalPic& other)
{
    if (m_pic || other.m_pic)
        Edit() = *other;
    return *this;
}

CCmnOptionalPic& CCmnOptionalPic::operator=(CCmnOptionalPic&& other) noexcept
{
    if (m_pic && other.m_pic)
        *m_pic = std::move(*other.m_pic);
    else if (m_pic)
        *m_pic = CCmnPic();
    else
        m_pic = std::move(other.m_pic);
    return *this;
}

CCmnOptionalPic& CCmnOptionalPic::operator=(const CCmnPic& pic)
{
    Edit() = pic;
    return *this;
}

const CCmnPic& CCmnOptionalPic::operator*() const
{
    static const CCmnPic kNone;
    return m_pic ? *m_pic : kNone;
}

CCmnPic& CCmnOptionalPic::Edit()
{
    if (!m_pic)
        m_pic = std::make_unique<CCmnPic>();
    return *m_pic;
}

QDataStream& operator<<(QDataStream& stream, const CCmnOptionalPic& pic)
{
    return stream << *pic;
}

QDataStream& operator>>(QDataStream& stream, CCmnOptionalPic& pic)
{
    CCmnPic read;
    stream >> read;
    // The file name counts too: beside embedded bytes, equality passes over it.
    if (!(read == CCmnPic() && read.m_fileName.isEmpty()) || pic.m_pic)
        pic = read;
    return stream;
}
