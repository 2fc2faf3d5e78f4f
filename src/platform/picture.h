#pragma once

#include <QImage>
#include <QMetaType>

#include <optional>

namespace vantrel::platform {

// A picture object of the runtime. A property that holds "none" is an empty
// std::optional; a picture object may exist and still hold no image (type
// None), which a layout treats as a picture that draws nothing.
struct Picture {
    enum Type { None = 0, Bitmap = 1, Icon = 3 };   // the runtime's picture types

    Type type = None;
    QImage image;   // bitmaps are opaque; icons carry their transparency as alpha

    static Picture empty() { return {}; }
    static Picture bitmap(const QImage& image) { return {Bitmap, image.convertToFormat(QImage::Format_RGB32)}; }
    static Picture icon(const QImage& image) { return {Icon, image.convertToFormat(QImage::Format_ARGB32)}; }

    // The picture's own size in whole pixels (0 x 0 for an empty one).
    QSize size() const { return type == None ? QSize(0, 0) : image.size(); }

    friend bool operator==(const Picture& a, const Picture& b) { return a.type == b.type && a.image == b.image; }
};

using OptionalPicture = std::optional<Picture>;

} // namespace vantrel::platform

Q_DECLARE_METATYPE(vantrel::platform::Picture)
