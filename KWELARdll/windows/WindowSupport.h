#pragma once
//! Small helpers shared by the windows of the property library.

#include <QFont>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QScrollBar>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace kwelar {

//! A text of the model (UTF-8) for a widget.
inline QString qText(const std::string& s) {
    return QString::fromStdString(s);
}

//! A widget's text for the model (UTF-8).
inline std::string modelText(const QString& s) {
    return s.toStdString();
}

//! Takes the key by which a dialog closes itself without its buttons (Escape) and does
//! nothing with it: the windows that hold typed work would throw that work away. Returns
//! whether the key was taken; any other key is left to the dialog.
inline bool ignoreCancelKey(QKeyEvent& key) {
    if (!key.matches(QKeySequence::Cancel)) return false;
    key.accept();
    return true;
}

//! The fixed-pitch font of the substance lists (9.75 pt), so that their columns line up.
inline QFont listFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Courier New")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(9.75);
    return font;
}

//! Fills a substance list with its lines and makes it wide enough for the widest of them, so
//! that no line, and no substance name in it, is cut; selects the first line when there is one.
inline void fillList(QListWidget& list, const std::vector<std::string>& lines) {
    list.clear();
    int widest = 0;
    for (const std::string& line : lines) {
        list.addItem(qText(line));
        widest = std::max(widest, list.fontMetrics().horizontalAdvance(qText(line)));
    }
    // The lines' margins, the frame and the scroll bar beside them.
    constexpr int margins = 12;
    list.setMinimumWidth(widest + margins + 2 * list.frameWidth() +
                         list.verticalScrollBar()->sizeHint().width());
    if (list.count() > 0) list.setCurrentRow(0);
}

} // namespace kwelar
