#include "foundation/text/folding.h"

#include <string_view>
#include <vector>

namespace {

struct SIndexFolding
{
    const char* replacement;
    std::u16string_view characters;
};

// clang-format off
constexpr SIndexFolding kIndexFoldings[] = {
    {"2", u"ƻ"},                                {"3", u"Ȝȝ"},
    {"5", u"Ƽƽ"},                               {"A", u"ÀÁÂÃÄÅĀĂĄǍǞǠǺȀȂȦȺ"},
    {"a", u"àáâãäåāăąƛǎǟǡǻȁȃȧ"},                {"B", u"ƁƂƄɃḂ"},
    {"b", u"ƀƃƅḃ"},                             {"C", u"ÇĆĈĊČƇȻ"},
    {"c", u"çćĉċčƈȼ"},                          {"D", u"ÐĎĐƉƊƋḊ"},
    {"d", u"ðďđƌȡḋ"},                           {"E", u"ÈÉÊËĒĔĖĘĚƎƏƐƩƪƷƸǮȄȆȨɆ"},
    {"e", u"èéêëēĕėęěƹƺǝǯȅȇȩɇ"},                {"F", u"ƑḞ"},
    {"f", u"ƒḟ"},                               {"G", u"ĜĞĠĢƓǤǦǴ"},
    {"g", u"ĝğġģǥǧǵ"},                          {"H", u"ĤĦȞ"},
    {"h", u"ĥħȟ"},                              {"I", u"ÌÍÎÏĨĪĬĮİƖƗǏȈȊ"},
    {"i", u"ìíîïĩīĭįıǐȉȋ"},                     {"J", u"ĴɈ"},
    {"j", u"ĵǰȷɉ"},                             {"K", u"ĶƘǨ"},
    {"k", u"ķĸƙǩ"},                             {"L", u"ĹĻĽĿŁȽ"},
    {"l", u"ĺļľŀłƚȴ"},                          {"M", u"ƜṀ"},
    {"m", u"ṁ"},                                {"N", u"ÑŃŅŇŊƝǸȠ"},
    {"n", u"ñńņňŉŋƞǹȵ"},                        {"O", u"ÒÓÔÕÖØŌŎŐƆƟƠǑǪǬǾȌȎȪȬȮȰ"},
    {"o", u"òóôõöøōŏőƍơǒǫǭǿȍȏȫȭȯȱ"},            {"P", u"ÞƤǷṖ"},
    {"p", u"þƥƿṗ"},                             {"Q", u"Ɋ"},
    {"q", u"ɋ"},                                {"R", u"ŔŖŘƦȐȒɌ"},
    {"r", u"ŕŗřȑȓɍ"},                           {"S", u"ŚŜŞŠƧȘṠ"},
    {"s", u"śŝşšſƨșȿṡẛ"},                       {"T", u"ŢŤŦƬƮȚȾṪ"},
    {"t", u"ţťŧƫƭțȶṫ"},                         {"U", u"ÙÚÛÜŨŪŬŮŰŲƯƱǓǕǗǙǛȔȖɄ"},
    {"u", u"ùúûüũūŭůűųưǔǖǘǚǜȕȗ"},               {"V", u"ƲɅ"},
    {"W", u"ŴẀẂẄ"},                             {"w", u"ŵẁẃẅ"},
    {"Y", u"ÝŶŸƔƳȲɎỲ"},                         {"y", u"ýÿŷƴȳɏỳ"},
    {"Z", u"ŹŻŽƵȤ"},                            {"z", u"źżžƶȥɀ"},
    {"AE", u"ÆǢǼ"},                             {"ae", u"æǣǽ"},
    {"db", u"ȸ"},                               {"DZ", u"ǄǱ"},
    {"Dz", u"ǅǲ"},                              {"dz", u"ǆǳ"},
    {"Hu", u"Ƕ"},                               {"hv", u"ƕ"},
    {"IJ", u"Ĳ"},                               {"ij", u"ĳ"},
    {"LJ", u"Ǉ"},                               {"Lj", u"ǈ"},
    {"lj", u"ǉ"},                               {"NJ", u"Ǌ"},
    {"Nj", u"ǋ"},                               {"nj", u"ǌ"},
    {"OE", u"Œ"},                               {"oe", u"œ"},
    {"OI", u"Ƣ"},                               {"oi", u"ƣ"},
    {"OU", u"Ȣ"},                               {"ou", u"ȣ"},
    {"qp", u"ȹ"},                               {"ss", u"ß"},
};

/// The character that each one from U+0080 on is compared as; a blank where it stays itself.
constexpr char16_t kFirstComparisonCode = 0x80;
constexpr std::string_view kComparisonBases =
    "                                " // U+0080
    " !c oY|   a<     +23'u . 1o>   ?" // U+00A0
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPs" // U+00C0
    "aaaaaaaceeeeiiiionooooo ouuuuypy" // U+00E0
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGg" // U+0100
    "GgGgHhHhIiIiIiIiIiIiJjKkKLlLlLlL" // U+0120
    "lLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSs" // U+0140
    "SsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs" // U+0160
    ;
// clang-format on

/// Indexed by character code, as far as the last that folds; null for those that do not.
std::vector<const char*> BuildIndexReplacements()
{
    std::vector<const char*> replacements;
    for (const SIndexFolding& folding : kIndexFoldings) {
        for (const char16_t code : folding.characters) {
            if (code >= replacements.size())
                replacements.resize(code + 1);
            replacements[code] = folding.replacement;
        }
    }
    return replacements;
}

const char* IndexReplacement(char16_t code)
{
    static const std::vector<const char*> replacements = BuildIndexReplacements();
    return code < replacements.size() ? replacements[code] : nullptr;
}

bool IsModifierOrCombining(QChar character)
{
    return character.unicode() >= 0x02B0 && character.unicode() <= 0x036F;
}

QChar FoldForComparison(QChar character, bool caseSensitive)
{
    const std::size_t index = character.unicode() - kFirstComparisonCode;
    if (index < kComparisonBases.size() && kComparisonBases[index] != ' ')
        character = QLatin1Char(kComparisonBases[index]);
    return caseSensitive ? character : character.toUpper();
}

} // namespace

