"""The generator of the game's word list, data/VORTAD.TXT, and of the marks
of the words the computer may play, data/VORTAD.PLAY.

One module per source (opencorpora, hunspell, wikdict, mueller, fortunes),
one per rule (nouns, familiarity, playable, layout), and the reviewed word
lists as data files beside this package (wordlists).  Every failure is a
GeneratorError; only the entry point, cli.main, turns one into an exit.
"""
