#include "ApplicationTitle.h"

#include <gtest/gtest.h>

namespace guizzoli {
namespace {

// The title is the file name up to its first full stop, lower case after an untouched first
// character; the folder plays no part.
TEST(ApplicationTitle, followsTheExecutablesFileName) {
    const struct {
        QString path;
        QString title;
    } cases[] = {
        {"/usr/bin/Guizzoli", "Guizzoli"},
        {"GUIZZOLI.EXE", "Guizzoli"},
        {"/usr/games/guizzoli", "guizzoli"},
        {"gUIZZOLI", "guizzoli"},
        {"my.game.bin", "my"},
        {"/opt/GAMES/Reaction.Test.Build.exe", "Reaction"},
        {"/opt/a.b/Guizzoli", "Guizzoli"},
        {"/opt/a.b/GuizZoli.x86_64", "Guizzoli"},
        {"./Guizzoli", "Guizzoli"},
        {"/usr/bin/ÉQUIPE", "Équipe"},
        {"/usr/bin/éQUIPE.bin", "équipe"},
        {"/usr/bin/ÀÈÙ", "Àèù"},
        {"/usr/bin/𝔊UIZZOLI", "𝔊uizzoli"},
        {"/usr/bin/X", "X"},
        {"/usr/bin/.Guizzoli", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(applicationTitle(c.path), c.title) << c.path.toStdString();
    }
}

} // namespace
} // namespace guizzoli
