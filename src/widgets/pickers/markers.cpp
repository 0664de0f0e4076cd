#include "widgets/pickers/markers.h"

namespace {

struct SShape
{
    const char* word;
    QSize size;
    const char* name;
    const char* greyWord = "Gray";
};

constexpr const char* kColors[] = {"blue", "green", "grey", "orange", "purple", "red"};

constexpr SShape kShapes[] = {
    {"block", {16, 16}, "Square", "Grey"},
    {"bullet", {9, 9}, "Bullet", "Grey"},
    {"label", {14, 14}, "Label"},
    {"marker", {13, 13}, "Marker"},
    {"plus", {16, 16}, "Plus"},
    {"minus", {16, 6}, "Minus"},
    {"star", {14, 14}, "Star"},
    {"paw", {15, 14}, "Paw"},
    {"target", {14, 14}, "Target"},
};

constexpr SShape kArrows[] = {
    {"uparrow", {11, 6}, "Arrow Up"},
    {"downarrow", {11, 6}, "Arrow Down"},
    {"leftarrow", {6, 11}, "Arrow Left"},
    {"rightarrow", {6, 11}, "Arrow Right"},
};

SCmnMarker Colored(const QString& color, const SShape& shape)
{
    const QString colorWord = color == "grey" ? shape.greyWord : color.left(1).toUpper() + color.mid(1);
    return {color, shape.word, shape.size, colorWord + ' ' + shape.name};
}

} // namespace

QString SCmnMarker::FileName() const
{
    return (color.isEmpty() ? shape : color + '-' + shape) + QString("-%1x%2.png").arg(size.width()).arg(size.height());
}

QList<SCmnMarker> CmnMarkers()
{
    QList<SCmnMarker> markers;
    for (const SShape& shape : kShapes)
        for (const char* color : kColors)
            markers.append(Colored(color, shape));
    for (const char* color : kColors)
        for (const SShape& arrow : kArrows)
            markers.append(Colored(color, arrow));
    markers.append({
        {"green", "tick", {12, 12}, "Tick"},
        {"red", "cross", {12, 12}, "Cross"},
        {"", "information", {10, 9}, "Info"},
        {"", "rainbow", {14, 14}, "Rainbow"},
        {"", "smiley", {12, 12}, "Smiley"},
        {"", "unhappy", {12, 12}, "Unhappy"},
        {"", "stopsign", {16, 16}, "Stop!"},
        {"", "thumbsdown", {14, 15}, "Thumbs Down"},
        {"", "thumbsup", {14, 15}, "Thumbs Up"},
    });
    return markers;
}
