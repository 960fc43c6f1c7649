#include <exception>
#include <iostream>

#include "app/command_line.h"
#include "app/game_runner.h"
#include "platform/core/start_up_marks.h"
#include "platform/render/game_window.h"

int main(int argc, char** argv) {
    engine::StartUpMarks::point("main");
    engine::GameWindow::prepareProcess();
    app::ParseResult parsed = app::parseCommandLine(argc, argv);
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message;
        return parsed.exitCode;
    }
    try {
        return app::GameRunner(*parsed.options).run();
    } catch (const std::exception& e) {
        // Nothing the player or a tester feeds in should get here; if it
        // does, it still ends with one line rather than a crash.
        std::cerr << "atelier: " << e.what() << "\n";
        return 3;
    }
}
