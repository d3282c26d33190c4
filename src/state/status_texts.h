#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "state/cp1251_literal.h"
#include "state/game_state.h"

namespace vorta {

// The texts of the status box, three lines of 26 characters at most.

// A blank status line.
inline constexpr std::string_view kBlankLine = "                          ";

// The intro lines, set after the calibration and at every new game.
inline constexpr std::string_view kIntroLine1 = " Подсказщик слов для игры "_cp;
inline constexpr std::string_view kIntroLine2 = "\"Ворта\", нет слова- пробел"_cp;
inline constexpr std::string_view kIntroLine3 = " Ворта для Linux, вер. 1.0"_cp;

// The web page's credit line, in place of the third.
inline constexpr std::string_view kBrowserIntroLine3 = " Ворта в браузере, в. 1.0 "_cp;

static_assert(kIntroLine1.size() == 26 && kIntroLine2.size() == 26 && kIntroLine3.size() == 26 &&
              kBrowserIntroLine3.size() == 26);

// In place of the intro when no word list was found at start-up: the first
// line names the missing file (NoDictLine1), as " Нет словаря VORTAD.TXT.  ".
inline constexpr std::string_view kNoDictHead = " Нет словаря "_cp;
inline constexpr std::string_view kNoDictLine2 = " Запустите: vorta --dict  "_cp;
inline constexpr std::string_view kNoDictLine3 = " ФАЙЛ (см. man vorta).    "_cp;
// The web page has no command line: its list failed to load.
inline constexpr std::string_view kBrowserNoDictLine2 = " Он не загрузился:        "_cp;
inline constexpr std::string_view kBrowserNoDictLine3 = " обновите страницу.       "_cp;
static_assert(kNoDictLine2.size() == 26 && kNoDictLine3.size() == 26 &&
              kBrowserNoDictLine2.size() == 26 && kBrowserNoDictLine3.size() == 26);

// Placing a letter; the third line says whether the computer's last word
// can be taken back.
inline constexpr std::string_view kPlacingLine1 = "Стрелками выбирайте место "_cp;
inline constexpr std::string_view kPlacingLine2 = " для буквы и нажмите её.  "_cp;
inline constexpr std::string_view kTakeBackPossibleLine = "BackSpase - удалить слово."_cp;
inline constexpr std::string_view kTakeBackImpossibleLine = "  Удалить слово нельзя.   "_cp;

// Tracing a word with Enter, or with the mouse.
inline constexpr std::string_view kKeyTracingLine1 = " Нажимайте Enter последо- "_cp;
inline constexpr std::string_view kKeyTracingLine2 = "вательно  на буквах Вашего"_cp;
inline constexpr std::string_view kMouseTracingLine1 = " Щелкайте мышью последо-  "_cp;
inline constexpr std::string_view kMouseTracingLine2 = "вательно на буквах Вашего "_cp;
inline constexpr std::string_view kTracingLine3 = "слова. На последней- 2раза"_cp;

// A letter picked in the panel, to be put on the board.
inline constexpr std::string_view kPanelPickLine1 = " Теперь поместите отме-   "_cp;
inline constexpr std::string_view kPanelPickLine2 = " ченную букву на поле в   "_cp;
inline constexpr std::string_view kPanelPickLine3 = " нужное место.            "_cp;

// The hand-over to the computer.
inline constexpr std::string_view kComputerThinking = "   Компьютер думает...    "_cp;
inline constexpr std::string_view kCheckingWord = "  Слово проверяется...    "_cp;

// The judge: the word, then its verdict. The word line starts with one of
// the heads; the verdict lines keep their own spacing.
inline constexpr std::string_view kWordHead = " Слово "_cp;
inline constexpr std::string_view kWordNotHead = " Слова "_cp;
inline constexpr std::string_view kAlreadyPlayed = " уже было !               "_cp;
inline constexpr std::string_view kInDictionary = " есть в словаре.          "_cp;
inline constexpr std::string_view kNotInDictionary = " нет  в словаре.          "_cp;
inline constexpr std::string_view kThinkingAfterJudge = " Компьютер думает...      "_cp;

// Ctrl+A: the word line (kWordHead), then whether the word went into the
// player's own words; why not is said on standard error.
inline constexpr std::string_view kOwnWordAdded = " добавлено в Ваш словарь. "_cp;
inline constexpr std::string_view kOwnWordNotAdded = " не добавлено: ошибка     "_cp;
inline constexpr std::string_view kOwnWordNotAddedWhy = " записи файла (см. stderr)"_cp;
static_assert(kOwnWordAdded.size() == 26 && kOwnWordNotAdded.size() == 26 &&
              kOwnWordNotAddedWhy.size() == 26);

// The computer found nothing.
inline constexpr std::string_view kNoMoveLine1 = " Компьютер:              "_cp;
inline constexpr std::string_view kNoMoveLine2 = " у меня нет хода.        "_cp;
inline constexpr std::string_view kNoMoveLine3 = "                         ";

// The end of the game: the first line, and the heads and tails of the
// letter counts.
inline constexpr std::string_view kGameOverLine1 = " Конец игры. Выход - Esc. "_cp;
inline constexpr std::string_view kPlayerLettersHead = " Игрок - букв "_cp;
inline constexpr std::string_view kPlayerLettersTail = " .       ";
inline constexpr std::string_view kComputerLettersHead = " Компьютер - букв "_cp;
inline constexpr std::string_view kComputerLettersTail = " .     ";

// Two players: whose move it is, and each side's letters so far (also at
// the end of their game).
inline constexpr std::string_view kFirstToMoveLine = " Ход первого. Пас- пробел "_cp;
inline constexpr std::string_view kSecondToMoveLine = " Ход второго. Пас- пробел "_cp;
inline constexpr std::string_view kFirstLettersHead = " Первый - букв "_cp;
inline constexpr std::string_view kSecondLettersHead = " Второй - букв "_cp;
static_assert(kFirstToMoveLine.size() == 26 && kSecondToMoveLine.size() == 26);

// The opponent key: who now plays, in two lines, and the key.
inline constexpr std::string_view kBeginnerLine1 = " Соперник: новичок,       "_cp;
inline constexpr std::string_view kBeginnerLine2 = " играет простые слова.    "_cp;
inline constexpr std::string_view kClassicLine1 = " Соперник: компьютер игры,"_cp;
inline constexpr std::string_view kClassicLine2 = " слова до 5 букв (^Level)."_cp;
inline constexpr std::string_view kStrongLine1 = " Соперник: сильный,       "_cp;
inline constexpr std::string_view kStrongLine2 = " самое длинное слово.     "_cp;
inline constexpr std::string_view kMasterLine1 = " Соперник: мастер, смотрит"_cp;
inline constexpr std::string_view kMasterLine2 = " на ответ и конец игры.   "_cp;
inline constexpr std::string_view kOpponentKeyLine = " Сменить соперника: Ctrl+O"_cp;
static_assert(kBeginnerLine1.size() == 26 && kBeginnerLine2.size() == 26 &&
              kClassicLine1.size() == 26 && kClassicLine2.size() == 26 &&
              kStrongLine1.size() == 26 && kStrongLine2.size() == 26 && kMasterLine1.size() == 26 &&
              kMasterLine2.size() == 26 && kOpponentKeyLine.size() == 26);

// A level that plays only marked words finds no marks file (or none of its
// words in the list): the second line names the file (MarksMissingLine2).
inline constexpr std::string_view kMarksMissingLine1 = " Уровень не может играть: "_cp;
inline constexpr std::string_view kMarksMissingHead = " нет файла "_cp;
inline constexpr std::string_view kMarksMissingLine3 = " Играет обычный компьютер."_cp;
static_assert(kMarksMissingLine1.size() == 26 && kMarksMissingLine3.size() == 26);

// The strict dictionary switched on or off.
inline constexpr std::string_view kStrictOnLine1 = " Строгий словарь включён: "_cp;
inline constexpr std::string_view kStrictOnLine2 = " новое слово не из словаря"_cp;
inline constexpr std::string_view kStrictOnLine3 = " не засчитывается (^E).   "_cp;
inline constexpr std::string_view kStrictOffLine1 = " Строгий словарь выключен:"_cp;
inline constexpr std::string_view kStrictOffLine2 = " любое новое слово        "_cp;
inline constexpr std::string_view kStrictOffLine3 = " засчитывается (^E).      "_cp;
static_assert(kStrictOnLine1.size() == 26 && kStrictOnLine2.size() == 26 &&
              kStrictOnLine3.size() == 26 && kStrictOffLine1.size() == 26 &&
              kStrictOffLine2.size() == 26 && kStrictOffLine3.size() == 26);

// The strict judge refuses a word in neither list: the word line
// (kWordNotHead), the refusal, and Ctrl+A where the own words can take it.
inline constexpr std::string_view kStrictRefused = " нет  в словаре - отказ.  "_cp;
inline constexpr std::string_view kStrictAddHint = " Ctrl+A - в Ваш словарь.  "_cp;
static_assert(kStrictRefused.size() == 26 && kStrictAddHint.size() == 26);

// The calibration at start-up.
inline constexpr std::string_view kPleaseWait = " Пожалуйста подождите...  "_cp;

// The third line of the placing help for the current take-back state.
std::string_view TakeBackLine(const GameState& s);

// A head such as kWordHead and the word, filled with blanks to 26
// characters (none when the word is 19 letters or longer).
std::string WordLine(std::string_view head, std::string_view word);

// "N ходов": the number and the form of the noun that agrees with it (one,
// few as for 2..4, many as for 5..20).
std::string CountedNoun(std::size_t n, std::string_view one, std::string_view few,
                        std::string_view many);

// "1 ход", "3 хода", "28 ходов".
std::string MoveCountText(std::size_t moves);

// Assigns the three status lines.
void SetStatusLines(GameState& s, std::string_view line1, std::string_view line2,
                    std::string_view line3);

// The first no-word-list line for the file as named on the command line
// (UTF-8): its name without the folders, which stand on standard error; a
// name longer than the line holds keeps its end behind an ellipsis, so that
// the extension shows.
std::string NoDictLine1(std::string_view file);

// The second no-marks line for the marks file, named as NoDictLine1 names
// the list: " нет файла VORTAD.PLAY.   ".
std::string MarksMissingLine2(std::string_view file);

// The intro lines, or the no-word-list lines naming DictionaryName.
void SetIntroLines(GameState& s);

// The instructions for placing a letter; the third line offers the take-back
// while it is allowed. With two players: whose move it is and both sides'
// letters so far.
void SetPlacingHelp(GameState& s);

// The line that says whose move it is, with two players.
std::string_view SideToMoveLine(int side);

// The end of the game: its first line, then both sides' letter counts.
void SetGameEndLines(GameState& s);

}  // namespace vorta
