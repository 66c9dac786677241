/*
 * Owns the settings, the sound thread, the document and the main window, and fixes the order in
 * which they come and go. InitInstance has to succeed before Run, which returns once the desktop's
 * loop ends and then drops window and document. The destructor stops the sound and closes the
 * settings last.
 */
#include "app/frame/application.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <thread>

#include "app/frame/frame_document.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/message_box.h"
#include "skinui/skin_image.h"

CChessApp* theApp = nullptr;

CChessApp::CChessApp(plat::Desktop& desktop, AppParts& parts) : m_desktop(desktop), m_parts(parts) {
    theApp = this;
}

CChessApp::~CChessApp() {
    // The sound thread is ended only if still running, so an earlier ExitInstance call does no
    // harm here.
    ExitInstance();
    m_settings.Close();
    if (theApp == this) theApp = nullptr;
}

bool CChessApp::InitInstance(std::string* error) {
    // Nothing here draws the narrower blends of old systems.
    CSkinImage::SetOldWindows(false);
    if (m_parts.OpenSettings(m_settings) != 0)
        std::cerr << "settings cannot be opened (" << m_settings.LastError() << "); defaults are used\n";
    CSkinDialog::SetSettings(&m_settings);
    if (auto sink = m_parts.MakeWaveSink()) m_sound.Start(m_parts.Resources(), std::move(sink));

    m_document = m_parts.MakeDocument(m_settings);
    m_frame = std::make_unique<CMainFrame>(*m_document, m_parts.BoardViews(),
                                           m_parts.MakeFrameServices(m_settings));
    if (!m_frame->Create(m_desktop, error)) {
        // Run's own clean-up is not reached after a failed start, so the half-built frame and the
        // document go here.
        EndDocument();
        return false;
    }
    return true;
}

int CChessApp::Run() {
    const int code = m_desktop.Run();
    // The window and its views are gone by now; the document (and after it the options) goes next.
    EndDocument();
    return code;
}

void CChessApp::EndDocument() {
    // The frame was built with a reference to the document, so it must go first.
    m_frame.reset();
    m_document.reset();
    m_parts.DocumentGone();
}

void CChessApp::ExitInstance() {
    if (m_sound.IsRunning()) m_sound.Quit();
    CSkinDialog::SetSettings(nullptr);
}

void CChessApp::PlaySoundId(unsigned id) {
    m_sound.Post(id);
}

void CChessApp::WaitSeconds(int n) {
    using namespace std::chrono;
    const auto seconds = [] {
        return duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
    };
    // Whole seconds are compared, so the wait is longer than n: with n = 1, a start at 10.9 ends
    // at 12.0, after 1.1 seconds.
    const auto start = seconds();
    while (seconds() - start <= n) std::this_thread::sleep_for(milliseconds(20));
}

void CChessApp::ShowLastError() {
    plat::ShowMessageBox(m_desktop, std::strerror(errno), "Error");
}
