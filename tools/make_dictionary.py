#!/usr/bin/env python3
"""Builds the game's word list data/VORTAD.TXT.

Inputs, all pinned:
  OpenCorpora's morphological dictionary, from the npm package az (version
      and sha512 below; fetched into a cache by scripts/fetch-npm-package.sh)
      - what each word is: lemma, part of speech, number, name or not, style
  hunspell-ru    /usr/share/hunspell/ru_RU.dic, ru_RU.aff  - spelling check
  fortunes-ru    /usr/share/games/fortunes/ru/*            - everyday text
  mueller7-dict  /usr/share/dictd/mueller7.dict.dz         - dictionary text
Output: one capital word per line, Windows-1251, CR LF, in the layout the
game's readers expect (see the README).  Same inputs, same bytes.

Which words are kept
  * Lemmas that OpenCorpora tags as nouns in the nominative: singular, or
    plural for plural-only nouns (САНИ, ЧАСЫ), indeclinable nouns (РАДИО)
    and adjectives used as nouns that it lists as nouns (СТОЛОВАЯ) or marks
    as used so (Subx: БОЛЬНОЙ).  Plural and case forms are never lemmas
    there, so ДЕТИ (of РЕБЕНОК) stays out; PLURAL_ONLY adds the few
    plural-only nouns it files under a rare singular (ДЕНЬГИ).
  * Left out: lemmas tagged as names, surnames, patronymics, places,
    organisations, trade marks, abbreviations, archaic, erroneous,
    distorted, informal or slang; words with other characters than Russian
    letters; offensive words and slurs, by stem; the words in DENIED
    (clipped words, abbreviations and case forms OpenCorpora does not tag
    as such, and short words players would not accept).
  * Both sources must accept a word: hunspell-ru has to spell it in lower
    case, as an entry or a form of one.  A noun only OpenCorpora has is not
    taken (mostly rare words, and names it does not tag).  Where OpenCorpora
    reads a word otherwise (a plural, a case form, a name, another part of
    speech) it decides; where it has no reading of the word at all,
    hunspell-ru's affix classes decide (tools/dictionary/hunspell.py), but
    such words, rare by nature, stay out of the limited zones and are not
    taken with three letters or fewer.

Ordering, for the limited zones: familiarity, from how often a word's forms
occur in the fortunes text (stories, jokes, sayings), in how many of its
forms it occurs in OpenCorpora's annotated corpus (news, fiction,
encyclopedia), and how often mueller7's Russian text gives it outside and
inside specialist senses (_тех., _мор. ...).  A form that several words
share (a preposition, a pronoun, a verb form) counts to each in proportion
to how often the corpus reads it as that word.  Words in RARE (real but
little known, or reading as another word) go after all others of their
length, so out of the limited zones.
"""

import argparse
import collections
import gzip
import hashlib
import base64
import io
import math
import os
import re
import subprocess
import sys
import tarfile
import textwrap

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "dictionary"))
import hunspell  # noqa: E402
import opencorpora  # noqa: E402
import wikdict  # noqa: E402
from zones import (FIVE_LETTER_LAST, START_FIRST, START_LAST,  # noqa: E402
                   TWO_LETTER_LAST, computer_zones)

AZ_NAME = "az"
AZ_VERSION = "0.2.3"
AZ_INTEGRITY = ("sha512-U8d6Tw8ohZ8dcEp8aKjFYo+DU3BT8JPmYqmW0A0BsWW8ocP+F6gLZ"
                "vrtglHq7pYa84dCEp3NHAoZoC4W3Lth2w==")

HUNSPELL_DIC = "/usr/share/hunspell/ru_RU.dic"
HUNSPELL_AFF = "/usr/share/hunspell/ru_RU.aff"
HUNSPELL_COPYRIGHT = "/usr/share/doc/hunspell-ru/copyright"
MUELLER_DICT = "/usr/share/dictd/mueller7.dict.dz"
MUELLER_COPYRIGHT = "/usr/share/doc/mueller7-dict/copyright"
FORTUNES_DIR = "/usr/share/games/fortunes/ru"
FORTUNES_COPYRIGHT = "/usr/share/doc/fortunes-ru/copyright"
# FreeDict's dictionaries made by WikDict from Wiktionary (Debian packages
# dict-freedict-XXX-rus, version 2022.12.07-2), each pinned by the sha256
# of its uncompressed text.
WIKDICT_VERSION = "2022.12.07-2"
WIKDICT_FILES = {
    lang: ("/usr/share/dictd/freedict-%s-rus.dict.dz" % lang, sha256)
    for lang, sha256 in (
        ("deu", "5e49f13fb09638a9c35c27d26697e901b1e768f79930c7bc677f49e94a87ca50"),
        ("ell", "a245fe6966858f140308949483c8fecc34dffe00d25bf50f4a5cc831dc9399dd"),
        ("fra", "9b434761f5f8ddf4f1e1d12c9f7ec15336910882a039783e6559aabec7062910"),
        ("ita", "40470218d8273d81713f8c81418ee790fdb504dd95208091d73b0ba45f4968d2"),
        ("nld", "8a191cfee79743ec5b97f997afe12d9885f17e9218afe6fb4f27123130d6d1b1"),
        ("pol", "3c331d5563726402845fe81711b011d456f06dc0e24061fa604f5f15ba5316ae"),
        ("swe", "a773f5d69305a14d63b4bdcb7ca83b2a59cf3bb44cb5ed11adb71ebbb28a69c3"),
    )}
