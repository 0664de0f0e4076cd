#include "forms/boxes/fontspec.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

enum EPart { kFamily, kSize, kStyle, kPartCount };

QStringList Parts(const QString& spec)
{
    QStringList parts = spec.split(';');
    if (parts.size() < kPartCount)
        parts.resize(kPartCount);
    return parts;
}

QString DefaultFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString candidate : {"Georgia", "Palatino"}) {
            if (installed.contains(candidate))
                return candidate;
        }
        return QString("Times New Roman");
    }();
    return family;
}

QFont StandInFont(const CCmnFontSpec& spec)
{
    const auto styleHas = [&](const QString& word) { return spec.style.contains(word, Qt::CaseInsensitive); };
    QFont font(spec.family);
    font.setBold(styleHas("Bold"));
    font.setItalic(styleHas("Italic") || styleHas("Oblique"));
    return font;
}

} // namespace

CCmnFontSpec::CCmnFontSpec(const QString& spec)
{
    const QStringList parts = Parts(spec);
    family = parts[kFamily].isEmpty() ? DefaultFamily() : parts[kFamily];
    size = parts[kSize].toInt();
    style = parts[kStyle];
}

QString CCmnFontSpec::ToString() const
{
    return family + ';' + QString::number(size) + ';' + style;
}

QString CmnCompleteFontSpec(const QString& spec, const QString& other)
{
    QStringList parts = Parts(spec);
    const QStringList otherParts = Parts(other);
    for (const EPart part : {kFamily, kSize, kStyle}) {
        if (parts[part].isEmpty() || (part == kSize && parts[part] == "0"))
            parts[part] = otherParts[part];
    }
    return parts.join(';');
}

QString CmnFontSpecWithoutSize(const QString& spec)
{
    QStringList parts = Parts(spec);
    parts[kSize].clear();
    return parts.join(';');
}

QString CmnFontSpecSizeOnly(const QString& spec)
{
    QStringList parts = Parts(spec);
    parts[kFamily].clear();
    parts[kStyle].clear();
    return parts.join(';');
}

QString CmnScaleFontSpec(const QString& spec, int percentage)
{
    CCmnFontSpec scaled(spec);
    const double size = double(scaled.size) * percentage / 100 + 0.5;
    scaled.size = int(std::clamp<double>(size, 0, std::numeric_limits<int>::max()));
    return scaled.ToString();
}

QFont CmnFontFromSpec(const QString& spec, CCmnFontSpec* resolved)
{
    const CCmnFontSpec wanted(spec);
    const bool installed = !wanted.style.isEmpty() && QFontDatabase::styles(wanted.family).contains(wanted.style);
    QFont font =
        installed ? QFontDatabase::font(wanted.family, wanted.style, QFont().pointSize()) : StandInFont(wanted);
    // A style name would override the bold and italic of rich text.
    font.setStyleName({});
    if (wanted.size > 0)
        font.setPointSize(wanted.size);

    if (resolved) {
        *resolved = wanted;
        resolved->size = font.pointSize();
        if (wanted.style.isEmpty())
            resolved->style = QFontDatabase::styleString(font);
    }
    return font;
}
