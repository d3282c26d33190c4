"""The zones of a word list as the game's readers see them: which words
the computer may play, and which line holds the start word."""

TWO_LETTER_LAST = 121     # the two-letter scan reads 121 lines
FOUR_LETTER_LAST = 1001   # the four-letter scan reads 1001 lines
START_FIRST = 1000        # the start word is line 1000..1999
START_LAST = 1999
FIVE_LETTER_LAST = 2241   # the five-letter scan reads 2241 lines


def computer_zones(lines):
    """{zone: words in file order} of a list given as its lines."""
    start = lines[START_FIRST - 1:START_LAST]
    return {
        "two-letter": [w for w in lines[:TWO_LETTER_LAST] if len(w) == 2],
        "three-letter": [w for w in lines if len(w) == 3],
        "four-letter": [w for w in lines[:FOUR_LETTER_LAST] if len(w) == 4],
        "start words": start,
        "five-letter after the start words":
            [w for w in lines[START_LAST:FIVE_LETTER_LAST] if len(w) == 5],
        "five-letter before the start words":
            [w for w in lines[:START_FIRST - 1] if len(w) == 5],
    }


def read_list(path):
    """The lines of a word list file (Windows-1251, CR LF)."""
    with open(path, "rb") as f:
        return f.read().decode("cp1251").split("\r\n")[:-1]
