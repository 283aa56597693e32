/*
 * Shows a notice built from markup and sentences compiled into the program. Show makes the scene,
 * whose sentence label starts empty, then asks Language for the player's language and puts the
 * matching Sentence into that label. Language reads Prefs, so the store must be open before Show
 * is called; Application opens it in its constructor.
 */
#include "app/DamagedInstallation.h"

#include <array>

#include "config/CommonTools.h"
#include "framework/PlayerKey.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Label.h"
#include "sdk/bridges/VorkaNativeUtil.h"

namespace vexa::DamagedInstallation {
namespace {

/// In the order of LanType.
constexpr std::array<std::string_view, kLanguageCount> kSentences{
    "Vexa 的部分文件缺失或已损坏，请重新安装游戏进行修复。",
    "Some of Vexa's files are missing or damaged: reinstall the game to repair it.",
    "Einige Dateien von Vexa fehlen oder sind beschädigt: Installiere das Spiel neu, um es zu reparieren.",
    "Vexa 的部分檔案遺失或已損壞，請重新安裝遊戲進行修復。",
    "Certains fichiers de Vexa sont manquants ou endommagés : réinstalle le jeu pour le réparer.",
    "Alcuni file di Vexa mancano o sono danneggiati: reinstalla il gioco per ripararlo.",
    "Alguns arquivos do Vexa estão faltando ou danificados: reinstale o jogo para repará-lo.",
    "Vexaの一部のファイルが見つからないか破損しているため、ゲームを再インストールして修復してください。",
    "Faltan archivos de Vexa o están dañados: reinstala el juego para repararlo.",
    "Vexa의 일부 파일이 없거나 손상되었으니 게임을 다시 설치하여 복구해 주세요.",
    "Некоторые файлы Vexa отсутствуют или повреждены: переустановите игру, чтобы её восстановить.",
    "Beberapa file Vexa hilang atau rusak: instal ulang game untuk memperbaikinya.",
};

/// The scene entry, which starts the modules, and the game's name and the sentence. Only what the program holds
/// itself: no styles, sprites or texts from the files.
constexpr std::string_view kScene = R"(
<object name="Main">
  <object name="GameMainLogic" component="GameMainLogic"/>
  <object name="Damaged" layer="UI" component="UIRoot ScreenAdaptation">
    <camera name="Camera"/>
    <label name="Name" text="VEXA" fontSize="160" color="#FFDF6B" pos="0 360" size="900 200"/>
    <label name="Sentence" size="860 0" fontSize="56" pos="0 40"/>
  </object>
</object>)";

} // namespace

// The number may come straight from the store, so it is checked here: one past the end of the
// table gives the English sentence.
std::string_view Sentence(LanType language) {
    const auto index = static_cast<std::size_t>(language);
    return index < kSentences.size() ? kSentences[index] : kSentences[static_cast<std::size_t>(LanType::English)];
}

LanType Language() {
    // The stored number is cast without a check, which leaves values outside the table to
    // Sentence.
    if (Prefs::HasKey(PlayerKey::Curlan))
        return static_cast<LanType>(Prefs::GetInt(PlayerKey::Curlan));
    return CommonTools::DefaultLan(VorkaNativeUtil::GetLanguage());
}

void Show() {
    SceneObject& scene = Template(kScene, "DamagedInstallation").Instantiate();
    // The path starts below the scene's root, "Main". Renaming either object in the markup would
    // leave the label empty without an error.
    if (SceneObject* sentence = scene.Find("Damaged/Sentence"))
        sentence->Get<Label>()->SetText(std::string(Sentence(Language())));
}

} // namespace vexa::DamagedInstallation
