/*
 * Passes both calls on to GlobalData; a reset replaces the whole record with a default-built one
 * through SafeModifyValue.
 */
#include "framework/toolkit/EditorEncryptionTestHelp.h"

#include "data/GlobalData.h"

namespace vexa {

const GameRecord& EditorEncryptionTestHelp::GetGameRecord() {
    return GlobalData::Record();
}

void EditorEncryptionTestHelp::InitGameRecord() {
    GlobalData::SafeModifyValue([](GameRecord& record) { record = {}; });
}

} // namespace vexa
