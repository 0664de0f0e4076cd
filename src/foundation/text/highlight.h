#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QVariant>

class CCmnPersistExchange;
struct SCmnHighlightPreset;

/// The item role whose QVariantMap tells a delegate how to paint a highlight, and the keys of that map.
constexpr int kCmnHighlightRole = 132;
constexpr char kCmnHighlightTextColor[] = "TEXTCOLOR";
constexpr char kCmnHighlightHatchStyle[] = "HATCHSTYLE";
constexpr char kCmnHighlightHatchColor[] = "HATCHCOLOR";
constexpr char kCmnHighlightDecoration[] = "DECORATION";

/// The decoration picture of a highlight, loaded once for many items and roles.
struct SCmnDecorationCache
{
    bool loaded = false;
    QPixmap pixmap;
};

/// How a text is set apart from its neighbours.
class CCmnHighlight
{
public:
    /// The ready-made highlights, "None" first.
    static const QList<SCmnHighlightPreset>& Presets();
    /// The name of the preset that this equals, or "Custom".
    QString PresetName() const;

    /// `base` with this text style switched on; nothing is switched off.
    QFont Font(const QFont& base) const;
    /// The picture beside the text; null where there is none. Its name comes from a data file, so it is read only where
    /// it names a file: a named pipe there would keep the drawing waiting for ever.
    QPixmap DecorationPicture() const;
    /// Adjusts a model item's `data` for the font, decoration or highlight role.
    void ApplyToItemData(QVariant& data, int role, const QFont& baseFont,
                         const SCmnDecorationCache* cache = nullptr) const;

    void Write(QDataStream& stream) const;
    /// Another tag or version marks the stream corrupt and leaves the value unchanged.
    bool Read(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);
    /// Stored under the exchange's own group name.
    void Exchange(const CCmnPersistExchange& exchange, const CCmnHighlight& fallback);

    /// Without a hatch, the hatch colour does not count.
    bool operator==(const CCmnHighlight& other) const;

    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor textColor;   ///< Invalid keeps the surrounding colour.
    QColor hatchColor;  ///< Invalid takes the colour of the pen.
    int hatchStyle = 0; ///< A Qt::BrushStyle; 0 for no hatch.
    QString decoration; ///< The path of a small picture beside the text.
};

struct SCmnHighlightPreset
{
    QString name;
    CCmnHighlight highlight;
};

QDataStream& operator<<(QDataStream& stream, const CCmnHighlight& highlight);
QDataStream& operator>>(QDataStream& stream, CCmnHighlight& highlight);

Q_DECLARE_METATYPE(CCmnHighlight)
