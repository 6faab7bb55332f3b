"""Compares the MP3s with their sources. Needs none of the audio tools."""

from . import mp3, sources


def orphans(project, sounds):
    """The MP3s that no source names."""
    found = {path for folder in (sources.LIBRARY, sources.SPOKEN) for path in (project / folder).rglob("*.mp3")}
    return sorted(found - {sound.path for sound in sounds})


def faults(project, sounds):
    found = [f"{path.relative_to(project)}: has no source" for path in orphans(project, sounds)]
    first_with_content = {}
    for sound in sounds:
        fault = fault_of(sound, first_with_content)
        if fault:
            found.append(f"{sound.place}: {sound.name} {fault}")
    return found


def fault_of(sound, first_with_content):
    if not sound.path.exists():
        return "is not recorded; run recordings/record"
    file = mp3.read(sound.path)
    if file.stamp not in (None, sound.stamp):
        return "is out of date; run recordings/record"
    if file.seconds == 0:
        return "is not a readable MP3"
    if sound.longest and file.seconds > sound.longest:
        return f"lasts {file.seconds:.2f} s, over its {sound.longest:.2f} s"
    twin = first_with_content.setdefault(file.content, sound)
    if twin.identity != sound.identity:
        return f"is identical to {twin.name}; change it, or write '{sound.name} = same: {twin.name}'"
    return None
