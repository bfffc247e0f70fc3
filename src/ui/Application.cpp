#include "ui/Application.h"

#include "shell/Startup.h"
#include "shell/UpdateReminder.h"
#include "ui/aux/frmNagScreen2.h"
#include "ui/common/WebLinks.h"
#include "ui/main/frmMain.h"

namespace quarvel::ui {

Application::Application(platform::Services& services)
    : m_services(services) {}

Application::~Application() = default;

bool Application::start() {
    shell::Startup::Steps steps;
    steps.updateReminder = [this] {
        shell::UpdateReminder(
            m_services, [this] { OpenWebLink(m_services.browser, WebLink::DownloadPageLink); });
    };
    steps.showMainWindow = [this] { showMainWindow(); };
    steps.raiseCobrand = [this] { m_main->bringToFront(frmMain::Promotion::CoBrand); };
    steps.raiseFullBrand = [this] { m_main->bringToFront(frmMain::Promotion::FullBrand); };
    auto startup = std::make_unique<shell::Startup>(m_services, m_loaded, std::move(steps));
    shell::Startup& sequence = *startup;
    m_startup = std::move(startup); // hidden, loaded for the life of the program
    return sequence.run();
}

void Application::showMainWindow() {
    m_main = std::make_unique<frmMain>(m_services);
    m_loaded.add(m_main.get());
    QObject::connect(m_main.get(), &frmMain::unloaded, m_main.get(), [this] { showExitWindow(); });
    m_main->show();
}

void Application::showExitWindow() {
    if (m_exit)
        return;
    m_exit = std::make_unique<frmNagScreen2>(m_services);
    m_loaded.add(m_exit.get());
    QObject::connect(m_exit.get(), &frmNagScreen2::leaving, m_exit.get(),
                     [this] { m_loaded.EndProgram(m_services.process); });
    m_exit->show();
}

} // namespace quarvel::ui
