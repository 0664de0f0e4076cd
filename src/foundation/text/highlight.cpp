#include "foundation/text/highlight.h"

#include "foundation/files/fileaccess.h"
#include "foundation/settings/persistexchange.h"
#include "foundation/streams/color.h"
#include "foundation/streams/datastream.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

enum EPresence : quint8 {
    Bold = 0x01,
    Italic = 0x02,
    TextColor = 0x04,
    HatchColor = 0x08,
    HatchStyle = 0x10,
    Underline = 0x20,
    Decoration = 0x40,
};

quint8 PresenceFlags(const CCmnHighlight& highlight)
{
    const auto flag = [](bool present, EPresence bit) { return present ? int(bit) : 0; };
    return flag(highlight.bold, Bold) | flag(highlight.italic, Italic) | flag(highlight.underline, Underline) |
           flag(highlight.textColor.isValid(), TextColor) | flag(highlight.hatchColor.isValid(), HatchColor) |
           flag(highlight.hatchStyle != 0, HatchStyle) | flag(!highlight.decoration.isEmpty(), Decoration);
}

/// Null when there is no picture.
QPixmap DecorationPixmap(const CCmnHighlight& highlight, const SCmnDecorationCache* cache)
{
    if (cache)
        return cache->loaded ? cache->pixmap : QPixmap();
    return highlight.DecorationPicture();
}

QVariantMap WithPaintingEntries(QVariantMap map, const CCmnHighlight& highlight, const QPixmap& decoration)
{
    if (highlight.textColor.isValid())
        map.insert(kCmnHighlightTextColor, highlight.textColor);
    if (highlight.hatchStyle != 0) {
        map.insert(kCmnHighlightHatchStyle, highlight.hatchStyle);
        if (highlight.hatchColor.isValid())
            map.insert(kCmnHighlightHatchColor, highlight.hatchColor);
    }
    if (!decoration.isNull())
        map.insert(kCmnHighlightDecoration, decoration);
    return map;
}

} // namespace

const QList<SCmnHighlightPreset>& CCmnHighlight::Presets()
{
    static const QList<SCmnHighlightPreset> presets = {
        {"None", {}},
        {"Bold", {.bold = true}},
        {"Italic", {.italic = true}},
        {"Underline", {.underline = true}},
        {"Red", {.textColor = Qt::red}},
        {"Green", {.textColor = Qt::green}},
        {"Blue", {.textColor = Qt::blue}},
    };
    return presets;
}

QString CCmnHighlight::PresetName() const
{
    for (const SCmnHighlightPreset& preset : Presets()) {
        if (preset.highlight == *this)
            return preset.name;
    }
    return "Custom";
}

QFont CCmnHighlight::Font(const QFont& base) const
{
    QFont font = base;
    if (bold)
        font.setWeight(QFont::Bold);
    if (italic)
        font.setStyle(QFont::StyleItalic);
    if (underline)
        font.setUnderline(true);
    return font;
}

QPixmap CCmnHighlight::DecorationPicture() const
{
    QFile file(decoration);
    if (decoration.isEmpty() || !CmnOpenFileToRead(file))
        return {};
    // The open file has forgotten its name, from which the reader would take the format to try first.
    QImageReader reader(&file, QFileInfo(decoration).suffix().toLower().toLatin1());
    return QPixmap::fromImageReader(&reader);
}

void CCmnHighlight::ApplyToItemData(QVariant& data, int role, const QFont& baseFont,
                                    const SCmnDecorationCache* cache) const
{
    if (role == Qt::FontRole) {
        data = Font(data.typeId() == QMetaType::QFont ? data.value<QFont>() : baseFont);
    } else if (role == Qt::DecorationRole) {
        if (const QPixmap pixmap = DecorationPixmap(*this, cache); !pixmap.isNull())
            data = pixmap;
    } else if (role == kCmnHighlightRole && (textColor.isValid() || hatchStyle != 0)) {
        data = WithPaintingEntries(data.toMap(), *this, DecorationPixmap(*this, cache));
    }
}

void CCmnHighlight::Write(QDataStream& stream) const
{
    const quint8 flags = PresenceFlags(*this);
    CmnWriteHeader(stream, ECmnStreamTag::Highlight, 0);
    stream << flags;
    if (flags & TextColor)
        stream << textColor;
    if (flags & HatchColor)
        stream << hatchColor;
    if (flags & HatchStyle)
        stream << qint8(hatchStyle);
    if (flags & Decoration)
        stream << decoration;
}

bool CCmnHighlight::Read(QDataStream& stream)
{
    if (!CmnReadHeader(stream, ECmnStreamTag::Highlight, 0))
        return false;
    const auto flags = CmnRead<quint8>(stream);
    *this = {.bold = bool(flags & Bold), .italic = bool(flags & Italic), .underline = bool(flags & Underline)};
    if (flags & TextColor)
        textColor = CmnReadColor(stream);
    if (flags & HatchColor)
        hatchColor = CmnReadColor(stream);
    if (flags & HatchStyle)
        hatchStyle = CmnRead<qint8>(stream);
    if (flags & Decoration)
        stream >> decoration;
    return CmnIsOk(stream);
}

void CCmnHighlight::Exchange(const CCmnPersistExchange& exchange, const CCmnHighlight& fallback)
{
    exchange.OwnEntry(*this, fallback);
}

bool CCmnHighlight::operator==(const CCmnHighlight& other) const
{
    return bold == other.bold && italic == other.italic && underline == other.underline &&
           textColor == other.textColor && hatchStyle == other.hatchStyle && decoration == other.decoration &&
           (hatchStyle == 0 || hatchColor == other.hatchColor);
}

QByteArray CCmnHighlight::ToByteArray() const
{
    return CmnToBytes(*this);
}

bool CCmnHighlight::FromByteArray(const QByteArray& bytes)
{
    CCmnDataStream stream(bytes);
    return Read(stream);
}

QDataStream& operator<<(QDataStream& stream, const CCmnHighlight& highlight)
{
    highlight.Write(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnHighlight& highlight)
{
    highlight.Read(stream);
    return stream;
}
