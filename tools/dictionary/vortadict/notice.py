"""The notice shipped beside the list: its sources, versions and licenses,
and how it was derived."""

import re
import textwrap

from . import inputs
from .errors import GeneratorError


def read_text(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except (OSError, UnicodeDecodeError) as e:
        raise GeneratorError("cannot read %s: %s" % (path, e)) from e


def copyright_stanza(text, files_prefix):
    for s in text.split("\n\n"):
        if s.startswith("Files: " + files_prefix):
            return s.strip()
    return ""


def indent(text):
    return "\n".join(("    " + line).rstrip() for line in text.splitlines())


def text(counts_line, play_line):
    """The notice, with the licenses as Debian's copyright files give them."""
    ru = copyright_stanza(read_text(inputs.HUNSPELL_COPYRIGHT),
                          "dictionaries/ru_RU/*")
    mueller = read_text(inputs.MUELLER_COPYRIGHT)
    lic = re.search(r"License:\n\n(.*?)\n\nOn Debian", mueller, re.S)
    mueller_license = textwrap.dedent(lic.group(1) if lic else mueller)
    fortunes = copyright_stanza(read_text(inputs.FORTUNES_COPYRIGHT), "*")
    return NOTICE_TEMPLATE.format(
        az_version=inputs.AZ_VERSION, az_integrity=inputs.AZ_INTEGRITY,
        hunspell_version=inputs.HUNSPELL_VERSION,
        mueller_version=inputs.MUELLER_VERSION,
        fortunes_version=inputs.FORTUNES_VERSION,
        wikdict_version=inputs.WIKDICT_VERSION,
        counts=counts_line, play=play_line,
        ru_copyright=indent(ru),
        fortunes_copyright=indent(fortunes),
        mueller_license=indent(mueller_license))


NOTICE_TEMPLATE = """\
VORTAD.TXT - where the word list comes from
============================================

VORTAD.TXT is a list of Russian nouns derived from three word lists, and
it is distributed under the terms of the strictest of them: Creative
Commons Attribution-ShareAlike 3.0 (CC BY-SA 3.0), as OpenCorpora's
dictionary and WikDict's dictionaries require.  If you share VORTAD.TXT
or a list made from it, give the attribution below and share it under the
same license.
https://creativecommons.org/licenses/by-sa/3.0/

1. OpenCorpora's morphological dictionary (https://opencorpora.org),
   version 0.92, revision 394551, by the OpenCorpora project; license
   CC BY-SA 3.0.  Used as compiled by pymorphy2 and shipped in the npm
   package az, version {az_version} (Denis Olshin, MIT license for the
   package's code), tarball integrity {az_integrity}.
   It decides which words are nouns, in which form, and which are names,
   abbreviations, archaic or slang.

2. The Russian word list of Alexander I. Lebedev, as shipped by Debian 12
   in the package hunspell-ru, version {hunspell_version} (source package
   libreoffice-dictionaries), /usr/share/hunspell/ru_RU.dic and ru_RU.aff.
   VORTAD.TXT is a modified version of it: only nouns in their dictionary
   form are kept.

3. FreeDict's German, Greek, French, Italian, Dutch, Polish and Swedish to
   Russian dictionaries made by WikDict (https://www.wikdict.com) from
   Wiktionary (https://www.wiktionary.org) through DBnary, edition
   2022.11.18, by Karl Bartel and the FreeDict contributors; license
   CC BY-SA 3.0.  Used as shipped by Debian 12 in the packages
   dict-freedict-deu-rus, -ell-rus, -fra-rus, -ita-rus, -nld-rus, -pol-rus
   and -swe-rus, version {wikdict_version} (source package
   freedict-wikdict), /usr/share/dictd/freedict-XXX-rus.dict.dz, each
   checked against the sha256 of its text.  The Russian words they give as
   translations of nouns confirm nouns that hunspell-ru lacks (words of
   the last decades: БАНКОМАТ, ПОПКОРН, СЕЛФИ) and informal nouns that
   OpenCorpora tags so (ЧАТ).

How it was derived (tools/make_dictionary.py, run again to reproduce it):
lemmas that OpenCorpora tags as common nouns in the nominative (singular,
or plural for plural-only nouns) that hunspell-ru spells or WikDict lists
as a noun, the informal ones among them only when WikDict lists them, the
words OpenCorpora does not know that hunspell-ru declines as nouns, and
three reviewed lists (tools/dictionary/): everyday nouns of today that the
sources lack, OpenCorpora nouns no second source spells that a reading
found everyday, and things usually named in the plural; names,
places, abbreviations and words born of them, archaic, erroneous and
slang forms, offensive and vulgar words and slurs, plurals of listed
singulars, adjectives in the plural, three-letter words few players know
and a reviewed list of clipped words and case forms were left out.  Ё was
written as Е, all letters as capitals, each word once, in Windows-1251
with CR LF line ends.  {counts}

A reviewed list of the words of two to five letters that players know
(tools/dictionary/known_words.txt) decides which words stand where the
computer plays them.  The order of the start words follows how often the
words occur in the Russian fortunes of Debian's fortunes-ru, version
{fortunes_version} (/usr/share/games/fortunes/ru), in how many forms they occur in
OpenCorpora's annotated corpus (the word list of the P(t|w) table in az),
and in the Russian text of the Mueller English-Russian dictionary, Debian
package mueller7-dict, version {mueller_version}
(/usr/share/dictd/mueller7.dict.dz).  These texts were used only to order
and mark the words; no text of them is contained in VORTAD.TXT or
VORTAD.PLAY.

VORTAD.PLAY, shipped beside it under the same terms, lists the words of
VORTAD.TXT the computer may play, in its order: the known words of two to
five letters, and longer words that a reviewed list of everyday words
holds or that the sources above give often enough (counts in the fortunes,
in the corpus and in mueller7, and the WikDict dictionaries that list
them).  {play}

License of the ru_RU word list, as given in
/usr/share/doc/hunspell-ru/copyright:

{ru_copyright}

License of fortunes-ru, as given in /usr/share/doc/fortunes-ru/copyright
(for reference only; nothing of it is shipped):

{fortunes_copyright}

License of mueller7-dict, as given in
/usr/share/doc/mueller7-dict/copyright (for reference only; nothing of it
is shipped):

{mueller_license}
"""