QString CmnNormaliseIndexText(const QString& text, ECmnIndexTextFlags flags)
{
    const bool fold = flags.testFlag(ECmnIndexTextFlag::FoldAccents);
    const bool reduceSpaces = flags.testFlag(ECmnIndexTextFlag::ReduceSpaces);

    QString result;
    result.reserve(text.size());
    bool afterSpace = false;
    for (const QChar character : text) {
        const bool isSpace = character.isSpace();
        if (const char* replacement = fold ? IndexReplacement(character.unicode()) : nullptr)
            result += QLatin1String(replacement);
        else if (!isSpace)
            result += character;
        else if (!reduceSpaces || !afterSpace)
            result += u' ';
        afterSpace = isSpace;
    }
    if (flags.testFlag(ECmnIndexTextFlag::KeepCase))
        return result;
    return std::move(result).toUpper();
}

int CmnCompareFolded(const QString& a, const QString& b, bool caseSensitive)
{
    auto left = a.begin();
    auto right = b.begin();
    while (left != a.end() && right != b.end()) {
        if (IsModifierOrCombining(*left)) {
            ++left;
        } else if (IsModifierOrCombining(*right)) {
            ++right;
        } else {
            const QChar foldedLeft = FoldForComparison(*left++, caseSensitive);
            const QChar foldedRight = FoldForComparison(*right++, caseSensitive);
            if (foldedLeft != foldedRight)
                return foldedLeft < foldedRight ? -1 : 1;
        }
    }
    if (left != a.end())
        return 1;
    return right == b.end() ? 0 : -1;
}

QChar CmnFirstFoldedChar(const QString& text, bool caseSensitive)
{
    for (const QChar character : text) {
        if (!IsModifierOrCombining(character))
            return FoldForComparison(character, caseSensitive);
    }
    return {};
}
