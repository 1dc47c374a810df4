// An error escaping a window's handler: the window tests run on the program's application
// object, so a handler that throws here throws as it would in the program.

#include "Platform/qt/GuardedApplication.h"
#include "Platform/MessageBox.h"
#include "Platform/RunTimeError.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

using namespace platform;

namespace {

struct EscapeCase {
    const char* name;
    std::function<void()> raise;
    std::string text; //!< the box's text
};

class EscapedError : public ::testing::TestWithParam<EscapeCase> {
protected:
    void SetUp() override { ASSERT_NE(dynamic_cast<GuardedApplication*>(qApp), nullptr); }
    ScriptedMessageService boxes;
    MessageServiceScope scope{boxes};
    std::string title = QApplication::applicationName().toStdString();
};

// A button whose slot throws: the click shows the error in a critical box, and the program
// goes on: the next click runs the slot again, with its own box.
TEST_P(EscapedError, ClickShowsTheErrorAndTheProgramGoesOn) {
    QPushButton button(QStringLiteral("Spustit výpočet"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        GetParam().raise();
    });
    boxes.answer(answer::Ok);
    boxes.answer(answer::Ok);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    for (const ScriptedMessageService::Box& box : boxes.boxes()) {
        EXPECT_EQ(box.text, GetParam().text);
        EXPECT_EQ(box.style, 16);
        EXPECT_EQ(box.title, title);
    }
    EXPECT_TRUE(boxes.unexpected().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, EscapedError,
    ::testing::Values(
        EscapeCase{"RunTimeErrorWithSource", [] { platform::raise(err::DivisionByZero, "Výpočet"); },
                   "Výpočet - Chyba č.  11\r\nDivision by zero"},
        EscapeCase{"RunTimeErrorWithoutSource", [] { platform::raise(err::FileNotFound); },
                   "Chyba č.  53\r\nFile not found"},
        EscapeCase{"OwnDescription", [] { platform::raise(-2147220904, "KWELAR", "Databáze nenalezena"); },
                   "KWELAR - Chyba č. -2147220904\r\nDatabáze nenalezena"},
        EscapeCase{"FailedAllocation", [] { throw std::bad_alloc(); }, "Chyba č.  7\r\nOut of memory"},
        EscapeCase{"OtherException", [] { throw std::out_of_range("vector::at"); }, "Chyba\r\nvector::at"},
        EscapeCase{"NoException", [] { throw 42; }, "Chyba\r\nUnknown exception"}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

// An error escaping a timer's handler in the event loop leaves the loop running: the events
// queued after it are still delivered.
TEST(EscapedErrorLoop, EventsAfterTheErrorAreDelivered) {
    ScriptedMessageService boxes;
    MessageServiceScope scope(boxes);
    boxes.answer(answer::Ok);
    bool later = false;
    QTimer::singleShot(0, [] { platform::raise(err::Overflow, "Analýza"); });
    QTimer::singleShot(0, [&] { later = true; });
    QTest::qWait(50);
    EXPECT_TRUE(later);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Analýza - Chyba č.  6\r\nOverflow");
}

} // namespace
