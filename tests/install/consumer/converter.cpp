// Opens the unit converter's conversion window as the README says a program does: the Qt
// message service and the converter's windows installed, then Prepocet of a converter, which
// shows the window and returns at once. Prints the caption of every window shown.

#include "Platform/qt/QtMessageService.h"
#include "ToviC/Tovi.h"
#include "ToviC/windows/ToviOknaQt.h"

#include <QApplication>
#include <QWidget>

#include <iostream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::installQtPlatform();
    tovi::installToviOkna();
    tovi::Tovi units;
    units.Prepocet();
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) std::cout << window->windowTitle().toStdString() << '\n';
    return 0;
}
