/*
 * Reads the command line into launch options and plays one game in a window. The options are bound
 * to the parser by reference, and the lambda given to RunProgram passes a copy of them to Play.
 */
#include "app/Application.h"
#include "app/Version.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/audio/Audio.h"
#include "platform/host/CommandLine.h"
#include "platform/host/WindowHost.h"
#include "platform/render/Texture.h"

#include <sys/stat.h>

namespace vexa {

namespace {

int Play(LaunchOptions options) {
    if (options.dataFolder.empty())
        options.dataFolder = DataFolder::DefaultPath();
    // Made before the host, which uses its engine, and so destroyed after it.
    Application application(std::move(options));
    WindowHost host(application.GetEngine(), {.title = "Vexa", .functionKeys = VEXA_DEBUG_KEYS});
    Audio::Get().OpenDevice();
    if (const auto icon = AssetLibrary::Get().Load<Texture>("UI/UITexture/AppIcon"))
        host.GetWindow().SetIcon(icon->Pixels());
    // Comes after the host is made, since the start scene needs what a host fills in to Device.
    application.Start();
    host.Run();
    return EXIT_SUCCESS;
}

} // namespace

} // namespace vexa

int main(int argc, char** argv) {
    // The player's files are for the player alone, whichever library writes them.
    umask(S_IRWXG | S_IRWXO);

    vexa::LaunchOptions options;
    CLI::App program("Vexa, a brick-breaking game.", "vexa");
    program.set_version_flag("--version", fmt::format("vexa {}", vexa::VersionName()));
    program
        .add_option("--data-dir", options.dataFolder, "Where progress is kept (default: vexa in the XDG data folder)")
        ->type_name("DIR");
    program.add_option("--backend", options.backendUrl, "The backend to use (default: one inside the game)")
        ->type_name("URL");
    return vexa::RunProgram(program, argc, argv, [&] { return vexa::Play(options); });
}
