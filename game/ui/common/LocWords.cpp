/*
 * Builds the table from text key to English and German wording that the lookups in Loc read. The
 * rows are written as plain literals; the first call turns them into a hash map, which later calls
 * hand out by reference. A lookup needs the exact key and then picks one of the two texts, so
 * generic_wave gives WAVE, or WELLE on a German system. Placeholders such as {0} are part of the
 * stored text and come out of the lookup unfilled. A key is tied to its users only by spelling, so
 * renaming one here means changing them as well.
 */
#include "game/ui/common/Loc.h"

#include <string_view>

namespace quorvale {
namespace {

// One line of the table before it goes into the map. Nested braces can fill it because both
// structs are plain aggregates: the key, then the English text, then the German. The order inside
// the inner braces is all that tells the languages apart, so swapping two texts still compiles and
// shows players the wrong language.
struct Row {
    // A view is enough here, since it points at a string literal, which lives as long as the
    // program; the map makes its own copy.
    std::string_view key;
    Loc::LocalizedString text;
};

} // namespace

// Returns the same map on every call, and the reference stays good until static objects are
// destroyed at exit. Since the map is const and does not change once built, a caller may keep a
// reference to an entry, and lookups from several threads need no lock. An absent key has to be
// handled through find, as GetLocalizedString does; operator[] would not compile on a const map.
const Loc::Words& Loc::WORDS() {
    // Initialised on the first call, while any other thread that arrives waits until it is done.
    // The lambda must therefore not call Loc::Get or WORDS itself: re-entering an initialisation
    // still in progress is undefined behaviour. Building on demand also lets the constructor of a
    // global in another source file ask for a text, whatever order the globals are set up in.
    static const Words words = [] {
        // Both texts are needed even where they agree, as with LINK: leaving out the second would
        // still compile with an empty German text, and since the key is found, there would be
        // neither a warning nor a fallback to English. Adjacent literals join without a separator,
        // so a text split over several source lines needs its own space at the break, and a comma
        // there would begin the next language. Both texts of a row use the same placeholder
        // numbers, but their place may differ: UNLOCK {0} becomes {0} FREISCHALTEN.
        const Row rows[] = {
            {"generic_max_short", {"MAX.", "MAX."}},
            {"generic_level_short", {"LV.", "LV."}},
            {"generic_wave", {"WAVE", "WELLE"}},
            {"generic_yes", {"YES", "JA"}},
            {"generic_no", {"NO", "NEIN"}},
            {"generic_later", {"LATER", "SPÄTER"}},
            {"generic_close", {"CLOSE", "SCHLIESSEN"}},
            {"generic_soon", {"COMING SOON", "BALD VERFÜGBAR"}},
            {"splash_text_loading", {"LOADING..", "LADEN.."}},
            {"generic_link_title", {"LINK", "LINK"}},
            {"generic_link_not_opened",
             {"No program could open the link.\nIt is on your clipboard:\n{0}",
              "Kein Programm konnte den Link öffnen.\nEr liegt in deiner Zwischenablage:\n{0}"}},
            {"shop_text_share_not_opened",
             {"No mail program could be opened.\nThe invitation is on your clipboard:\n{0}",
              "Kein Mailprogramm ließ sich öffnen.\nDie Einladung liegt in deiner Zwischenablage:\n{0}"}},
            {"shop_text_share_title", {"Quorvale", "Quorvale"}},
            {"shop_text_share_subject", {"Quorvale", "Quorvale"}},
            {"shop_text_share_message",
             {"Do you already know the new survival game called Quorvale?\nDownload here: {0}",
              "Kennst du schon das neue Survival-Spiel \"Quorvale\" ?\nHier herunterladen: {0}"}},
            {"shop_text_share", {"SHARE", "TEILEN"}},
            {"shop_text_rewarded_ad", {"FREE", "GRATIS"}},
            {"shop_text_coins", {"COINS", "MÜNZEN"}},
            {"shop_button_back", {"BACK", "ZURÜCK"}},
            {"shop_text_success", {"SUCCESS", "ERFOLG"}},
            {"shop_text_success_message",
             {"Congratulations,\nyou have just received {0} coins!",
              "Herzlichen Glückwunsch,\ndu hast {0} Coins erhalten!"}},
            {"menu_text_welcome", {"Welcome", "Willkommen"}},
            {"menu_text_welcome_message",
             {"This game is still in development, so there will be a lot of updates in the near "
              "future.\n\nHave "
              "fun!",
              "Dieses Spiel ist noch in der Beta, deshalb wird es in nächster Zeit noch viele Updates "
              "geben.\n\nÜberraschung: weil du eine der ersten Personen bist, die Quorvale spielen, erhältst "
              "du den exklusiven Luchs-Skin! Du kannst ihn unter \"Helden\" aktivieren.\n\nViel Spass!"}},
            {"menu_text_lynx_skin", {"LYNX", "LUCHS"}},
            {"menu_text_rating_dialog_2", {"Awesome!", "Cool!"}},
            {"menu_text_rating_dialog_2_message",
             {"I'm glad that you like it.\n\nDo you want to rate the game?",
              "Freut mich, dass dir Quorvale gefällt.\n\nWillst du das Spiel bewerten?"}},
            {"menu_text_rating_dialog_1", {"Hello", "Hallo"}},
            {"menu_text_rating_dialog_1_message",
             {"My name is Ormund Veltmann, and I'm the developer of this game.\n\nThanks for playing, do you "
              "like it?",
              "Ich heisse Ormund Veltmann und bin der Entwickler dieses Spiels.\n\nDanke fürs Spielen, "
              "gefällt es dir?"}},
            {"menu_text_made_by", {"Made by Ormund Veltmann", "Erstellt von Ormund Veltmann"}},
            {"menu_text_imprint", {"Imprint", "Impressum"}},
            {"menu_text_licenses", {"Licenses", "Lizenzen"}},
            {"menu_text_settings", {"SETTINGS", "EINSTELLUNGEN"}},
            {"menu_text_music", {"Music", "Musik"}},
            {"menu_text_sounds", {"Sounds", "Sounds"}},
            {"menu_text_lefthanded", {"Left-handed", "Linkshänder"}},
            {"menu_text_control_size", {"Controls", "Steuerung"}},
            {"menu_text_size_small", {"S", "S"}},
            {"menu_text_size_normal", {"M", "M"}},
            {"menu_text_size_large", {"L", "L"}},
            {"menu_text_battery_saver", {"Battery saver", "Akku sparen"}},
            {"menu_text_readable_crowds", {"Readable crowds", "Klares Getümmel"}},
            {"menu_text_more", {"MORE", "MEHR"}},
            {"menu_text_vibration", {"Vibration", "Vibration"}},
            {"menu_text_fullscreen", {"Full screen", "Vollbild"}},
            {"menu_text_backup", {"Back up progress", "Fortschritt sichern"}},
            {"menu_text_restore", {"Restore progress", "Fortschritt laden"}},
            {"menu_text_backup_title", {"PROGRESS", "FORTSCHRITT"}},
            {"menu_text_backup_done",
             {"Your progress was saved as {0}. Keep the file: \"Restore progress\" reads it back.",
              "Dein Fortschritt wurde als {0} gespeichert. Bewahre die Datei auf: „Fortschritt laden“ "
              "liest sie wieder ein."}},
            {"menu_text_backup_failed",
             {"The backup could not be saved.", "Die Sicherung konnte nicht gespeichert werden."}},
            {"menu_text_restore_done",
             {"Your progress was restored.", "Dein Fortschritt wurde wiederhergestellt."}},
            {"menu_text_restore_refused",
             {"This file is not a whole backup of Quorvale, or it was changed. Your progress was left as it "
              "was.",
              "Diese Datei ist keine vollständige Sicherung von Quorvale oder wurde verändert. Dein "
              "Fortschritt bleibt, wie er war."}},
            {"menu_text_restore_missing", {"No backup was found.", "Es wurde keine Sicherung gefunden."}},
            {"menu_text_storage_kept",
             {"The browser keeps your progress.", "Der Browser behält deinen Fortschritt."}},
            {"menu_text_storage_may_clear",
             {"The browser may clear your progress: back it up.",
              "Der Browser darf deinen Fortschritt löschen: sichere ihn."}},
            {"menu_text_storage_not_asked",
             {"After your first round the browser is asked to keep your progress.",
              "Nach deiner ersten Runde wird der Browser gebeten, deinen Fortschritt zu behalten."}},
            {"menu_text_quests", {"QUESTS", "MISSIONEN"}},
            {"menu_text_quest_unlock", {"UNLOCK {0}", "{0} FREISCHALTEN"}},
            {"menu_text_quest_upgrade", {"{0} TO LV. {1}", "{0} AUF LV. {1}"}},
            {"menu_text_quest_score", {"SCORE {0} ON {1}", "{0} PUNKTE AUF {1}"}},
            {"menu_text_quest_all_done", {"ALL DONE - WELL PLAYED!", "ALLES GESCHAFFT - STARK GESPIELT!"}},
            {"menu_button_shop", {"SHOP", "SHOP"}},
            {"menu_button_map", {"MAP", "KARTE"}},
            {"menu_button_hero", {"HERO", "HELD"}},
            {"menu_button_start", {"START", "START"}},
            {"menu_button_more_coins", {"GET COINS", "COINS ERHALTEN"}},
            {"menu_text_upgrade_format", {"UPGRADE {0}?", "{0} UPGRADEN?"}},
            {"menu_text_unlock_format", {"UNLOCK {0}?", "{0} FREISCHALTEN?"}},
            {"menu_text_not_enough_coins",
             {"Unlock cost: {0} coins\nYou need {1} more coins",
              "Kosten zum Entsperren: {0} Coins\nDu brauchst {1} Coins mehr"}},
            {"menu_text_upgrade_not_enough_coins",
             {"Upgrade cost: {0} coins\nYou need {1} more coins",
              "Upgrade Kosten: {0} Coins\nDu brauchst {1} Coins mehr"}},
            {"menu_text_hero_description_leon",
             {"Defeat monsters with the magic power of this wizard.",
              "Besiege Monster mit den Zauberkräften dieses Magiers."}},
            {"menu_text_hero_description_shadow",
             {"Using the throwing stars of this ninja, you will hit monsters over long distances.",
              "Mit den Wurfsternen dieses Ninjas, triffst du Monster auf weite Entfernung."}},
            {"menu_text_hero_description_skye",
             {"Achieve new highscores using Skye's rapier.",
              "Erziele neue Highscores mit dem Degen von Skye."}},
            {"menu_text_hero_description_tom",
             {"Defeat monsters using this viking's battle axe.",
              "Vor der Axt des Wikingers ist kein Monster sicher."}},
            {"menu_text_map_description_desert", {"Map desc. (EN)", "Map desc. (DE)"}},
            {"menu_text_upgrade_max_health", {"HEALTH", "LEBEN"}},
            {"menu_text_upgrade_attack_damage", {"STRENGTH", "STÄRKE"}},
            {"menu_text_upgrade_attack_cooldown", {"ATTACK-RATE", "ANGRIFFS-RATE"}},
            {"menu_text_upgrade_attack_cooldown_short", {"ATT-RATE", "ATT-RATE"}},
            {"menu_text_upgrade_attack_recoil_intensity", {"RECOIL", "RÜCKSTOSS"}},
            {"menu_text_upgrade_attack_recoil_intensity_short", {"REC.", "RÜCKST."}},
            {"menu_text_upgrade_description_max_health",
             {"More health helps you to survive longer and achieve a higher score",
              "Mehr Leben helfen dir dabei länger zu überleben und einen höheren Score zu erreichen."}},
            {"menu_text_upgrade_description_attack_damage",
             {"The more strength you got, the more damage you cause on monsters.",
              "Mehr Stärke führt dazu, dass du Monstern mit deinen Angriffen mehr Schaden zufügst."}},
            {"menu_text_upgrade_description_attack_cooldown",
             {"The higher your attack-rate, the faster you can attack in a row.",
              "Eine höhere Angriffs-Rate führt dazu, dass du schneller hintereinander angreifen kannst."}},
            {"menu_text_upgrade_description_attack_recoil_intensity",
             {"The higher your recoil, the further the monsters get pushed away, when you attack them.",
              "Je höher dein Rückstoss, desto weiter werden die Monster weggestossen, wenn du sie "
              "angreifst."}},
            {"level_text_highscore", {"HIGHSCORE", "HIGHSCORE"}},
            {"level_text_touch_to_continue", {"TOUCH TO CONTINUE", "TIPPE UM FORTZUFAHREN"}},
            {"level_text_coins", {"COINS", "COINS"}},
            {"level_text_score", {"SCORE", "SCORE"}},
            {"level_text_game_over", {"GAME OVER", "GAME OVER"}},
            {"level_button_continue", {"CONTINUE", "FORTSETZEN"}},
            {"level_button_quit", {"QUIT", "BEENDEN"}},
        };
        Words table;
        for (const Row& row : rows) {
            // An existing entry is left alone by emplace, so if a key were listed twice, the upper
            // row would win and the lower one would be dropped without a message; check for the
            // key before adding a row. Otherwise the order of the rows has no effect. The
            // conversion is spelled out because a string_view does not turn into a std::string
            // implicitly.
            table.emplace(std::string(row.key), row.text);
        }
        // The rows and their copies of the texts are destroyed as the lambda returns; only the map
        // stays in memory.
        return table;
    }();
    return words;
}

} // namespace quorvale
