#include "KWELARdll/windows/F_Sezn.h"

#include "KWELARdll/windows/WindowSupport.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace kwelar {

F_Sezn::F_Sezn(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Sezn"));
    setWindowTitle(QStringLiteral(" Seznam látek v databázi"));

    m_Nadpis_1 = new QLabel(this);
    m_Nadpis_1->setObjectName(QStringLiteral("Nadpis_1"));
    QFont bold = m_Nadpis_1->font();
    bold.setBold(true);
    m_Nadpis_1->setFont(bold);
    m_Nadpis_2 = new QLabel(QStringLiteral("... připravuji seznam látek, čekejte prosím ..."), this);
    m_Nadpis_2->setObjectName(QStringLiteral("Nadpis_2"));

    // The column heading in the list's font, each caption over its column of the lines: the
    // number and two blanks, the whole name, the synonyms, the formula and the CAS number.
    m_Titulek =
        new QLabel(QStringLiteral("Č.").leftJustified(5) + QStringLiteral("Název látky").leftJustified(31) +
                       QStringLiteral("Synonymum").leftJustified(21) +
                       QStringLiteral("Vzorec").leftJustified(10) + QStringLiteral("CAS No."),
                   this);
    m_Titulek->setFont(listFont());
    m_Titulek->setObjectName(QStringLiteral("Titulek"));

    m_L_Sezn = new QListWidget(this);
    m_L_Sezn->setObjectName(QStringLiteral("L_Sezn"));
    m_L_Sezn->setFont(listFont());
    m_L_Sezn->installEventFilter(this);
    m_L_Sezn->setMinimumHeight(QFontMetrics(listFont()).height() * 24);
    // The heading begins where the lines' text does, inside the list's frame and margin.
    m_Titulek->setIndent(m_L_Sezn->frameWidth() + 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Nadpis_1);
    layout->addWidget(m_Nadpis_2);
    layout->addSpacing(6);
    layout->addWidget(m_Titulek);
    layout->addWidget(m_L_Sezn, 1);
}

void F_Sezn::fill(const std::vector<std::string>& lines, const std::string& nadpis1,
                  const std::string& nadpis2) {
    fillList(*m_L_Sezn, lines);
    m_Nadpis_1->setText(qText(nadpis1));
    m_Nadpis_2->setText(qText(nadpis2));
}

void F_Sezn::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    emit Zavrit();
}

bool F_Sezn::eventFilter(QObject* watched, QEvent* event) {
    // A typed character closes the list; moving keys (arrows, pages) browse it.
    if (watched == m_L_Sezn && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->text().isEmpty()) {
            emit Zavrit();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kwelar
