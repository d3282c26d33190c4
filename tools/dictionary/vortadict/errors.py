"""The one kind of failure the generator reports."""


class GeneratorError(Exception):
    """An input, a reviewed list or a rule that cannot give the list: the
    message says which and why, for the person who runs the generator."""
