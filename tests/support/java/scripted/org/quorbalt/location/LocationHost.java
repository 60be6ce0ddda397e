package org.quorbalt.location;

import k.vn.tolvy.Desktop;
import k.vn.tolvy.Script;

/** Location services that are on once the script has a position. */
public final class LocationHost {
    private LocationHost() {}

    public static boolean isServiceEnabled() { return Script.position != null; }
    public static void openServiceSettings() { Script.note("locationSettings"); }

    public static void getLocation() {
        double[] position = Script.position;
        if (position != null) Desktop.post(() -> nativeupdatePosition(position[0], position[1]));
    }

    private static native void nativeupdatePosition(double latitude, double longitude);
}
