#pragma once

#include <QKeySequence>

#include <functional>
#include <vector>

class QMenuBar;

namespace guizzoli {

struct MenuItemDesign {
    const char* name;
    const char* caption;
    Qt::Key shortcut;
    std::function<void()> onClick;
};

struct MenuDesign {
    const char* name;
    const char* caption;
    std::vector<MenuItemDesign> items;
};

/// Fills the menu bar. Each item shows its shortcut beside its caption; the shortcut acts on the
/// plain key while the window is active, and again at every automatic repeat.
void buildMainMenu(QMenuBar& bar, const std::vector<MenuDesign>& menus);

} // namespace guizzoli
