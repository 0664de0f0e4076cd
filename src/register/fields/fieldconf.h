#pragma once

#include "foundation/streams/value.h"
#include "foundation/text/textcase.h"

#include <QStringList>

#include <optional>

enum class ECmnRegFieldType {
    Text = 0,
    Boolean = 1,
    Choice = 2,
    Integer = 3,
    Number = 4,
    Percentage = 5, ///< Stored as a fraction: 0.25 is shown as 25%.
    Date = 6,
    MultilineText = 7,
};

enum class ECmnRegFieldConfFlag : quint32 {
    PrivateDropdownList = 0x4,
    WordWrap = 0x8,                  ///< A form may break the text at its blanks.
    KeyField = 0x100,                ///< Shown in the select window.
    LabelAbove = 0x01000000,         ///< In the details window.
    FormatParagraphs = 0x02000000,   ///< Each line is a paragraph: wrapped, tidied, and dropped when blank.
    SharedDropdownList = 0x04000000, ///< Takes precedence over the private list.
    ChoiceRadioButtons = 0x10000000, ///< A Choice field is filled in by radio buttons instead of a dropdown list.
};
Q_DECLARE_FLAGS(ECmnRegFieldConfFlags, ECmnRegFieldConfFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnRegFieldConfFlags)

/// The kind of value that a field of this type stores and reads.
ECmnDataType CmnRegValueKind(ECmnRegFieldType type);

/// The type of one field and its options. Options that belong to other types are kept, without effect.
struct CCmnRegFieldConf
{
    static constexpr ECmnRegFieldConfFlags kDefaultFlags =
        ECmnRegFieldConfFlag::PrivateDropdownList | ECmnRegFieldConfFlag::WordWrap | ECmnRegFieldConfFlag::KeyField |
        ECmnRegFieldConfFlag::FormatParagraphs;
    static constexpr int kAutomaticPrecision = -1; ///< As many decimals as the value has.
    static constexpr int kMaxPrecision = 10;
    static constexpr int kMaxWidth = 200;
    static constexpr int kMaxLines = 50;

    CCmnRegFieldConf() = default;
    explicit CCmnRegFieldConf(ECmnRegFieldType type, ECmnRegFieldConfFlags flags = kDefaultFlags)
        : type(type), flags(flags)
    {}

    bool Has(ECmnRegFieldConfFlag flag) const { return flags.testFlag(flag); }
    ECmnDataType ValueKind() const { return CmnRegValueKind(type); }
    /// What a new record holds in this field; invalid for nothing.
    QVariant InitialValue() const;

    void WriteToStream(QDataStream& stream) const;
    bool ReadFromStream(QDataStream& stream);
    bool operator==(const CCmnRegFieldConf&) const = default;

    ECmnRegFieldType type = ECmnRegFieldType::Text;
    ECmnRegFieldConfFlags flags = kDefaultFlags;
    QString trueLabel = "Yes";
    QString falseLabel = "No";
    QStringList choices;
    int defaultChoice = -1; ///< An index into the choices, or -1.
    int width = 25;         ///< Of the editor, in average characters.
    int lines = 4;
    std::optional<double> minimum; ///< In the unit of the stored value.
    std::optional<double> maximum;
    CCmnValue defaultValue; ///< Counts only while it is of the field's value kind.
    int precision = kAutomaticPrecision;
    ECmnTextCase textCase = ECmnTextCase::None;
    QString sharedListName;
};