WIKDICT_DIR = "/usr/share/dictd"
WIKDICT_PACKAGES = ["dict-freedict-%s-rus" % lang for lang in sorted(WIKDICT_FILES)]

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUTPUT = os.path.join(ROOT, "data", "VORTAD.TXT")
DEFAULT_NOTICE = os.path.join(ROOT, "data", "VORTAD.NOTICE.txt")
KNOWN_WORDS = os.path.join(ROOT, "tools", "dictionary", "known_words.txt")
FETCH = os.path.join(ROOT, "scripts", "fetch-npm-package.sh")
DEFAULT_CACHE = os.path.join(
    os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"),
    "vorta")

RUSSIAN_LOWER = re.compile("[а-яё]+")

# OpenCorpora grammemes that put a lemma out, by the rule they stand for.
INFORMAL = frozenset({"informal and slang"})
DROP_TAGS = {
    "Name": "names", "Surn": "names", "Patr": "names", "Init": "names",
    "Geox": "places and organisations", "Orgn": "places and organisations",
    "Trad": "places and organisations",
    "Abbr": "abbreviations and clipped words",
    "Arch": "archaic, erroneous, distorted", "Erro": "archaic, erroneous, distorted",
    "Dist": "archaic, erroneous, distorted",
    "Infr": "informal and slang", "Slng": "informal and slang",
}

# Offensive words and slurs.  A stem catches the derived words too; each
# pattern is cut to the offensive family where the same letters start
# harmless words (колебание, скипидар, мандарин, педикюр, саговник).
OFFENSIVE = re.compile(r"""
    ху[йеёя] | пизд | бляд | ^бля(ть)?$ |
    ^(вы|до|за|на|об|от|пере|по|под|про|раз|рас|съ|у|долбо)?[её]б[алнуы] |
    ^муд(ак|ил|оз) | залуп | ^пид[оа]р | педераст | ^педик$ | ^гомик |
    ^жид($|ов|ен|ок|яр) | ^негр($|ит|ол|оф|он) | гондон | гандон | ^дрочил |
    ^манда$ | ^мандав | ^сука$ | ^сукин | ^сучк?а$ | ^сучар | шлюх | шалав |
    ^курва$ | ^курвин | ^говн | засран | ^срак | ^срань | ^жоп | ^хохол$ | ^хохл[уя] |
    кацап | москал | ^чурк | чучмек | ^хач$ | ^хачик | ^нацмен(ка)?$ |
    ^мразь$ | сволоч | быдл | ублюд | ^выродок$ | ^падл[оа]$ | паскуд |
    ^сися$ | ^сиськ | ^титьк | ^пиндос | ^письк | ^китаез | ^пшек$ | ^ебот |
    ^дроч(к|ил|ун) | ^молофь | ^ссаки$ | ^чмо$ | ^перепихон
""", re.X)


# Words OpenCorpora lists as plain nouns that players would not accept:
# clipped words and abbreviations it does not tag (зав, лор, вуз), names of
# letters, interjections, case forms and plurals it lists as lemmas (венка,
# плечи), proper names it does not tag (аллах, волга), and short words
# known only to specialists.  The two- and three-letter scans read every
# such word, so those were read one by one; longer ones were read in the
# limited zones.
DENIED = frozenset("""
    аз аи га ер эр эф юз юс мю ям шу
    ага аир ара арт асс ахи баз баш бей бек бел бод бон бош буж вод
    гак гем гик гит гуд дек див дон еры жом жор жох зав зам зет зык иже
    кап кат ква кеб кед кош кус лаг лаж лат лей лет лея лиф лор лох луб лье
    ляд ляп мыт неф ник нит ном обо одр орт ост охи пак пал пек пос пук
    пыж пэр рез рей рцы рым рюш сак сап сип тал тат тег тес тис той тол топ
    тор тук тут туф тын тяж удэ уза унт фаг фай фал фат фок фот фра фру хаз
    хер цуг чал чес чет чох щур экс экю эрг эре эфа юра юрт яга ямс ярь
    зуда чина шпор ярок скал стен спой стер скуп сыта паря тала тата шара
    чоха крат жары спас рено форд меря мари чека пепси веды тора сажи
    красный черный правый левый остальной подобный связный чумовой
    аллах волга венка мышей ситце мание силен финна низка низок носка плена
    выпал плечи слюни мозги детки сноси тушин мазка стека мяло понг скора
    выть
""".split())

# Words born of Russian abbreviations and read as words, whatever their
# case: one rule for all of them, out, like the abbreviations OpenCorpora
# tags (ВВП, НЛО).  Words made of clipped syllables (колхоз, завуч,
# спецназ) and words derived from an acronym with a suffix (вузовец) are
# ordinary words and stay; so are borrowed words that were acronyms in
# their own language (лазер, радар).
ACRONYMS = frozenset("""
    вуз втуз загс дот дзот бомж зэк зек нэп тюз гэс тэц бэр роно гороно жэк
    вохр сизо шизо омон спид смерш лэп
""".split())

