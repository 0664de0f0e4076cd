#pragma once

#include "foundation/streams/tags.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QString>

#include <optional>
#include <type_traits>

/// A data stream in the one format that the program stores: version 12, big-endian, double precision.
class CCmnDataStream : public QDataStream
{
public:
    explicit CCmnDataStream(QIODevice* device);
    /// Reads from `bytes`.
    explicit CCmnDataStream(const QByteArray& bytes);
    /// Writes into `bytes`, replacing what it held.
    explicit CCmnDataStream(QByteArray* bytes);

private:
    void SetFormat();
};

inline bool CmnIsOk(const QDataStream& stream)
{
    return stream.status() == QDataStream::Ok;
}

/// Marks the stream as corrupt, unless it has failed already, and returns false.
bool CmnRefuse(QDataStream& stream);

/// The most characters that one text (a name, a field's value) may have in a data file: far more than any breeder
/// writes, and the one bound that the reader, the writer, the table import and the editors of texts keep alike.
constexpr qsizetype kCmnMostTextCharacters = qsizetype(8) << 20;

/// The most bytes that one text, and one array of bytes (a photo, a part of the settings), may have in a stream: a
/// bound on what a file that claims more makes the program allocate. The settings of a data file together hold no more
/// than one array may.
constexpr qint64 kCmnMostTextBytes = kCmnMostTextCharacters * qint64(sizeof(char16_t));
constexpr qint64 kCmnMostByteArrayBytes = qint64(256) << 20;

/// Whether a data file can hold the text, or the array of bytes.
inline bool CmnFitsInDataFile(const QString& text)
{
    return text.size() <= kCmnMostTextCharacters;
}
inline bool CmnFitsInDataFile(const QByteArray& bytes)
{
    return bytes.size() <= kCmnMostByteArrayBytes;
}

/// Reads a text or an array of bytes without trusting its length: a length past the bound above, or past what the
/// stream can still hold, marks the stream as corrupt before anything is allocated for it.
void CmnReadBounded(QDataStream& stream, QString& text);
void CmnReadBounded(QDataStream& stream, QByteArray& bytes);
/// The same, with a lower bound than kCmnMostByteArrayBytes.
void CmnReadBounded(QDataStream& stream, QByteArray& bytes, qint64 most);
/// Passes over an array of bytes, refusing it where CmnReadBounded() would, without holding any of it.
void CmnSkipBounded(QDataStream& stream);

/// Reads one value; a default one if the stream fails.
template<class T>
T CmnRead(QDataStream& stream)
{
    T value{};
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>)
        CmnReadBounded(stream, value);
    else
        stream >> value;
    return value;
}

void CmnWriteHeader(QDataStream& stream, ECmnStreamTag tag, quint8 version);

/// Reads a tag byte and a version byte and returns the version. Refuses another tag, or a version after `newest`.
[[nodiscard]] std::optional<int> CmnReadHeader(QDataStream& stream, ECmnStreamTag tag, int newest);

/// Reads a 32-bit count and calls `readItem` that often. The count is not trusted: nothing is reserved, a negative
/// one is refused, and reading stops as soon as the stream fails.
template<class ReadItem>
bool CmnReadCounted(QDataStream& stream, ReadItem&& readItem)
{
    const auto count = CmnRead<qint32>(stream);
    if (count < 0)
        return CmnRefuse(stream);
    for (qint32 i = 0; i < count && CmnIsOk(stream); ++i)
        readItem();
    return CmnIsOk(stream);
}

/// Reads a 32-bit count and the items. On failure the list is empty.
template<class T>
bool CmnReadList(QDataStream& stream, QList<T>& list)
{
    list.clear();
    if (!CmnReadCounted(stream, [&] { list.append(CmnRead<T>(stream)); }))
        list.clear();
    return CmnIsOk(stream);
}

template<class List>
void CmnWriteList(QDataStream& stream, const List& list)
{
    stream << qint32(list.size());
    for (const auto& item : list)
        stream << item;
}

/// The stream form of a value, as settings tables hold it.
template<class T>
QByteArray CmnToBytes(const T& value)
{
    QByteArray bytes;
    CCmnDataStream stream(&bytes);
    stream << value;
    return bytes;
}

/// Reads a value from its stream form. On failure `value` is unchanged.
template<class T>
[[nodiscard]] bool CmnFromBytes(const QByteArray& bytes, T& value)
{
    CCmnDataStream stream(bytes);
    T read = value;
    stream >> read;
    if (CmnIsOk(stream))
        value = std::move(read);
    return CmnIsOk(stream);
}
