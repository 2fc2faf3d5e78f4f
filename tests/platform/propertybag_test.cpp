/*
 * Stores optional pictures and cursors in a PropertyBag and reads them back. An absent optional
 * leaves no entry, and reading a missing entry gives an absent optional again.
 */
#include "platform/picture.h"
#include "platform/propertybag.h"

#include <QCursor>

#include <gtest/gtest.h>

using namespace vantrel::platform;

TEST(PropertyBag, OptionalSettingsRoundTripAndNoneIsNotStored)
{
    PropertyBag bag;
    const Picture picture = Picture::bitmap(QImage(3, 2, QImage::Format_RGB32));
    bag.write(QStringLiteral("Picture"), optionalValue(OptionalPicture(picture)), QVariant());
    // An empty optional becomes a value equal to the default QVariant(), and values equal to their
    // default are skipped.
    bag.write(QStringLiteral("Hover"), optionalValue(OptionalPicture()), QVariant());
    bag.write(QStringLiteral("MouseIcon"), optionalValue(std::optional<QCursor>(QCursor(Qt::CrossCursor))), QVariant());
    bag.write(QStringLiteral("Caption"), QStringLiteral("OK"));

    EXPECT_FALSE(bag.contains(QStringLiteral("Hover")));
    EXPECT_EQ(bag.readOptional<Picture>(QStringLiteral("Picture")), picture);
    EXPECT_EQ(bag.readOptional<Picture>(QStringLiteral("Hover")), std::nullopt);
    const std::optional<QCursor> cursor = bag.readOptional<QCursor>(QStringLiteral("MouseIcon"));
    ASSERT_TRUE(cursor);
    // Only the shape is compared, which is enough to identify a standard cursor.
    EXPECT_EQ(cursor->shape(), Qt::CrossCursor);
    // A value of another type counts as none.
    EXPECT_EQ(bag.readOptional<Picture>(QStringLiteral("Caption")), std::nullopt);
}
