/*
 * Holds Russian wording as compile-time string views over literals, so a view stays valid for the
 * whole run and has no owner to free it. Some entries are whole sentences; others are pieces to be
 * joined, where a head ends in a space and a tail begins with one. Trimming those spaces would run
 * words together on the screen. The bytes are UTF-8, so size() counts two for a Cyrillic letter:
 * «Вы» is 4, not 2.
 */
#pragma once

#include <string_view>

namespace vorta {

// What a view made for fingers says: the next step, in words for a tap,
// and why a command did nothing. UTF-8, as a view hands its texts on.
namespace view_texts {

inline constexpr std::string_view kStartWord =
    "Примите предложенное слово или наберите своё из пяти букв";
inline constexpr std::string_view kChooseCell = "Выберите пустую клетку рядом с буквами";
inline constexpr std::string_view kChooseLetter = "Выберите букву для отмеченной клетки";
inline constexpr std::string_view kTraceFirst =
    "Проведите слово через новую букву: коснитесь его первой буквы";
inline constexpr std::string_view kTraceOn = "Ведите слово дальше по соседним клеткам";
// Quotes the button by its label, so the two have to be changed together.
inline constexpr std::string_view kTraceDone =
    "Нажмите «Готово», чтобы сдать слово, или ведите его дальше";
inline constexpr std::string_view kTraceMissesNew = "Слово должно пройти через новую букву";
inline constexpr std::string_view kThinking = "Компьютер думает…";
inline constexpr std::string_view kWait = "Подождите…";
// The space after the full stop lets a prompt follow directly, as in «Ход первого. Выберите букву
// для отмеченной клетки».
inline constexpr std::string_view kFirstMoves = "Ход первого. ";
inline constexpr std::string_view kSecondMoves = "Ход второго. ";

// The account of the last move.
inline constexpr std::string_view kYou = "Вы";
inline constexpr std::string_view kComputer = "Компьютер";
inline constexpr std::string_view kFirst = "Первый";
inline constexpr std::string_view kSecond = "Второй";
// Small first letter for the middle of a sentence; kComputer is the same word for its beginning.
inline constexpr std::string_view kComputerInSentence = "компьютер";
inline constexpr std::string_view kSecondInSentence = "второй";
inline constexpr std::string_view kPass = "пас";
inline constexpr std::string_view kUnknown = " (нет в словаре)";
// Genitive, as Russian needs before «нет»: with БАК and kNotInDictionary it reads «Слова БАК нет в
// словаре.», while kInDictionary needs the nominative of kWordHeadText.
inline constexpr std::string_view kWordUnknownHead = "Слова ";

// The game's messages as a sentence.
inline constexpr std::string_view kWordHeadText = "Слово ";
inline constexpr std::string_view kAlreadyPlayed = " уже было.";
inline constexpr std::string_view kInDictionary = " есть в словаре.";
inline constexpr std::string_view kNotInDictionary = " нет в словаре.";
inline constexpr std::string_view kAdded = " добавлено в ваш словарь.";
inline constexpr std::string_view kNotAdded = " не добавлено: словарь не удалось записать.";
inline constexpr std::string_view kNoMove = "Компьютер: у меня нет хода.";
// Ends in a space like the results below it, so the pieces chain: «Конец игры. Ничья. ».
inline constexpr std::string_view kGameOver = "Конец игры. ";
inline constexpr std::string_view kYouWon = "Победа! ";
inline constexpr std::string_view kComputerWon = "Выиграл компьютер. ";
inline constexpr std::string_view kFirstWon = "Выиграл первый. ";
inline constexpr std::string_view kSecondWon = "Выиграл второй. ";
inline constexpr std::string_view kDraw = "Ничья. ";

// Who may play against the player.
inline constexpr std::string_view kClassicFive = "Компьютер игры: до 5 букв";
inline constexpr std::string_view kClassicFour = "Компьютер игры: до 4 букв";
inline constexpr std::string_view kBeginner = "Новичок: короткие частые слова";
inline constexpr std::string_view kStrong = "Сильный: самое длинное слово";
inline constexpr std::string_view kMaster = "Мастер: смотрит на ход вперёд";
// A tail that begins with «нет», so the word before it takes the genitive head, as with
// kNotInDictionary.
inline constexpr std::string_view kStrictRefusedText =
    " нет в словаре, а словарь строгий: слово не засчитано.";

// Why a command did nothing.
inline constexpr std::string_view kNeedFiveLetters = "Нужно слово из пяти букв";
inline constexpr std::string_view kCellFirst = "Сначала выберите пустую клетку рядом с буквами";
inline constexpr std::string_view kCellNotFree = "Сюда нельзя: нужна пустая клетка рядом с буквами";
inline constexpr std::string_view kTraceNeighbour =
    "Следующая буква слова — в соседней клетке, не пройденной ещё";
// The same lower bound as the 2 to 10 letters that --played accepts on the command line.
inline constexpr std::string_view kWordTooShort = "В слове должно быть хотя бы две буквы";
inline constexpr std::string_view kNoTakeBack = "Ход сейчас взять назад нельзя";
inline constexpr std::string_view kWithdrawFirst = "Сначала уберите новую букву";

}  // namespace view_texts
}  // namespace vorta
