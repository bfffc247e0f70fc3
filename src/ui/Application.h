#pragma once

#include "platform/Services.h"
#include "shell/Shutdown.h"
#include "shell/Startup.h"

#include <memory>

namespace quarvel::ui {

class MainWindow;
class ExitWindow;

// The program's one application object: runs the start-up sequence, owns the windows and the
// order they were loaded in, and ends the program when the user leaves the exit window.
class Application {
public:
    explicit Application(platform::Services& services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Start-up; false when another copy already runs (the program has been told to end).
    bool start();

    // For the tests: the windows made so far.
    MainWindow* mainWindow() const { return m_main.get(); }
    ExitWindow* exitWindow() const { return m_exit.get(); }

private:
    void showMainWindow();
    // Closing the main window leads here, once per run.
    void showExitWindow();

    platform::Services& m_services;
    shell::LoadedWindows m_loaded;
    std::unique_ptr<shell::Startup> m_startup; // hidden, loaded for the life of the program
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<ExitWindow> m_exit;
};

} // namespace quarvel::ui
