"""Measures the recordings by ear: a speech recogniser listens, and its hearing is scored against the sources."""
