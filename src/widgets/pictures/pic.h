#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

#include <memory>

class QDataStream;

/// A picture: where its image comes from, the adjustments that the user made to it, and the pixmap that results.
/// Whoever changes a member after Load() calls Reload(). No range is checked here.
class CCmnPic
{
public:
    static constexpr int kNeutralGamma = 100;
    static constexpr int kNeutralBrightness = 0;
    static constexpr int kNeutralContrast = 100;

    bool IsEmpty() const { return m_fileName.isEmpty() && m_bytes.isEmpty(); }
    void Clear() { *this = CCmnPic(); }

    /// Produces Pixmap() or else LoadMessage(), unless one of them is there already. Shows nothing.
    /// Embedded bytes that are no image give neither.
    void Load() const;
    /// Forgets the result of Load().
    void Reload();
    const QPixmap& Pixmap() const { return m_pixmap; }
    /// Plain text.
    const QString& LoadMessage() const { return m_loadMessage; }

    /// Ignores the result of Load(), and the file name beside embedded bytes.
    bool operator==(const CCmnPic& other) const;

    QString m_fileName;          ///< The path as chosen, before folder mapping, or a resource name beginning with ":".
    QByteArray m_bytes;          ///< The whole image file; takes precedence over the file name.
    int m_gamma = kNeutralGamma; ///< In percent.
    int m_brightness = kNeutralBrightness; ///< In percent of full scale.
    int m_contrast = kNeutralContrast;     ///< In percent.
    bool m_flipVertically = false;
    bool m_flipHorizontally = false;
    int m_rotation = 0; ///< Quarter turns clockwise; only 1, 2 and 3 rotate.

private:
    bool LoadShared(const QString& path) const;
    void ApplyAdjustments(const QImage& decoded) const;

    mutable QPixmap m_pixmap;
    mutable QString m_loadMessage;
};

QDataStream& operator<<(QDataStream& stream, const CCmnPic& pic);
QDataStream& operator>>(QDataStream& stream, CCmnPic& pic);

/// A picture that most of its owners never get: until one is set, it takes the room of a pointer, and reads as an empty
/// picture. Copies are whole copies. Once made, the picture stays where it is, so that Edit() may be held: assignments
/// change it in place.
class CCmnOptionalPic
{
public:
    CCmnOptionalPic() = default;
    CCmnOptionalPic(const CCmnOptionalPic& other) { *this = other; }
    CCmnOptionalPic(CCmnOptionalPic&&) noexcept = default;
    CCmnOptionalPic& operator=(const CCmnOptionalPic& other);
    CCmnOptionalPic& operator=(CCmnOptionalPic&& other) noexcept;
    CCmnOptionalPic& operator=(const CCmnPic& pic);

    const CCmnPic& operator*() const;
    const CCmnPic* operator->() const { return &**this; }
    /// The picture to change, made first if there was none.
    CCmnPic& Edit();

    bool operator==(const CCmnOptionalPic& other) const { return **this == *other; }

private:
    friend QDataStream& operator>>(QDataStream& stream, CCmnOptionalPic& pic);

    std::unique_ptr<CCmnPic> m_pic;
};

QDataStream& operator<<(QDataStream& stream, const CCmnOptionalPic& pic);
/// Holds a picture only where the stream's differs from an empty one.
QDataStream& operator>>(QDataStream& stream, CCmnOptionalPic& pic);
