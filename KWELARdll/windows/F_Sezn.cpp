#include "KWELARdll/windows/F_Sezn.h"

#include "KWELARdll/model/KwelarConstants.h"
#include "KWELARdll/model/ZaznamLatky.h"
#include "KWELARdll/windows/WindowSupport.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

namespace kwelar {

namespace {

//! Digits of the narrowest number column of the lines.
constexpr int MinNumberWidth = 3;

//! The column heading, in the list's font, each caption over its column of the lines: the
//! number (`numberWidth` digits) and two blanks, the whole name, the whole synonyms, the
//! formula and the CAS number.
QString columnHeading(int numberWidth) {
    return QStringLiteral("Č.").leftJustified(numberWidth + 2) +
           QStringLiteral("Název látky").leftJustified(static_cast<int>(ZaznamLatky::NazevWidth) + 1) +
           QStringLiteral("Synonymum").leftJustified(static_cast<int>(ZaznamLatky::SynWidth) + 1) +
           QStringLiteral("Vzorec").leftJustified(static_cast<int>(ListFormulaWidth)) +
           QStringLiteral("CAS No.");
}

//! Digits of the number column: those the first line begins with, as every line's number has
//! the width of the largest; the narrowest column when no line begins with a number.
int numberWidth(const std::vector<std::string>& lines) {
    int digits = 0;
    if (!lines.empty())
        while (digits < static_cast<int>(lines.front().size()) &&
               std::isdigit(static_cast<unsigned char>(lines.front()[static_cast<size_t>(digits)])))
            ++digits;
    return std::max(digits, MinNumberWidth);
}

} // namespace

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

    m_Titulek = new QLabel(columnHeading(MinNumberWidth), this);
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
    m_Titulek->setText(columnHeading(numberWidth(lines)));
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
