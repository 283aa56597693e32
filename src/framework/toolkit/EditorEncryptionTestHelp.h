#pragma once

namespace vexa {

struct GameRecord;

/// Lets a development tool look at the player record, or start it afresh.
struct EditorEncryptionTestHelp {
    static const GameRecord& GetGameRecord();
    static void InitGameRecord();
};

} // namespace vexa