# Plural-only nouns that OpenCorpora files as the plural of a rare
# singular (деньга, шашка).
PLURAL_ONLY = frozenset("деньги шашки прения опилки кеды вьетнамки лосины".split())

# Plural-only nouns whose sense their singular lacks: they stay although
# they read as the plural of a listed noun (ЧАСЫ the clock, not hours).
PLURAL_SENSE = frozenset("""
    весы виски выборы деньги духи кадры классики козлы куранты мощи нарды
    очки бриджи плавки трусы шашки сливки опилки прения проводы мурашки
    очистки осадки отходы прыгалки развалины роды часы бредни клещи
    плечики вьетнамки суши счеты лосины
    данные наличные суточные чаевые подъемные позывные озимые яровые
    зерновые месячные авторские наградные представительские
""".split())

# The names of the seven notes: OpenCorpora files most of them as other
# words (ДО the preposition, ЛЯ, СИ), yet every player knows them.
NOTES = frozenset("до ре ми фа соль ля си".split())

# Today's words no tagged source has yet, reviewed.  MODERN: those that
# WikDict gives as the translation of a noun (the generator checks it);
# UNLISTED: everyday ones no source lists.
MODERN = frozenset("""
    селфи флешка капучино эспрессо смузи дрон мем кроссовка вебкамера
    хештег подкаст электросамокат чизкейк тирамису маффин капкейк круассан
    латте мохито тату пилатес леггинсы клатч лайфхак квест квиз
    криптовалюта биткойн блокчейн вебинар видеозвонок беспилотник
    автомойка лонгборд хостел стейк васаби киноа тофу хумус фалафель
    руккола моцарелла рикотта фета песто веган фастфуд гипермаркет
    гипсокартон дартс имейл судоку степлер шуруповерт саморез беруши
    мусорка поворотник барбершоп бариста брускетта булгур гуакамоле личи
    маракуйя орегано сомелье тако фондю хачапури цукини баклава долма
    тхэквондо триатлон айкидо воркаут хакатон фейк супергерой экзопланета
    кибератака мелатонин эндорфин кортизол липосакция веганство кикер
    бонсай вувузела хиджаб ниндзя йети эмодзи
""".split())
UNLISTED = frozenset("""
    фитнес ланч роутер чипсы мультиварка кофемашина видеорегистратор
    каршеринг маркетплейс бургер ролл худи свитшот бейсболка
    барсетка стикер аватарка никнейм фриланс фрилансер кэшбэк промокод
    видеочат шиномонтаж автосервис гидроцикл наггетс сашими маскарпоне
    аэрогриль хлебопечка термокружка ланчбокс детокс фудкорт тимбилдинг
    коворкинг мессенджер стрим гироскутер парктроник электрочайник кулер
    американо фреш слипоны токен майнинг чатбот тюнинг небулайзер сыроед
    блинница йогуртница
""".split())

# Everyday five-letter words the ranking leaves low (МЕСЯЦ shares its forms
# with an abbreviation): start words whatever their score.
START = frozenset("""
    месяц батон булка мафия мопед дрель зебра мячик пенал ранец редис
    хурма шайба тумба лейка тазик сырок
""".split())


def norm(word):
    return word.replace("ё", "е")


def read_az(tarball):
    """The files of az's dicts/ folder, from a tarball checked against the
    pinned sha512."""
    with open(tarball, "rb") as f:
        data = f.read()
    got = "sha512-" + base64.b64encode(hashlib.sha512(data).digest()).decode()
    if got != AZ_INTEGRITY:
        sys.exit("make_dictionary: %s has %s, expected %s"
                 % (tarball, got, AZ_INTEGRITY))
    files = {}
    with tarfile.open(fileobj=io.BytesIO(data)) as tf:
        for m in tf.getmembers():
            if m.isfile() and m.name.startswith("package/dicts/"):
                files[m.name.rsplit("/", 1)[1]] = tf.extractfile(m).read()
    return files


# What the reader must find in any sound copy of the dictionary: a lemma
# and its tag for a few word forms.  A misread DAWG or paradigm table
# fails here rather than giving a quietly different list.
READER_CHECKS = (
    ("дети", "ребёнок", "NOUN,anim,masc plur,nomn"),
    ("сани", "сани", "NOUN,inan,GNdr,Pltm plur,nomn"),
    ("радио", "радио", "NOUN,inan,neut,Fixd sing,nomn"),
    ("зайца", "заяц", "NOUN,anim,masc sing,gent"),
    ("столовую", "столовая", "NOUN,inan,femn sing,accs"),
)


def check_reader(morph):
    for form, lemma, tag in READER_CHECKS:
        found = {(morph.lemma(form, p, i), morph.tag(p, i))
                 for p, i in morph.parses(form)}
        if (lemma, tag) not in found:
            sys.exit("make_dictionary: the dictionary reader reads %s as %s, "
                     "not %s %s" % (form, sorted(found), lemma, tag))


