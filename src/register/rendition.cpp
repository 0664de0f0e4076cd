#include "register/rendition.h"

#include "foundation/dates/date.h"
#include "foundation/settings/systemsettings.h"
#include "foundation/text/numbertext.h"
#include "register/fields/fieldconf.h"

#include <QLocale>

namespace {

constexpr QChar kNoBreakSpace = QChar::Nbsp;

/// The number of a Number or Percentage field, without the percent sign.
QString NumberText(const QVariant& value, const CCmnRegFieldConf& conf)
{
    double number = value.toDouble();
    if (conf.type == ECmnRegFieldType::Percentage) {
        constexpr int kSinglePrecisionDigits = 6;
        number = QString::number(number * 100, 'g', kSinglePrecisionDigits).toDouble();
    }
    if (conf.precision == CCmnRegFieldConf::kAutomaticPrecision)
        return QString::number(number, 'f', QLocale::FloatingPointShortest);
    return CmnDoubleToText(number, conf.precision);
}

QString MultilineText(const QString& text, const CCmnRegFieldConf& conf, ECmnRegMultilineMode mode)
{
    if (mode == ECmnRegMultilineMode::JoinLines)
        return text.simplified();
    if (!conf.Has(ECmnRegFieldConfFlag::FormatParagraphs))
        return text;
    QStringList paragraphs;
    for (const QString& line : text.split('\n'))
        paragraphs.append(line.simplified());
    paragraphs.removeAll(QString());
    return paragraphs.join('\n');
}

QString PlainText(const QVariant& value, const CCmnRegFieldConf& conf, ECmnRegMultilineMode mode)
{
    switch (conf.type) {
    case ECmnRegFieldType::Text: {
        const QString text = CmnApplyTextCase(value.toString(), conf.textCase);
        return mode == ECmnRegMultilineMode::JoinLines ? text.simplified() : text;
    }
    case ECmnRegFieldType::MultilineText: return MultilineText(value.toString(), conf, mode);
    case ECmnRegFieldType::Boolean: return value.toBool() ? conf.trueLabel : conf.falseLabel;
    case ECmnRegFieldType::Number: return NumberText(value, conf);
    case ECmnRegFieldType::Percentage: return NumberText(value, conf) + '%';
    case ECmnRegFieldType::Date: return value.value<CCmnDate>().ToText(CmnSystemSettingsConst()->inputDateFormat);
    case ECmnRegFieldType::Choice:
    case ECmnRegFieldType::Integer: break;
    }
    return value.toString();
}

CCmnHtml Markup(QString text, const CCmnRegFieldConf& conf)
{
    if (conf.type == ECmnRegFieldType::Text && !conf.Has(ECmnRegFieldConfFlag::WordWrap))
        text.replace(' ', kNoBreakSpace);
    else if (conf.type == ECmnRegFieldType::MultilineText) // keeps indents and runs of blanks
        text.replace("\n ", QString('\n') + kNoBreakSpace).replace("  ", QString(kNoBreakSpace) + ' ');
    return CCmnHtml::FromMultilineText(text);
}

} // namespace

CCmnRegFieldText::CCmnRegFieldText(const QString& text, const CCmnHtml& markup, ECmnRegFieldFormats formats)
{
    if (formats & ECmnRegFieldFormat::PlainText)
        plainText = text;
    if (formats & ECmnRegFieldFormat::Html)
        html = markup;
    if (formats & ECmnRegFieldFormat::HtmlList && !markup.IsEmpty())
        htmlList.append(markup);
}

CCmnRegFieldText CmnRegRenderValue(const QVariant& value, const CCmnRegFieldConf& conf,
                                   const CCmnRegFieldRendition& rendition)
{
    if (!value.isValid())
        return {};
    const QString text = PlainText(value, conf, rendition.multiline);
    const bool wantsMarkup = rendition.formats != ECmnRegFieldFormat::PlainText;
    return {text, wantsMarkup ? Markup(text, conf) : CCmnHtml(), rendition.formats};
}

CCmnExportDataStyle CmnRegExportStyle(const CCmnRegFieldConf& conf)
{
    switch (conf.type) {
    case ECmnRegFieldType::Boolean: return {ECmnExportDataKind::YesNo};
    case ECmnRegFieldType::Integer: return {ECmnExportDataKind::Integer};
    case ECmnRegFieldType::Number:
    case ECmnRegFieldType::Percentage: return {ECmnExportDataKind::Decimal};
    case ECmnRegFieldType::Date: return {ECmnExportDataKind::Date};
    default: return {};
    }
}

CCmnExportDatum CmnRegExportValue(const QVariant& value, const CCmnRegFieldConf& conf, const CCmnExportDataStyle& style)
{
    if (!value.isValid())
        return {};
    if (conf.type == ECmnRegFieldType::Date && !style.pattern.isEmpty()) {
        const auto date = value.value<CCmnDate>();
        const QString text = date.ToText(style.pattern);
        return {text, text, date};
    }
    const QString text = PlainText(value, conf, ECmnRegMultilineMode::KeepLineBreaks);
    switch (conf.type) {
    case ECmnRegFieldType::Boolean: return {value.toBool() ? "1" : "0", text};
    case ECmnRegFieldType::Percentage: return {NumberText(value, conf), text};
    case ECmnRegFieldType::MultilineText: return {value.toString(), value.toString()}; // as typed
    default: return {text, text};
    }
}

QHash<QString, CCmnHtmlList> CmnRegRenditionsToHtmlLists(const QHash<QString, CCmnRegFieldText>& fields)
{
    QHash<QString, CCmnHtmlList> lists;
    for (const auto& [name, text] : fields.asKeyValueRange())
        lists.insert(name, text.htmlList);
    return lists;
}
