/*
 * Wires start-up to the real windows. The steps handed to Startup create the main window, run the
 * update reminder with a link to the download page, and raise a promotion label. Closing the main
 * window brings up the exit window, and leaving that window ends the program through the
 * loaded-windows list, which closes windows in the order they were added.
 */
#include "ui/Application.h"

#include "shell/Startup.h"
#include "shell/UpdateReminder.h"
#include "ui/dialogs/ExitWindow.h"
#include "ui/common/WebLinks.h"
#include "ui/main/MainWindow.h"

namespace quarvel::ui {

Application::Application(platform::Services& services)
    : m_services(services) {}

Application::~Application() = default;

bool Application::start() {
    shell::Startup::Steps steps;
    steps.updateReminder = [this] {
        shell::remindOfUpdate(m_services,
                              [this] { openWebLink(m_services.browser, WebLink::DownloadPage); });
    };
    steps.showMainWindow = [this] { showMainWindow(); };
    // These two dereference m_main, so they rely on being called only after showMainWindow has
    // created it.
    steps.raiseCoBrand = [this] { m_main->bringToFront(MainWindow::Promotion::CoBrand); };
    steps.raiseFullBrand = [this] { m_main->bringToFront(MainWindow::Promotion::FullBrand); };
    m_startup = std::make_unique<shell::Startup>(m_services, m_loaded, std::move(steps));
    return m_startup->run();
}

void Application::showMainWindow() {
    m_main = std::make_unique<MainWindow>(m_services);
    m_loaded.add(m_main.get());
    // The connection's context is the main window itself, so the connection ends when that window
    // is destroyed.
    QObject::connect(m_main.get(), &MainWindow::unloaded, m_main.get(),
                     [this] { showExitWindow(); });
    m_main->show();
}

void Application::showExitWindow() {
    if (m_exit)
        return;
    m_exit = std::make_unique<ExitWindow>(m_services);
    m_loaded.add(m_exit.get());
    QObject::connect(m_exit.get(), &ExitWindow::leaving, m_exit.get(),
                     [this] { m_loaded.endProgram(m_services.process); });
    m_exit->show();
}

} // namespace quarvel::ui