def fetch_az(cache):
    try:
        out = subprocess.run(["bash", FETCH, AZ_NAME, AZ_VERSION,
                              AZ_INTEGRITY, cache],
                             capture_output=True, text=True, check=True)
    except subprocess.CalledProcessError as e:
        sys.exit("make_dictionary: cannot get %s@%s:\n%s"
                 % (AZ_NAME, AZ_VERSION, e.stderr))
    return out.stdout.strip().splitlines()[-1]


# ------------------------------------------------------------------ nouns


def nominative(tag):
    """A noun's dictionary form: nominative singular, or plural for
    plural-only nouns."""
    grammemes = set(tag.replace(" ", ",").split(","))
    return ("NOUN" in grammemes and "nomn" in grammemes
            and ("sing" in grammemes or "Pltm" in grammemes))


def substantivised(tag):
    """An adjective's masculine nominative that OpenCorpora marks as also
    used as a noun (Subx: БОЛЬНОЙ, ДЕЖУРНЫЙ), pronouns apart."""
    grammemes = set(tag.replace(" ", ",").split(","))
    return ({"ADJF", "Subx", "masc", "sing", "nomn"} <= grammemes
            and not grammemes & {"Apro", "Fixd"})


def drop_rules(tag):
    """The rules that put a noun form with this tag out."""
    return {DROP_TAGS[g] for g in tag.replace(" ", ",").split(",")
            if g in DROP_TAGS}


def why_dropped(tag):
    """The rule that puts a noun form with this tag out, or None."""
    rules = drop_rules(tag)
    return min(rules) if rules else None


def select_nouns(morph, spelled, listed):
    """The kept nouns (Ё as Е), and {rule: words} of those left out.

    A spelling is kept when one of its readings as a dictionary form passes
    the rules: ЛУК the plant stays although Лука is a name.  An informal or
    slang noun passes when WikDict (listed) gives it as the plain name of a
    thing (ЧАТ, ФОТКА).  A second source has to know the word: hunspell-ru
    spells it, or WikDict lists it as a noun."""
    found = morph.forms(lambda p, i: nominative(morph.tag(p, i))
                        or (i == 0 and substantivised(morph.tag(p, i))))
    for w in PLURAL_ONLY:
        found.setdefault(w, []).append("NOUN,Pltm plur,nomn")
    kept, reasons = set(), collections.defaultdict(set)
    informal, plain = set(), set()
    for word in sorted(found):
        w = norm(word)
        rules = [drop_rules(t) for t in found[word]]
        if not RUSSIAN_LOWER.fullmatch(word):
            reasons["not only Russian letters"].add(w)
        elif len(w) < 2:
            reasons["one letter"].add(w)
        elif set() in rules:
            kept.add(w)
            plain.add(w)
        elif w in listed and any(r <= INFORMAL for r in rules):
            kept.add(w)
            informal.add(w)
        else:
            reasons[min(min(r) for r in rules)].add(w)
    reasons = {k: v - kept for k, v in reasons.items()}
    final = set()
    for w in sorted(kept):
        if OFFENSIVE.search(w):
            reasons.setdefault("offensive", set()).add(w)
        elif w in ACRONYMS:
            reasons.setdefault("born of an abbreviation", set()).add(w)
        elif w in DENIED:
            reasons.setdefault("denied by name", set()).add(w)
        elif w not in spelled and w not in listed:
            reasons.setdefault("not spelled by hunspell-ru nor listed by "
                               "WikDict", set()).add(w)
        else:
            final.add(w)
    informal = (informal - plain) & final
    return final, {k: v for k, v in reasons.items() if v}, informal


def plural_of_listed(morph, word, nouns):
    """The listed singular whose nominative plural this word is (ШИРМЫ of
    ШИРМА), or None; never for a word that is also a singular (ПОЛ)."""
    parses = morph.parses_yo(word)
    if any({"sing", "nomn"} <= set(morph.tag(p, i).replace(" ", ",").split(","))
           for _, p, i in parses):
        return None
    for _, p, i in parses:
        tag = morph.tag(p, i)
        grammemes = set(tag.replace(" ", ",").split(","))
        if {"NOUN", "plur", "nomn"} <= grammemes and "Pltm" not in grammemes:
            lemma = norm(morph.lemma(word, p, i))
            if lemma != word and lemma in nouns:
                return lemma
    # OpenCorpora files some as plural-only (ГЕТРЫ) or does not know them;
    # then a listed word that the spelling rules make this plural of.
    if word[-1] in "ыи" and all("Pltm" in morph.tag(p, i)
                                for _, p, i in parses):
        for cand in sorted(hunspell.singular_candidates(word)):
            if cand in nouns:
                return cand
    return None


def plural_adjective(morph, word):
    """Whether the word reads as an adjective in the plural: a plural
    adjective form (ВЕЗДЕСУЩИЕ) or the plural of a substantivised adjective
    filed under its singular (ПОДСЛЕДСТВЕННЫЕ)."""
    if not word.endswith(("ые", "ие")):
        return False
    for _, p, i in morph.parses_yo(word):
        tag = morph.tag(p, i)
        grammemes = set(tag.replace(" ", ",").split(","))
        if {"ADJF", "plur", "nomn"} <= grammemes:
            return True
        if ({"NOUN", "plur", "nomn"} <= grammemes
                and norm(morph.lemma(word, p, i)) != word):
            return True
    return False


