#include "foundation/streams/compressor.h"

#include <QFileDevice>
#include <QVersionNumber>

#include <limits>
#include <zlib.h>

namespace {

constexpr int kMemoryLevel = 8;
/// The most bytes that deflate makes of one byte: a match of 258 bytes coded in two bits.
constexpr qint64 kMostInflatedPerByte = 1032;
/// What zlib may hold back of what it has taken in, and a stream's header and checksum.
constexpr qint64 kInflaterSlack = 1 << 16;
/// With less room, zlib repeats its flush marker for ever.
constexpr int kSmallestBuffer = 8;

int WindowBits(ECmnIOCompressorStreamFormat format)
{
    constexpr int kGzipFraming = 16;
    switch (format) {
    case ECmnIOCompressorStreamFormat::Gzip: return MAX_WBITS + kGzipFraming;
    case ECmnIOCompressorStreamFormat::RawDeflate: return -MAX_WBITS;
    default: return MAX_WBITS;
    }
}

QString ZlibErrorText(const QString& message, int code)
{
    const QString text = QString::fromLatin1(zError(code));
    return message + (text.isEmpty() ? " Unknown error, code " + QString::number(code) : text);
}

QString WriteErrorText(const QIODevice& device)
{
    return "Error writing to underlying device: " + device.errorString();
}

Bytef* ZlibBytes(char* data)
{
    return reinterpret_cast<Bytef*>(data);
}

} // namespace

CCmnIOCompressor::CCmnIOCompressor(QIODevice* device, int compressionLevel, int bufferSize)
    : m_device(device), m_level(compressionLevel), m_zlib(std::make_unique<z_stream>()),
      m_compressed(std::max(bufferSize, kSmallestBuffer), Qt::Uninitialized)
{}

CCmnIOCompressor::~CCmnIOCompressor()
{
    CCmnIOCompressor::close();
}

bool CCmnIOCompressor::IsGzipSupported()
{
    return QVersionNumber::fromString(QLatin1String(zlibVersion())) >= QVersionNumber(1, 2);
}

bool CCmnIOCompressor::open(OpenMode mode)
{
    const OpenMode direction = mode & ReadWrite;
    if (isOpen()) {
        qWarning("CCmnIOCompressor::open: device already open");
        return false;
    }
    if (direction != ReadOnly && direction != WriteOnly) {
        qWarning("CCmnIOCompressor::open: CCmnIOCompressor can only be opened in the ReadOnly or WriteOnly modes");
        return false;
    }
    if (m_device->isOpen() && !(m_device->openMode() & direction)) {
        qWarning("CCmnIOCompressor::open: underlying device must be open in one of the ReadOnly or WriteOnly modes");
        return false;
    }
    m_state = EState::Untouched;
    if (!OpenDevice(mode))
        return false;
    m_deviceSize = direction == ReadOnly && !m_device->isSequential() ? std::optional(m_device->size()) : std::nullopt;
    return StartZlib(direction == ReadOnly) && QIODevice::open(mode);
}

bool CCmnIOCompressor::OpenDevice(OpenMode mode)
{
    m_openedDevice = !m_device->isOpen();
    if (m_openedDevice && !m_device->open(mode))
        return Fail("Error opening underlying device: " + m_device->errorString());
    return true;
}

