// An error escaping a window's handler: the window tests run on the program's application
// object, so a handler that throws here throws as it would in the program.

#include "Platform/qt/GuardedApplication.h"
#include "Platform/MessageBox.h"
#include "Platform/RunTimeError.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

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

//! An object whose handler of a user event runs the given function, as a window's handler of a
//! click runs its command.
class Handler : public QObject {
public:
    explicit Handler(std::function<void()> run) : m_run(std::move(run)) {}
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        m_run();
        return true;
    }

private:
    std::function<void()> m_run;
};

// A handler that throws, reached through the event loop as a click's is: the event shows the
// error in a critical box, and the program goes on: the next event runs the handler again, with
// its own box.
TEST_P(EscapedError, HandlerShowsTheErrorAndTheProgramGoesOn) {
    int runs = 0;
    Handler handler([&] {
        ++runs;
        GetParam().raise();
    });
    boxes.answer(answer::Ok);
    boxes.answer(answer::Ok);
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&handler, QEvent::User);
    EXPECT_EQ(runs, 2);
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

// An error escaping a handler in the event loop leaves the loop running: the events queued after
// it are still delivered.
TEST(EscapedErrorLoop, EventsAfterTheErrorAreDelivered) {
    ScriptedMessageService boxes;
    MessageServiceScope scope(boxes);
    boxes.answer(answer::Ok);
    bool later = false;
    Handler failing([] { platform::raise(err::Overflow, "Analýza"); });
    Handler after([&] { later = true; });
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&after, new QEvent(QEvent::User));
    QTest::qWait(50);
    EXPECT_TRUE(later);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Analýza - Chyba č.  6\r\nOverflow");
}

} // namespace