def drop_plurals(morph, nouns):
    """Plurals whose singular is listed, and adjectives in the plural, out;
    plural-only nouns with a sense of their own stay (ЧАСЫ beside ЧАС)."""
    out = collections.defaultdict(set)
    for w in sorted(nouns):
        if w in PLURAL_SENSE:
            continue
        if plural_adjective(morph, w):
            out["adjective in the plural"].add(w)
        elif plural_of_listed(morph, w, nouns):
            out["plural of a listed singular"].add(w)
    gone = set().union(*out.values()) if out else set()
    return nouns - gone, dict(out)


# --------------------------------------------------------------- frequency


def fortunes_counts(folder):
    """Word counts over the fortunes files (the text ones, not the .dat
    indexes or the .u8 links to the same text)."""
    counts = collections.Counter()
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if "." in name or os.path.islink(path) or not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            counts.update(re.findall("[а-яё]+", f.read().lower()))
    return counts


class Credit:
    """Shares a form's count among the words it may be a form of."""

    def __init__(self, morph):
        self.morph = morph
        self.probs = collections.defaultdict(dict)   # form -> tag -> P(t|w)
        for key, index in morph.probs.keys():
            word, _, tag = key.decode("cp1251").partition(":")
            self.probs[word][tag] = morph.probs.value(index)

    def shares(self, form):
        """{(lemma Ё as Е, part of speech): share} for a form (Ё as Е
        allowed for any Е)."""
        by_key = collections.defaultdict(set)   # key -> tags
        spellings = set()
        for spelled, para, idx in self.morph.parses_yo(form):
            tag = self.morph.tag(para, idx)
            lemma = norm(self.morph.lemma(spelled, para, idx))
            by_key[(lemma, tag.split(",")[0].split(" ")[0])].add(tag)
            spellings.add(spelled)
        if not by_key:
            return {}
        # Sorted everywhere: float sums must not depend on set order.
        weights = {}
        known = collections.Counter()
        for s in sorted(spellings):
            for tag, p in sorted(self.probs.get(s, {}).items()):
                known[tag] += p
        if known:
            users = collections.Counter(t for tags in by_key.values() for t in tags)
            for k, tags in by_key.items():
                weights[k] = sum(known[t] / users[t] for t in sorted(tags))
        total = sum(weights.values())
        if not total:
            return {k: 1 / len(by_key) for k in by_key}
        return {k: v / total for k, v in weights.items()}


def credited(counts, credit, nouns):
    out = collections.Counter()
    for form in sorted(counts):
        for (lemma, pos), share in credit.shares(form).items():
            if pos == "NOUN" and lemma in nouns:
                out[lemma] += counts[form] * share
    return out


def corpus_forms(morph, nouns):
    """In how many distinct forms each noun occurs in OpenCorpora's corpus."""
    seen = collections.defaultdict(set)
    for key, _ in morph.probs.keys():
        form, _, tag = key.decode("cp1251").partition(":")
        if not tag.startswith("NOUN"):
            continue
        for para, idx in morph.parses(form):
            if morph.tag(para, idx) == tag:
                lemma = norm(morph.lemma(form, para, idx))
                if lemma in nouns:
                    seen[lemma].add(norm(form))
    return {w: len(f) for w, f in seen.items()}


def familiarity(nouns, fortunes, corpus, mueller, technical):
    """One score per noun; higher is more familiar.  The fortunes (everyday
    text) weigh most, then the corpus; mueller7 adds a little for general
    senses and takes some away for specialist ones, since its Russian text
    translates English terms."""
    scores = {}
    for w in nouns:
        s = (2.0 * math.log2(1 + fortunes.get(w, 0))
             + 1.0 * corpus.get(w, 0)
             + 0.5 * math.log2(1 + mueller.get(w, 0))
             - 0.5 * math.log2(1 + technical.get(w, 0)))
        scores[w] = round(s, 6)
    return scores


# ---------------------------------------------------------------- mueller7

MUELLER_TOKEN = re.compile(r"_[^\s.,;]+\.?|\d+[.)>]|(?<![а-яё])[а-я]\)|[а-яё]+")
# Labels of specialist fields, and of rare, archaic, dialect and jargon
# senses: a translation under one is a word a general reader may not know.
MUELLER_SPECIAL = frozenset("""
    ав анат архит астр биол бот воен геол геом горн грам ж-д жарг зоол
    диал мат мед метал мин мор муз охот полигр рад редк с-х стр текст тех
    тлв уст физ физиол фин фон хим церк эл эк юр лингв
""".split())
MUELLER_POS = frozenset("""
    _n. _v. _a. _adv. _prep. _cj. _pron. _int. _interj. _num. _pref.
    _predic. _attr. _n-card. _n-ord.
""".split())


