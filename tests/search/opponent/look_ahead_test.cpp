#include "search/opponent/look_ahead.h"

#include <gtest/gtest.h>

#include "opponent_fixture.h"
#include "search/moves/moves.h"
#include "state/cp1251_literal.h"

namespace vorta {
namespace {

using testing::BoardOf;
using testing::TextOf;

std::string Cp(std::string_view text) { return std::string(text); }

// Three empty cells, Ъ where no word goes:
//   А . . Ъ Ъ
//   А . В Ъ Ъ
// The reply-ahead values favour АВ (А left of В: 2, no reply longer than
// nothing it opens) over ААБВ (Б between: 4, but АГБ answers with 3). Played
// out, ААБВ and АГБ leave the last cell to the mover's three letters: 4 - 3 +
// 3 = 4 against 2.
class EndgameTest : public ::testing::Test {
 protected:
  EndgameTest()
      : text_(TextOf({Cp("ААБВ"_cp), Cp("АВ"_cp), Cp("АВВВ"_cp), Cp("АГБ"_cp), Cp("АГГ"_cp),
                      Cp("БАБВ"_cp), Cp("ВВГВ"_cp)})),
        index_(*text_),
        board_(BoardOf(
            {Cp("А..ЪЪ"_cp), Cp("А.ВЪЪ"_cp), Cp("ЪЪЪЪЪ"_cp), Cp("ЪЪЪЪЪ"_cp), Cp("ЪЪЪЪЪ"_cp)})),
        moves_(GenerateMoves(index_, board_, {})) {}

  std::shared_ptr<const DictionaryText> text_;
  MoveIndex index_;
  BoardGrid board_;
  std::vector<Move> moves_;
};

TEST_F(EndgameTest, TheRestOfTheGameIsPlayedOut) {
  ASSERT_EQ(EmptyCells(board_), 3);
  const std::vector<WeighedMove> exact = WeighMoves(index_, board_, {}, moves_);
  ASSERT_FALSE(exact.empty());
  EXPECT_EQ(exact.front().move.word, Cp("ААБВ"_cp));
  EXPECT_EQ(exact.front().value, 4);
  for (std::size_t i = 1; i < exact.size(); ++i) EXPECT_LT(exact[i].value, 4) << "one best move";

  // Beyond the endgame's reach (or its budget) the reply ahead decides.
  for (const LookAheadLimits limits : {LookAheadLimits{2, 2000}, LookAheadLimits{5, 0}}) {
    const std::vector<WeighedMove> ahead = WeighMoves(index_, board_, {}, moves_, limits);
    EXPECT_EQ(ahead.front().move.word, Cp("АВ"_cp));
    EXPECT_EQ(ahead.front().move.path, "3334");
    EXPECT_EQ(ahead.front().value, 2);
  }
}

}  // namespace
}  // namespace vorta
