/*
 * Answers message boxes from code, so that nothing waits for a user. While a ScopedMsgBoxHandler
 * exists it receives the MsgBox calls, records each request and supplies the answer.
 */
#include "platform/msgbox.h"

#include <gtest/gtest.h>

using namespace vantrel::platform;

TEST(MsgBox, HandlerRecordsAndAnswers)
{
    // The low three bits hold the button set. Masking them removes the icon flag, without which
    // vbYesNo | vbQuestion would not compare equal to vbYesNo.
    ScopedMsgBoxHandler boxes([](const MsgBoxRequest& r) { return (r.buttons & 7) == vbYesNo ? vbNo : vbOK; });
    EXPECT_EQ(MsgBox(QStringLiteral("Sure?"), vbYesNo | vbQuestion, QStringLiteral("T")), vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("Done")), vbOK);
    ASSERT_EQ(boxes.requests().size(), 2u);
    EXPECT_EQ(boxes.requests()[0].prompt, QStringLiteral("Sure?"));
    EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("T"));
    EXPECT_EQ(boxes.requests()[1].buttons, vbOKOnly);
}

TEST(MsgBox, DefaultAnswerIsTheFirstButton)
{
    ScopedMsgBoxHandler boxes;
    EXPECT_EQ(MsgBox(QStringLiteral("?"), vbYesNoCancel), vbYes);
    EXPECT_EQ(MsgBox(QStringLiteral("?"), vbRetryCancel), vbRetry);
    EXPECT_EQ(MsgBox(QStringLiteral("?"), vbAbortRetryIgnore), vbAbort);
    // The icon flag has no influence on which button is first.
    EXPECT_EQ(MsgBox(QStringLiteral("?"), vbOKCancel | vbCritical), vbOK);
}

TEST(MsgBox, HandlersNest)
{
    ScopedMsgBoxHandler outer([](const MsgBoxRequest&) { return vbCancel; });
    {
        ScopedMsgBoxHandler inner([](const MsgBoxRequest&) { return vbYes; });
        EXPECT_EQ(MsgBox(QStringLiteral("a")), vbYes);
    }
    EXPECT_EQ(MsgBox(QStringLiteral("b")), vbCancel);
    // The inner handler took the first box alone; it was not passed on to the outer one.
    EXPECT_EQ(outer.requests().size(), 1u);
}