bool CCmnIOCompressor::StartZlib(bool reading)
{
    if (reading && m_format != ECmnIOCompressorStreamFormat::Zlib && !IsGzipSupported())
        return Fail("The gzip format not supported in this version of zlib.");
    *m_zlib = {};
    m_gathered.resize(0);
    const int bits = WindowBits(m_format);
    const int result = reading
                           ? inflateInit2(m_zlib.get(), bits)
                           : deflateInit2(m_zlib.get(), m_level, Z_DEFLATED, bits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    return result == Z_OK || Fail(ZlibErrorText("Internal zlib error: ", result));
}

void CCmnIOCompressor::close()
{
    if (!isOpen())
        return;
    if (isReadable()) {
        inflateEnd(m_zlib.get());
    } else {
        if (m_state == EState::InStream)
            FlushToDevice(Z_FINISH);
        deflateEnd(m_zlib.get());
    }
    if (m_openedDevice)
        m_device->close();
    QIODevice::close();
}

void CCmnIOCompressor::Flush()
{
    if (isWritable() && !HasError())
        FlushToDevice(Z_SYNC_FLUSH);
}

qint64 CCmnIOCompressor::bytesAvailable() const
{
    if (!isReadable())
        return 0;
    const bool more = m_state == EState::InStream || (m_state == EState::Untouched && m_device->bytesAvailable() > 0);
    return more || QIODevice::bytesAvailable() > 0 ? 1 : 0;
}

std::optional<qint64> CCmnIOCompressor::MostBytesLeft() const
{
    if (!isReadable() || !m_deviceSize)
        return std::nullopt;
    const qint64 buffered = QIODevice::bytesAvailable();
    if (m_state == EState::EndOfStream || m_state == EState::Error)
        return buffered;
    const qint64 compressed = m_zlib->avail_in + std::max<qint64>(0, *m_deviceSize - m_device->pos());
    return buffered + kMostInflatedPerByte * compressed + kInflaterSlack;
}

qint64 CCmnIOCompressor::readData(char* data, qint64 maxSize)
{
    const auto room = uInt(std::min<qint64>(maxSize, std::numeric_limits<uInt>::max()));
    m_zlib->next_out = ZlibBytes(data);
    m_zlib->avail_out = room;
    while (m_zlib->avail_out > 0 && m_state != EState::EndOfStream && !HasError() && FetchInput()) {
        const int result = inflate(m_zlib.get(), Z_SYNC_FLUSH);
        if (result == Z_STREAM_END) {
            m_state = EState::EndOfStream;
            ReturnUnusedInput();
        } else if (result != Z_OK) {
            Fail(ZlibErrorText("Internal zlib error when decompressing: ", result));
            // What a stream that is merely cut short has given is sound; what a damaged one has given is not.
            if (result != Z_BUF_ERROR)
                return -1;
        }
    }
    const qint64 produced = room - m_zlib->avail_out;
    return HasError() && produced == 0 ? -1 : produced;
}

/// Refills zlib's input when it is used up. False on an error, or when the device holds no stream at all.
bool CCmnIOCompressor::FetchInput()
{
    if (m_zlib->avail_in > 0)
        return true;
    const qint64 size = m_device->read(m_compressed.data(), m_compressed.size());
    if (size < 0)
        return Fail("Error reading data from underlying device: " + m_device->errorString());
    m_zlib->next_in = ZlibBytes(m_compressed.data());
    m_zlib->avail_in = uInt(size);
    if (size > 0)
        m_state = EState::InStream;
    return m_state == EState::InStream;
}

void CCmnIOCompressor::ReturnUnusedInput()
{
    while (m_zlib->avail_in > 0)
        m_device->ungetChar(char(m_zlib->next_in[--m_zlib->avail_in]));
}

qint64 CCmnIOCompressor::writeData(const char* data, qint64 size)
{
    for (qint64 taken = 0; taken < size && !HasError();) {
        m_state = EState::InStream;
        const qint64 piece = std::min<qint64>(size - taken, m_compressed.size() - m_gathered.size());
        m_gathered.append(data + taken, piece);
        taken += piece;
        if (m_gathered.size() == m_compressed.size())
            DeflateGathered(Z_NO_FLUSH);
    }
    return HasError() ? -1 : size;
}

/// A file is flushed too, since a full disk shows only when the file's own buffer is written. A write that the system
/// cuts short gives no reason; the next one, for the rest, does.
void CCmnIOCompressor::FlushToDevice(int flushMode)
{
    m_state = EState::InStream;
    auto* file = qobject_cast<QFileDevice*>(m_device);
    if (DeflateGathered(flushMode) && file && !file->flush() && !file->flush())
        Fail(WriteErrorText(*file));
}

bool CCmnIOCompressor::DeflateGathered(int flushMode)
{
    m_zlib->next_in = ZlibBytes(m_gathered.data());
    m_zlib->avail_in = uInt(m_gathered.size());
    int result = Z_OK;
    do {
        m_zlib->next_out = ZlibBytes(m_compressed.data());
        m_zlib->avail_out = uInt(m_compressed.size());
        result = deflate(m_zlib.get(), flushMode);
        // Z_BUF_ERROR only says that nothing was pending.
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            return Fail(ZlibErrorText("Internal zlib error when compressing: ", result));
        if (!PassOn(m_compressed.size() - m_zlib->avail_out))
            return false;
    } while (result == Z_OK && (flushMode == Z_FINISH || m_zlib->avail_out == 0));
    m_gathered.resize(0);
    return true;
}

bool CCmnIOCompressor::PassOn(qint64 size)
{
    for (qint64 done = 0; done < size;) {
        const qint64 written = m_device->write(m_compressed.constData() + done, size - done);
        if (written <= 0)
            return Fail(WriteErrorText(*m_device));
        done += written;
    }
    return true;
}

bool CCmnIOCompressor::Fail(const QString& text)
{
    m_state = EState::Error;
    setErrorString(text);
    return false;
}
