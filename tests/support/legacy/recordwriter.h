#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>

#include <functional>

enum class ELegacyTextForm {
    Automatic, ///< Raw, or 16-bit tokens in a token-coded field.
    LongRaw,
    Packed,
    // For token-coded fields only. Without gaps, words must be one blank apart.
    Tokens8,
    Tokens8WithGaps,
    Tokens12,
    Tokens16WithGaps,
    Untokenized,
};

struct SLegacyText
{
    SLegacyText(const char* text = "", ELegacyTextForm form = ELegacyTextForm::Automatic) : bytes(text), form(form) {}

    QByteArray bytes; ///< Windows-1252.
    ELegacyTextForm form;
};

struct SLegacyDate
{
    int year = 0;
    int month = 0;
    int day = 0;
};

/// An animal or contact, with its values by field. Those that its version lacks are not written.
struct SLegacyRecord
{
    int id = 0;
    QMap<int, SLegacyText> texts;
    QMap<int, bool> bools;
    QMap<int, SLegacyDate> dates;
    QMap<int, int> refs;
    QMap<int, quint32> amounts;
    QMap<int, int> ints;
    QMap<int, int> minutes;
    int version = -1; ///< -1 for the newest.
    std::function<void(QByteArray&)> damage;
};

/// Encodes the animals or contacts of a file of that configuration, and collects the words of their token-coded texts.
class CLegacyRecordWriter
{
public:
    CLegacyRecordWriter(const QByteArray& configuration, bool animals);

    QByteArray Encode(const SLegacyRecord& record);
    /// By field.
    const QMap<int, QByteArrayList>& Words() const { return m_words; }

private:
    struct SKind;

    QByteArray EncodeText(int field, const SLegacyText& text);
    QByteArray EncodeTokens(int field, const SLegacyText& text);
    int Token(int field, const QByteArray& word);

    const SKind& m_kind;
    char m_species;
    QList<int> m_tokenFields;
    QMap<int, QByteArrayList> m_words;
    QHash<std::pair<int, QByteArray>, int> m_tokens;
};
