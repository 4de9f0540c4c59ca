// SPDX-License-Identifier: MIT
// Torvane — plays a scripted game in the real window, offscreen, and saves pictures of it.
#include "DarkPalette.h"
#include "GameApplication.h"
#include "Player.h"
#include "WindowedGame.h"

#include <QDir>
#include <QPixmap>

#include <cstdio>

using torvane::Runtime;
using E = torvane::form::Element;

namespace {

// Takes the numbered pictures in the order the script runs and remembers whether any of them
// failed to save; the runtime, the window and the folder are borrowed from main and must outlive
// it.
class Script {
public:
    Script(Runtime& runtime, torvane::ui::GameWindow& window, const QDir& folder)
        : m_runtime(runtime)
        , m_player(runtime)
        , m_window(window)
        , m_folder(folder)
    {
    }

    bool shoot(const char* moment)
    {
        // The counter goes up before it is formatted and is padded to two digits, so the third
        // call, with "start", writes 03-start.png and the folder lists in script order; this
        // script takes 27 pictures, so two digits suffice.
        const QString name = QStringLiteral("%1-%2.png").arg(++m_count, 2, 10, QLatin1Char('0')).arg(moment);
        const bool saved = m_window.grab().save(m_folder.filePath(name));
        std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(m_folder.filePath(name)));
        // Once one save fails, m_ok stays false even if later saves work, so the exit code reports
        // a failure anywhere in the run.
        m_ok = m_ok && saved;
        return saved;
    }

    torvane::scripted::Player<Runtime>& player() { return m_player; }

    // Clicks E::mukaoption and shoots "<prefix>-menace", then ticks E::KillTimer seven times with
    // a picture after each, which makes eight pictures per call.
    void finisher(const char* prefix)
    {
        m_runtime.click(E::mukaoption);
        // The temporary QByteArray lives until the end of the full expression, so the pointer from
        // constData stays valid for the whole shoot call.
        shoot(QStringLiteral("%1-menace").arg(prefix).toUtf8().constData());
        for (int step = 1; step <= 7; ++step) {
            m_runtime.tick(E::KillTimer);
            shoot(QStringLiteral("%1-step%2").arg(prefix).arg(step).toUtf8().constData());
        }
    }

    bool ok() const { return m_ok; }

private:
    Runtime& m_runtime;
    torvane::scripted::Player<Runtime> m_player;
    torvane::ui::GameWindow& m_window;
    QDir m_folder;
    int m_count = 0;
    bool m_ok = true;
};

} // namespace

int main(int argc, char* argv[])
{
    torvane::GameApplication application(argc, argv, torvane::GameApplication::Platform::OffscreenUnlessTold);
    QStringList arguments = QApplication::arguments();
    // removeAll takes "--dark" out wherever it stands, so what remains must be exactly the program
    // and the folder.
    const bool dark = arguments.removeAll(QStringLiteral("--dark")) > 0;
    if (arguments.size() != 2) {
        std::fputs("usage: torvane_screenshot [--dark] <folder>\n", stderr);
        return 2;
    }
    QDir folder(arguments.at(1));
    // mkpath(".") makes the folder and any missing parents, and it succeeds if the folder already
    // exists; a failure exits with 1, apart from the usage error's 2.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(arguments.at(1)));
        return 1;
    }

    // As a desktop in dark mode hands it over, before any widget is made.
    if (dark)
        QApplication::setPalette(torvane::scripted::darkPalette());
    torvane::WindowedGame game(application);
    torvane::ui::GameWindow& window = game.window();
    Runtime& runtime = game.runtime();
    runtime.show();
    // Active, as on a desktop, so the focused button shows its focus frame.
    window.activateWindow();
    // Handles the pending show and activation before the first grab, so the title picture shows
    // the window as it is meant to look.
    QApplication::processEvents();
    Script script(runtime, window, folder);

    script.shoot("title");
    // Setting the down property only draws the button as held; it is reset before the real click
    // so that the click starts from the normal state.
    window.widget(E::やるぜ)->setProperty("down", true);
    script.shoot("start-held-down");
    window.widget(E::やるぜ)->setProperty("down", false);
    runtime.click(E::やるぜ);
    script.shoot("start");
    for (int i = 0; i < 4; ++i)
        runtime.tick(E::Timer1);
    script.shoot("roulette");
    script.player().rouletteTo(1);
    runtime.click(E::ぱあ);
    script.shoot("win");
    script.player().round(1, E::ちょき);
    script.shoot("lose");
    script.player().round(3, E::ぱあ);
    script.shoot("draw");
    runtime.click(E::Option2);
    runtime.click(E::やるぜ);
    script.shoot("watasi-over-ore");
    runtime.keyDown(Qt::Key_Down, Qt::KeypadModifier); // keypad 2 with NumLock off
    for (int i = 0; i < 5; ++i)
        script.player().round(3, E::ちょき);
    script.shoot("taunt-leading");
    runtime.tick(E::MukaTimer);
    script.shoot("taunt-blink");
    script.finisher("finisher");
    runtime.click(E::Option1);
    for (int i = 0; i < 5; ++i)
        script.player().round(2, E::ぱあ);
    script.shoot("taunt-trailing");
    script.finisher("finisher-trailing");
    // Returns 0 only if all 27 pictures were saved.
    return script.ok() ? 0 : 1;
}
