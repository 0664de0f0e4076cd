#pragma once

#include <QIODevice>

#include <memory>
#include <optional>

struct z_stream_s;

enum class ECmnIOCompressorStreamFormat { Zlib = 0, Gzip = 1, RawDeflate = 2 };

/// Inflates or deflates everything that passes to or from another device, which it does not own.
/// After a failed read or write it stays failed; check HasError() after close().
class CCmnIOCompressor : public QIODevice
{
    Q_OBJECT

public:
    /// `bufferSize` is the size of the transfers to and from `device`.
    explicit CCmnIOCompressor(QIODevice* device, int compressionLevel = 6, int bufferSize = 65500);
    /// Closes, and so finishes a stream that is being written.
    ~CCmnIOCompressor() override;

    /// Takes effect at the next open().
    void SetStreamFormat(ECmnIOCompressorStreamFormat format) { m_format = format; }
    ECmnIOCompressorStreamFormat StreamFormat() const { return m_format; }
    static bool IsGzipSupported();

    /// For reading or for writing, not both. Opens the other device if need be, and then closes it again in close().
    bool open(OpenMode mode) override;
    void close() override;
    /// Passes on all that has been written so far.
    void Flush();

    /// Whether anything failed since the last open(); errorString() says what. Damage near the end of a stream, or a
    /// wrong checksum, shows only once the stream has been read to its end.
    bool HasError() const { return m_state == EState::Error; }

    bool isSequential() const override { return true; }
    /// 1 while there may be more to read, else 0.
    qint64 bytesAvailable() const override;
    /// While reading, the most bytes that the stream can still give: deflate makes at most 1032 bytes of one, and the
    /// compressed bytes left are known where the other device is not sequential. Empty where they are not.
    std::optional<qint64> MostBytesLeft() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    enum class EState { Untouched, InStream, EndOfStream, Error };

    bool OpenDevice(OpenMode mode);
    bool StartZlib(bool reading);
    bool FetchInput();
    void ReturnUnusedInput();
    void FlushToDevice(int flushMode);
    bool DeflateGathered(int flushMode);
    bool PassOn(qint64 size);
    bool Fail(const QString& text);

    QIODevice* m_device;
    bool m_openedDevice = false;
    /// The other device's size when it was opened for reading, where it is not sequential; asking again costs a call of
    /// the system for a file.
    std::optional<qint64> m_deviceSize;
    int m_level;
    std::unique_ptr<z_stream_s> m_zlib;
    QByteArray m_compressed;
    /// Written bytes wait here, since a data stream writes a few at a time and each call of zlib is dear.
    QByteArray m_gathered;
    EState m_state = EState::Untouched;
    ECmnIOCompressorStreamFormat m_format = ECmnIOCompressorStreamFormat::Zlib;
};
