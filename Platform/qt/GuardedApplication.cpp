#include "Platform/qt/GuardedApplication.h"

#include "Platform/Conversions.h"
#include "Platform/MessageBox.h"
#include "Platform/RunTimeError.h"

#include <cstdio>
#include <new>

namespace platform {

namespace {

std::string runTimeErrorText(const RunTimeError& e) {
    const std::string head = e.source().empty() ? "Chyba č. " : e.source() + " - Chyba č. ";
    return head + numberText(e.number()) + "\r\n" + e.description();
}

} // namespace

std::string escapedErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const RunTimeError& e) {
        return runTimeErrorText(e);
    } catch (const std::bad_alloc&) {
        return runTimeErrorText(RunTimeError(err::OutOfMemory));
    } catch (const std::exception& e) {
        return std::string("Chyba\r\n") + e.what();
    } catch (...) {
        return "Chyba\r\nUnknown exception";
    }
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const std::string text = escapedErrorText(std::current_exception());
        // The box is the last word on the error: should it fail too, the text goes to standard
        // error and the event loop still goes on.
        try {
            msgBox(text, 16, applicationName().toStdString());
        } catch (...) {
            std::fprintf(stderr, "%s\n", text.c_str());
        }
        return false;
    }
}

} // namespace platform
