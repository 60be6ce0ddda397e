package org.quorbalt.location;

/** A class that cannot be initialised. */
public final class LocationHost {
    private static final int BROKEN = Integer.parseInt("broken");

    public static boolean isServiceEnabled() { return BROKEN == 0; }
}