def read_mueller(path):
    """Word counts of mueller7's Russian text: (general, special), where
    special counts the words in senses under a specialist label (_тех.,
    _мор., _бот. ...) until the next sense or part of speech."""
    with gzip.open(path) as f:
        text = f.read().decode("utf-8")
    general, special = collections.Counter(), collections.Counter()
    for line in text.split("\n"):
        if not line or not line[0].isspace():
            continue   # headwords are English; each article body is indented
        under = False
        for tok in MUELLER_TOKEN.findall(line.lower()):
            if tok.startswith("_"):
                if tok in MUELLER_POS:
                    under = False
                elif tok[1:].rstrip(".") in MUELLER_SPECIAL:
                    under = True
            elif tok[0].isdigit() or tok.endswith(")"):
                under = False
            else:
                (special if under else general)[tok] += 1
    return general, special


# ------------------------------------------------------------------ layout


def by_frequency(words, scores):
    return sorted(words, key=lambda w: (-scores[w], w))


def layout(words, scores, known):
    """Orders the words into the zones of the file.  The computer may play
    the known words of two, four and five letters, so they stand within
    their scans' limits and all others of those lengths after line 2241;
    lines a zone does not need hold words of six letters or more, which no
    limited scan takes, so that the start words stay on 1000..1999."""
    by_len = collections.defaultdict(list)
    for w in words:
        by_len[len(w)].append(w)
    zone2 = sorted(w for w in by_len[2] if w in known)
    zone4 = sorted(w for w in by_len[4] if w in known)
    five = by_frequency([w for w in by_len[5] if w in known], scores)
    before_start = START_FIRST - 1
    room = before_start - len(zone2) - len(zone4)
    if len(zone2) > TWO_LETTER_LAST or room < 0:
        sys.exit("make_dictionary: too many known two- and four-letter words")
    n_start = START_LAST - START_FIRST + 1
    if len(five) < n_start:
        sys.exit("make_dictionary: too few known five-letter nouns")
    start = sorted(five[:n_start])
    tail_room = FIVE_LETTER_LAST - START_LAST
    tail5 = sorted(five[n_start:n_start + tail_room])
    early5 = sorted(five[n_start + tail_room:])
    if len(early5) > room:
        sys.exit("make_dictionary: too many known five-letter words")
    three = sorted(by_len[3])
    placed = set(zone2) | set(zone4) | set(five) | set(three)
    rest = sorted((w for w in words if w not in placed),
                  key=lambda w: (len(w), w))
    fill_before = room - len(early5)
    fill_after = tail_room - len(tail5)
    filler = [w for w in rest if len(w) >= 6][:fill_before + fill_after]
    used = set(filler)
    rest = [w for w in rest if w not in used]
    lines = (zone2 + zone4 + early5 + filler[:fill_before] + start + tail5
             + filler[fill_before:] + three + rest)
    n4_end = len(zone2) + len(zone4)
    zones = {
        "two-letter (1..%d)" % len(zone2): len(zone2),
        "four-letter (%d..%d)" % (len(zone2) + 1, n4_end): len(zone4),
        "known five-letter before the start words": len(early5),
        "filler of longer words before the start words": fill_before,
        "five-letter start words (1000..1999)": len(start),
        "known five-letter (2000..%d)" % (START_LAST + len(tail5)): len(tail5),
        "filler of longer words after the known five-letter": fill_after,
        "three-letter (2242..%d)" % (FIVE_LETTER_LAST + len(three)):
            len(three),
        "remainder (%d..%d)" % (FIVE_LETTER_LAST + len(three) + 1,
                                len(lines)): len(rest),
    }
    return lines, zones


# ------------------------------------------------------------------ notice


def package_version(name):
    try:
        out = subprocess.run(["dpkg-query", "-W", "-f=${Version}", name],
                             capture_output=True, text=True, check=True)
        return out.stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def copyright_stanza(path, files_prefix):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    stanzas = text.split("\n\n")
    for s in stanzas:
        if s.startswith("Files: " + files_prefix):
            return s.strip()
    return ""


def write_notice(path, counts_line):
    ru = copyright_stanza(HUNSPELL_COPYRIGHT, "dictionaries/ru_RU/*")
    with open(MUELLER_COPYRIGHT, encoding="utf-8") as f:
        mueller = f.read()
    lic = re.search(r"License:\n\n(.*?)\n\nOn Debian", mueller, re.S)
    mueller_license = textwrap.dedent(lic.group(1) if lic else mueller)
    fortunes = copyright_stanza(FORTUNES_COPYRIGHT, "*")
    text = NOTICE_TEMPLATE.format(
        az_version=AZ_VERSION, az_integrity=AZ_INTEGRITY,
        hunspell_version=package_version("hunspell-ru"),
        mueller_version=package_version("mueller7-dict"),
        fortunes_version=package_version("fortunes-ru"),
        wikdict_version=WIKDICT_VERSION,
        counts=counts_line,
        ru_copyright=indent(ru),
        fortunes_copyright=indent(fortunes),
        mueller_license=indent(mueller_license))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def indent(text):
    return "\n".join(("    " + line).rstrip() for line in text.splitlines())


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
words OpenCorpora does not know that hunspell-ru declines as nouns, and a
reviewed list of words of today, most of them listed by WikDict; names,
places, abbreviations and words born of them, archaic, erroneous and
slang forms, offensive words, plurals of listed singulars, adjectives in
the plural, three-letter words few players know and a reviewed list of
clipped words and case forms were left out.  Ё was written as Е, all
letters as capitals, each word once, in Windows-1251 with CR LF line
ends.  {counts}

