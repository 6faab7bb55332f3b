"""The recording studio: reads the sources, makes their sounds and keeps the MP3s in step."""


class Fault(Exception):
    """Something that whoever edits the sources has to put right."""
