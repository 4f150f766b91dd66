#include "AccessibleInterfaces.h"
#include "ApplicationTitle.h"
#include "BuildInfo.h"
#include "CommandLine.h"
#include "DesktopSounds.h"
#include "DisplayCheck.h"
#include "Glyphs.h"
#include "TForm1.h"

#include <QApplication>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    using namespace guizzoli;

    const std::span<const char* const> commandLine(argv, static_cast<std::size_t>(argc));
    if (const auto answer = answerCommandLine(
            commandLine.empty() ? commandLine : commandLine.subspan(1), build::version)) {
        std::fputs(answer->standardOutput.c_str(), stdout);
        std::fputs(answer->standardError.c_str(), stderr);
        return answer->exitStatus;
    }
    const DisplayChoice display = chooseDisplay();
    if (display.problem) {
        std::fprintf(stderr, "Guizzoli: %s.\n", display.problem->c_str());
        return 1;
    }

    // Qt's options stay off the player's command line; its QT_* environment variables still
    // apply. The platform chosen is Qt's only argument, so that it holds for this process alone
    // and leaves the environment as the player set it.
    static char programName[] = "Guizzoli"; // for a start with no arguments at all
    std::string platformOption = "-platform";
    std::string platform = display.platform;
    std::vector<char*> qtArguments{argc > 0 ? argv[0] : programName};
    if (!platform.empty()) {
        qtArguments.insert(qtArguments.end(), {platformOption.data(), platform.data()});
    }
    int qtArgumentCount = static_cast<int>(qtArguments.size());
    qtArguments.push_back(nullptr);
    QApplication application(qtArgumentCount, qtArguments.data());
    // The title heads the message boxes and names the program on the taskbar; a display name
    // would make Qt append it to every window's caption, so none is set.
    const QString title = applicationTitle(QCoreApplication::applicationFilePath());
    QCoreApplication::setApplicationName(title);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(build::version));
    QCoreApplication::setOrganizationName(QString::fromLatin1(build::company));
    QApplication::setWindowIcon(applicationIcon());
    // Wayland has no window icons: the desktop finds the launcher, and its icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("it.morvane.Guizzoli"));

    installAccessibleInterfaces();
    DesktopSounds sounds;
    TForm1 Form1(sounds, title);
    Form1.show();
    const int status = QApplication::exec();
    // Taking the Wayland connection down can hang (docs/desktops.md); nothing is left to save,
    // so on Wayland the program ends here, at once.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
