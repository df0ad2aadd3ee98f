/*
 * Builds the menu once, on the first call, and hands out the same object ever after; null entries
 * divide its groups.
 */
#include "res/context_menu.h"

const Menu& ContextMenu() {
    static const Menu menu = {
        {"&Timer...", IDM_TIMER},
        {"&Alarm...", IDM_ALARM},
        {"&Signal...", IDM_SIGNAL},
        {nullptr, 0},
        {"S&tyle...", IDM_STYLE},
        {"&Color...", IDM_COLOR},
        {nullptr, 0},
        {"A&bout...", IDM_ABOUT},
        {"E&xit", IDM_EXIT},
    };
    return menu;
}
