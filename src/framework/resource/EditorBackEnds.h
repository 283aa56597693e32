#pragma once

#include "framework/resource/ResMngr.h"

namespace vexa {

/// The back end for working on assets: it reads the plain files of the unpacked folder, and needs no manifest.
class ResourceMngr final : public ResMngr {
public:
    bool IsInited() const override { return true; }

private:
    Entry CreateRes(const std::string& path, AssetType type) override;
};

/// The back end for tools that use the game's classes without running it. It loads nothing and is never ready.
class EditorResMngr final : public ResMngr {
private:
    Entry CreateRes(const std::string& path, AssetType type) override;
};

} // namespace vexa
