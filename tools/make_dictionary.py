#!/usr/bin/env python3
"""Builds the game's word list data/VORTAD.TXT, the marks of the words the
computer may play, data/VORTAD.PLAY, and the notice of their sources.

The generator is the package tools/dictionary/vortadict; its reviewed word
lists are the data files in tools/dictionary/.  Same inputs, same bytes.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "dictionary"))

from vortadict.cli import main  # noqa: E402

if __name__ == "__main__":
    main()
