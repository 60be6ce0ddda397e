package org.quorbalt.location;

import k.vn.tolvy.Desktop;

/** The desktop has no position: its location services are off, and a request stays unanswered. */
public final class LocationHost {
    private LocationHost() {}

    public static boolean isServiceEnabled() { return false; }
    public static void getLocation() { Desktop.log("there is no position"); }
    public static void openServiceSettings() { Desktop.log("there are no location settings"); }
}
