/*
 * Shows the programs' message and input boxes as Qt dialogs and registers them as the platform's
 * message service. msgBox decodes a numeric style: bits 4 to 6 pick the icon, the low three bits
 * the set of buttons, bits 8 and 9 the default button. The pressed button is mapped back to an
 * answer code. Both boxes run through ModalHost inside a SystemDialogScope.
 */
#include "Platform/qt/QtMessageService.h"

#include "Platform/ProgramEnd.h"
#include "Platform/qt/Activation.h"
#include "Platform/qt/ModalHost.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

// CR LF is replaced before lone CR, so each CR LF becomes one LF rather than two.
QString toQt(const std::string& s) {
    QString q = QString::fromStdString(s);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}

} // namespace

int QtMessageService::msgBox(const std::string& text, int style, const std::string& title) {
    QMessageBox box;
    box.setWindowTitle(title.empty() ? QApplication::applicationName() : QString::fromStdString(title));
    // A message may quote what a user typed ("<b>", "<TAB>"): it is shown as plain text, never
    // taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(toQt(text));
    // Masking with 0x70 keeps the icon bits only, so style 20 (16 + 4) gives the critical icon
    // here and Yes/No below.
    switch (style & 0x70) {
    case 16:
        box.setIcon(QMessageBox::Critical);
        break;
    case 32:
        box.setIcon(QMessageBox::Question);
        break;
    case 48:
        box.setIcon(QMessageBox::Warning);
        break;
    case 64:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
    };
    std::vector<Choice> choices;
    switch (style & 7) {
    case 1:
        choices = {{QMessageBox::Ok, answer::Ok}, {QMessageBox::Cancel, answer::Cancel}};
        break;
    case 2:
        choices = {{QMessageBox::Abort, answer::Abort},
                   {QMessageBox::Retry, answer::Retry},
                   {QMessageBox::Ignore, answer::Ignore}};
        break;
    case 3:
        choices = {{QMessageBox::Yes, answer::Yes},
                   {QMessageBox::No, answer::No},
                   {QMessageBox::Cancel, answer::Cancel}};
        break;
    case 4:
        choices = {{QMessageBox::Yes, answer::Yes}, {QMessageBox::No, answer::No}};
        break;
    case 5:
        choices = {{QMessageBox::Retry, answer::Retry}, {QMessageBox::Cancel, answer::Cancel}};
        break;
    default:
        choices = {{QMessageBox::Ok, answer::Ok}};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    // Bits 8 and 9 index the default in the listed order: style 260 (256 + 4) gives index 1, so No
    // is the default. An index past the list sets no default.
    const size_t def = static_cast<size_t>((style >> 8) & 3);
    if (def < choices.size()) box.setDefaultButton(choices[def].button);
    SystemDialogScope system;
    const auto pressed = static_cast<QMessageBox::StandardButton>(ModalHost::exec(box));
    for (const Choice& c : choices)
        if (c.button == pressed) return c.answer;
    // A result that matches no listed button is answered by cautiousAnswer(style).
    return cautiousAnswer(style);
}

std::string QtMessageService::inputBox(const std::string& prompt, const std::string& title,
                                       const std::string& def) {
    QInputDialog dlg;
    dlg.setWindowTitle(title.empty() ? QApplication::applicationName() : QString::fromStdString(title));
    dlg.setLabelText(toQt(prompt));
    dlg.setTextValue(QString::fromStdString(def));
    SystemDialogScope system;
    // A rejected dialog returns an empty string, the same as an accepted empty entry.
    if (ModalHost::exec(dlg) != QDialog::Accepted) return {};
    return dlg.textValue().toStdString();
}

void installQtPlatform() {
    // This is a function-local static, so repeated calls register the same object, and it lives
    // until the program exits.
    static QtMessageService service;
    setMessageService(&service);
    setProgramEndHook([](int code) { QApplication::exit(code); });
}

} // namespace platform
