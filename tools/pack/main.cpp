/*
 * Reads the command line into a PackOptions, hands it to Pack and turns the outcome into an exit
 * code: 0 when no errors come back, 1 otherwise.
 */
#include "pack/Packer.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    vexa::pack::PackOptions options;
    CLI::App app("Builds Vexa's asset bundles from their sources.", "vexa-pack");
    app.add_option("sources", options.sourceFolders, "Folders of sources, laid over one another")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", options.outputFolder, "Folder for the bundles and the unpacked assets")->required();
    app.add_option("--cache", options.cacheFolder, "Folder that keeps drawn art and sound; builds may share it")
        ->envname("VEXA_ASSET_CACHE");
    app.add_option("--icons", options.iconFolder, "Folder for the desktop's icons, laid out as an icon theme");
    CLI11_PARSE(app, argc, argv);
    // This has to follow the parse, when both the option and the environment variable have had
    // their chance. With --output build/assets it gives build/assets-cache.
    if (options.cacheFolder.empty())
        options.cacheFolder = options.outputFolder + "-cache";

    try {
        const std::vector<std::string> errors = vexa::pack::Pack(options);
        for (const std::string& error : errors)
            std::cerr << error << '\n';
        return errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "vexa-pack: " << error.what() << '\n';
        return 1;
    }
}
