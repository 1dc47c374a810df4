#pragma once
//! The application object of the programs: the last guard of the event loop.

#include "PlatformQt/PlatformQtExport.h"

#include <QApplication>

#include <exception>
#include <string>

namespace platform {

//! The text of the box of an error that escaped an event handler, in the form of the programs'
//! error boxes: "<source> - Chyba č. <number>" ("Chyba č. <number>" without a source), CR LF and
//! the description. A failed allocation is error 7; any other exception shows "Chyba" and its
//! own text.
PLATFORMQT_EXPORT std::string escapedErrorText(const std::exception_ptr& error);

//! A QApplication whose event delivery catches every error a handler lets escape (a button's
//! slot, a key press, a timer): the error is shown in a critical box (style 16) titled with the
//! application's name, through the message service, and the event counts as not handled. The
//! program goes on with its windows and task as they were, instead of ending with the results
//! unsaved.
class PLATFORMQT_EXPORT GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
