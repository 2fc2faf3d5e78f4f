/*
 * Keeps images scaled to one common size and serves them by index from 1, which leaves 0 free to
 * mean that no image has a key.
 */
#include "controls/grid/cellgridimagelist.h"

namespace vantrel::controls::grid {

int CellGridImageList::add(const QImage& image, const QString& key)
{
    // QImage::scaled ignores the aspect ratio by default, so other proportions are stretched.
    m_images.push_back({image.scaled(m_size), key});
    return count();
}

QImage CellGridImageList::image(int index) const
{
    return index >= 1 && index <= count() ? m_images[std::size_t(index - 1)].image : QImage();
}

int CellGridImageList::indexOfKey(const QString& key) const
{
    if (key.isEmpty())
        return 0;
    // With duplicate keys the image added first wins.
    for (std::size_t i = 0; i < m_images.size(); ++i)
        if (m_images[i].key == key)
            return int(i) + 1;
    return 0;
}

QString CellGridImageList::keyOf(int index) const
{
    return index >= 1 && index <= count() ? m_images[std::size_t(index - 1)].key : QString();
}

} // namespace vantrel::controls::grid
