#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace vantrel::controls::grid {

// The image list a container lends the grid for row, cell and expand images:
// images of one size, numbered from 1, each with an optional key.
class CellGridImageList {
public:
    explicit CellGridImageList(QSize imageSize) : m_size(imageSize) {}

    int add(const QImage& image, const QString& key = {});   // the new image's index
    int count() const { return int(m_images.size()); }
    QSize imageSize() const { return m_size; }
    QImage image(int index) const;                           // null outside 1..count
    int indexOfKey(const QString& key) const;                // 0 when no image has it
    QString keyOf(int index) const;

private:
    struct Entry {
        QImage image;
        QString key;
    };
    QSize m_size;
    std::vector<Entry> m_images;
};

} // namespace vantrel::controls::grid