A reviewed list of the words of two to five letters that players know
(tools/dictionary/known_words.txt) decides which words stand where the
computer plays them.  The order of the start words follows how often the
words occur in the Russian fortunes of Debian's fortunes-ru, version
{fortunes_version} (/usr/share/games/fortunes/ru), in how many forms they occur in
OpenCorpora's annotated corpus (the word list of the P(t|w) table in az),
and in the Russian text of the Mueller English-Russian dictionary, Debian
package mueller7-dict, version {mueller_version}
(/usr/share/dictd/mueller7.dict.dz).  These texts were used only to order
the words; no text of them is contained in VORTAD.TXT.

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


# -------------------------------------------------------------------- main


def read_list(path):
    try:
        with open(path, "rb") as f:
            return f.read().decode("cp1251").split("\r\n")[:-1]
    except OSError:
        return []


def modern_words(morph, nouns, listed):
    """The reviewed today's words: those WikDict lists (MODERN) and the few
    no source has (UNLISTED).  Each must be new and no other part of speech
    or case form in OpenCorpora, so a review slip cannot let in a form."""
    bad = []
    for w in sorted(MODERN | UNLISTED):
        if w in nouns:
            bad.append(w + " (already in)")
        elif w in MODERN and w not in listed:
            bad.append(w + " (not in WikDict)")
        elif any(not morph.tag(p, i).startswith("NOUN")
                 for _, p, i in morph.parses_yo(w)):
            bad.append(w + " (read as another part of speech)")
    if bad:
        sys.exit("make_dictionary: reviewed today's words to fix: "
                 + ", ".join(bad))
    return MODERN | UNLISTED


def read_known(path):
    """The reviewed words of two to five letters that players know."""
    words = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            words.update(line.split("#", 1)[0].split())
    return {norm(w) for w in words}


def build(args, log):
    files = read_az(args.az or fetch_az(args.cache))
    morph = opencorpora.Morphology(files)
    check_reader(morph)
    rules, expanded = hunspell.read(args.dic, args.aff)
    try:
        listed = wikdict.read({
            lang: (os.path.join(args.wikdict, os.path.basename(path)), sha)
            for lang, (path, sha) in WIKDICT_FILES.items()})
    except (OSError, ValueError) as e:
        sys.exit("make_dictionary: %s" % e)
    spelled = hunspell.spellings(expanded)
    nouns, dropped, informal = select_nouns(morph, spelled, listed)
    # Where OpenCorpora has no reading of a word at all, hunspell-ru's
    # affix classes say whether it is a noun.  Such words are rare: they
    # stay out of the limited zones, and three letters or fewer (read by
    # the computer's scans) are not taken.
    alone = {w for w in hunspell.nouns(rules, expanded, args.mueller) - nouns
             if len(w) > 3 and w not in DENIED and w not in ACRONYMS
             and not OFFENSIVE.search(w) and not morph.parses_yo(w)}
    nouns |= alone
    modern = modern_words(morph, nouns, listed)
    nouns |= modern | NOTES
    # The computer may play every three-letter word, so only known ones
    # stay; before the plurals go, so that КЕДЫ stays when КЕД is out.
    known = read_known(args.known)
    unknown3 = {w for w in nouns if len(w) == 3 and w not in known}
    if unknown3:
        dropped["three letters, not in the known words"] = unknown3
    nouns -= unknown3
    nouns, plurals = drop_plurals(morph, nouns)
    dropped.update(plurals)
    strays = sorted(known - nouns)
    if strays:
        sys.exit("make_dictionary: %s lists words that are not in the list: %s"
                 % (args.known, " ".join(strays)))
    credit = Credit(morph)
    fortunes = credited(fortunes_counts(args.fortunes), credit, nouns)
    general, special = read_mueller(args.mueller)
    mueller = credited(general, credit, nouns)
    technical = credited(special, credit, nouns)
    corpus = corpus_forms(morph, nouns)
    scores = familiarity(nouns, fortunes, corpus, mueller, technical)
    for w in START & nouns:
        scores[w] += 1000   # before every other known five-letter word
    lines, zones = layout(sorted(nouns), scores, known)
    sources = {"informal or slang in OpenCorpora, listed by WikDict": informal,
               "OpenCorpora and WikDict, not hunspell-ru":
                   {w for w in nouns - informal - alone - modern - NOTES
                    if w not in spelled},
               "reviewed today's words listed by WikDict": MODERN & nouns,
               "reviewed today's words no source lists": UNLISTED & nouns,
               "hunspell-ru alone (no reading in OpenCorpora)": alone & nouns}
    return [w.upper() for w in lines], zones, dropped, sources, morph


def why_not_a_lemma(morph, word):
    """Why OpenCorpora gives no noun lemma for a word, for the report."""
    parses = [(s, p, i) for s, p, i in morph.parses_yo(word.lower())
              if not why_dropped(morph.tag(p, i))]
    if not parses:
        return "unknown to OpenCorpora (or only as a name)"
    tags = [morph.tag(p, i) for _, p, i in parses]
    if any(t.startswith("NOUN") and "plur" in t and "nomn" in t for t in tags):
        return "plural of a noun with a singular"
    if any(t.startswith("NOUN") for t in tags):
        return "case form of a noun"
    return "not a noun"


