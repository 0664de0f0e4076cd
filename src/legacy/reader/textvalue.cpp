#include "legacy/reader/textvalue.h"

namespace {

/// By 6-bit code. The table that the earlier products used is not known, so packed texts of their files may come out
/// with wrong letters; the import tells the user which fields to check.
constexpr char kPackedSymbols[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-";
constexpr int kPackedSymbolBits = 6;
static_assert(sizeof(kPackedSymbols) - 1 == 1 << kPackedSymbolBits);

// The first byte of a text that is not token-coded.
constexpr quint8 kFirstPacked = 1;
constexpr quint8 kFirstShortRaw = 128;
constexpr quint8 kLongRaw = 255;

// The first byte of a token-coded text holds its form above the number of tokens.
constexpr int kTokenCountBits = 5;
constexpr quint16 kPlainTextLimit = 0x7FFF;

struct STokenForm
{
    int bits;     ///< Of one token; 0 for a plain text.
    bool hasGaps; ///< A count of blanks stands between two tokens; otherwise there is one blank.
};

constexpr STokenForm kTokenForms[] = {
    {8, false}, {8, true}, {16, false}, {16, true}, {12, false}, {0, false}, {8, true}, {8, true},
};

bool TakeRawText(CBioLegacyRecordBytes& bytes, qsizetype length, QByteArray& text)
{
    QByteArrayView view;
    if (!bytes.TakeBytes(view, length))
        return false;
    text = view.toByteArray();
    return true;
}

bool TakePackedText(CBioLegacyRecordBytes& bytes, int length, QByteArray& text)
{
    CBioLegacyDataImport_InputBitString bits(bytes);
    text.resize(length);
    for (char& symbol : text) {
        quint32 code = 0;
        if (!bits.GetBits(code, kPackedSymbolBits))
            return false;
        symbol = kPackedSymbols[code];
    }
    return true;
}

/// Two 12-bit tokens share the first of their three bytes; `shared` carries it from the even token to the odd one.
bool TakeToken(CBioLegacyRecordBytes& bytes, int bits, int position, quint8& shared, quint16& token)
{
    if (bits == 16)
        return bytes.Take(token);
    const bool even = position % 2 == 0;
    quint8 byte = 0;
    if ((bits == 12 && even && !bytes.Take(shared)) || !bytes.Take(byte))
        return false;
    if (bits == 12)
        token = even ? byte << 4 | shared >> 4 : (shared & 0x0F) << 8 | byte;
    else
        token = byte;
    return true;
}

bool BioLegacyDataImport_DecodeTokenText(CBioLegacyRecordBytes& bytes, quint8 header,
                                         const CBioLegacyDataImport_TokenStore& tokens, QByteArray& text)
{
    const STokenForm form = kTokenForms[header >> kTokenCountBits];
    if (form.bits == 0) {
        quint16 length = 0;
        return bytes.Take(length) && length < kPlainTextLimit && TakeRawText(bytes, length, text);
    }

    quint8 shared = 0;
    for (int position = 0; position < header % (1 << kTokenCountBits); ++position) {
        quint8 blanks = position > 0 ? 1 : 0;
        quint16 token = 0;
        if ((position > 0 && form.hasGaps && !bytes.Take(blanks)) ||
            !TakeToken(bytes, form.bits, position, shared, token))
            return false;
        const std::optional<QByteArrayView> word = tokens.GetToken(token);
        if (!word)
            return false;
        text.append(blanks, ' ').append(*word);
    }
    return true;
}

bool TakeText(CBioLegacyRecordBytes& bytes, quint8 header, CBioLegacyDataImport_TextFieldVal& value)
{
    if (header == kLongRaw) {
        quint32 length = 0;
        return bytes.Take(length) && TakeRawText(bytes, length, value.text);
    }
    if (header >= kFirstShortRaw)
        return TakeRawText(bytes, header - kFirstShortRaw, value.text);
    value.wasPacked = header > kFirstPacked;
    return !value.wasPacked || TakePackedText(bytes, header - kFirstPacked, value.text);
}

} // namespace

std::optional<CBioLegacyDataImport_TextFieldVal>
BioLegacyDataImport_ReadTextVal(CBioLegacyRecordBytes& bytes, const CBioLegacyDataImport_TokenStore* tokens)
{
    CBioLegacyDataImport_TextFieldVal value;
    quint8 header = 0;
    const bool ok =
        bytes.Take(header) && (tokens ? BioLegacyDataImport_DecodeTokenText(bytes, header, *tokens, value.text)
                                      : TakeText(bytes, header, value));
    return ok ? std::optional(value) : std::nullopt;
}
