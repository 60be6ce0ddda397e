// The window of the desktop launcher.