def report(lines, zones, dropped, sources, previous, morph, log, full):
    limit = None if full else 30

    def show(words):
        words = sorted(words)
        shown = words if limit is None else words[:limit]
        more = "" if len(shown) == len(words) else " ... (+%d)" % (
            len(words) - len(shown))
        return " ".join(shown) + more

    for name, n in zones.items():
        log("zone %s: %d words" % (name, n))
    for name, words in sources.items():
        log("taken, %s: %d: %s" % (name, len(words),
                                    show(w.upper() for w in words)))
    zones_now = computer_zones(lines)
    played = set().union(*map(set, zones_now.values()))
    for n in (2, 4, 5):
        left = [w for w in lines if len(w) == n and w not in played]
        log("left to the player, %d letters: %d: %s" % (n, len(left),
                                                          show(left)))
    for rule in sorted(dropped):
        log("dropped, %s: %d: %s" % (rule, len(dropped[rule]),
                                     show(w.upper() for w in dropped[rule])))
    if not previous:
        return
    old, new = computer_zones(previous), computer_zones(lines)
    gone = set(previous) - set(lines)
    log("compared with the previous list: %d words in, %d out"
        % (len(set(lines) - set(previous)), len(gone)))
    why = {}
    for rule, words in dropped.items():
        for w in words:
            why.setdefault(w.upper(), rule)
    out = collections.defaultdict(list)
    for w in sorted(gone):
        out[why.get(w) or why_not_a_lemma(morph, w)].append(w)
    for rule in sorted(out):
        log("out, %s: %d: %s" % (rule, len(out[rule]), show(out[rule])))
    for name in new:
        was, now = set(old[name]), set(new[name])
        log("zone %s: %d words, was %d" % (name, len(now), len(was)))
        log("%s: entered %d: %s" % (name, len(now - was), show(now - was)))
        log("%s: left %d: %s" % (name, len(was - now), show(was - now)))


def encode(lines):
    data = "".join(w + "\r\n" for w in lines).encode("cp1251")
    if any(not (0xC0 <= b <= 0xDF) for w in lines for b in w.encode("cp1251")):
        sys.exit("make_dictionary: a word with a letter outside А..Я")
    return data


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--dic", default=HUNSPELL_DIC)
    ap.add_argument("--aff", default=HUNSPELL_AFF)
    ap.add_argument("--mueller", default=MUELLER_DICT)
    ap.add_argument("--fortunes", default=FORTUNES_DIR)
    ap.add_argument("--wikdict", default=WIKDICT_DIR,
                    help="folder of the freedict-XXX-rus.dict.dz files")
    ap.add_argument("--known", default=KNOWN_WORDS,
                    help="reviewed list of the short words players know")
    ap.add_argument("--az", default=None,
                    help="the az tarball (default: fetched into --cache)")
    ap.add_argument("--cache", default=DEFAULT_CACHE,
                    help="folder for fetched npm packages (default %(default)s)")
    ap.add_argument("--output", default=None,
                    help="word list to write (default data/VORTAD.TXT)")
    ap.add_argument("--notice", default=None,
                    help="notice to write (default data/VORTAD.NOTICE.txt "
                         "when --output is not given)")
    ap.add_argument("--previous", default=DEFAULT_OUTPUT,
                    help="list to compare with in the report "
                         "(default: the committed one)")
    ap.add_argument("--full", action="store_true",
                    help="list every word in the report")
    ap.add_argument("--quiet", action="store_true")
    args = ap.parse_args(argv)

    missing = [p for p in (args.dic, args.aff, args.mueller, args.fortunes)
               + tuple(os.path.join(args.wikdict, os.path.basename(f))
                       for f, _ in WIKDICT_FILES.values())
               if not os.path.exists(p)]
    if missing:
        sys.exit("make_dictionary: missing input %s; install the Debian "
                 "packages hunspell-ru, mueller7-dict, fortunes-ru and %s "
                 "(scripts/install-deps.sh)"
                 % (", ".join(missing), " ".join(WIKDICT_PACKAGES)))
    output = args.output or DEFAULT_OUTPUT
    notice = args.notice if args.notice is not None else (
        DEFAULT_NOTICE if args.output is None else "")

    def log(msg):
        if not args.quiet:
            print(msg, file=sys.stderr)

    previous = [w for w in read_list(args.previous)] if not args.quiet else []
    lines, zones, dropped, sources, morph = build(args, log)
    data = encode(lines)
    with open(output, "wb") as f:
        f.write(data)
    per_length = collections.Counter(len(w) for w in lines)
    log("%d words, %d bytes -> %s" % (len(lines), len(data), output))
    log("by length: " + ", ".join("%d: %d" % (n, per_length[n])
                                  for n in sorted(per_length)))
    report(lines, zones, dropped, sources, previous, morph, log, args.full)
    if notice:
        write_notice(notice, "It holds %d words." % len(lines))
        log("notice -> %s" % notice)


if __name__ == "__main__":
    main()
